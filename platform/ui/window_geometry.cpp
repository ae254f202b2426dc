#include "platform/ui/window_parts.h"

#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <algorithm>

namespace ui {

std::pair<QSize, QSize> Window::Impl::sizesFor(QSize px) const {
  QSize extra;
  if (paintedClient) {
    top->layout()->invalidate();
    extra = QSize(0, top->layout()->sizeHint().height() - paintedClient->sizeHint().height());
  } else {
    if (top->layout()) top->layout()->activate();
    extra = top->size() - client->size();
  }
  const QSize topSize = px + extra.expandedTo({0, 0});
  if (!sub) return {topSize, topSize};
  sub->ensurePolished();
  const QMargins m = sub->contentsMargins();
  return {topSize, topSize + QSize(m.left() + m.right(), m.top() + m.bottom())};
}

bool Window::resizable() const { return design_.flags & wflag::Resizable; }
bool Window::maximized() const { return impl_->outer()->windowState() & Qt::WindowMaximized; }
bool Window::minimized() const { return impl_->outer()->windowState() & Qt::WindowMinimized; }

void Window::setMaximized(bool on) {
  if (on && !resizable()) return;  // a window of fixed size is never maximized
  QWidget* outer = impl_->outer();
  outer->setWindowState(on ? (outer->windowState() | Qt::WindowMaximized) & ~Qt::WindowMinimized
                           : outer->windowState() & ~Qt::WindowMaximized);
}

void Window::setMinimized(bool on) {
  QWidget* outer = impl_->outer();
  outer->setWindowState(on ? outer->windowState() | Qt::WindowMinimized : outer->windowState() & ~Qt::WindowMinimized);
}

QPoint Window::position() const {
  const QPoint p = impl_->outer()->pos();
  return {units().toUnitsX(p.x()), units().toUnitsY(p.y())};
}

void Window::setPosition(QPoint at) {
  QPoint px(units().toPixelsX(at.x()), units().toPixelsY(at.y()));
  // A child of the frame lies wholly inside the frame's client area where it fits.
  if (QMdiSubWindow* sub = impl_->sub) {
    const QSize free = (sub->mdiArea()->viewport()->size() - sub->size()).expandedTo({0, 0});
    px = {std::clamp(px.x(), 0, free.width()), std::clamp(px.y(), 0, free.height())};
  }
  impl_->outer()->move(px);
}

QSize Window::size() const {
  const QSize s = impl_->client->size();
  return {units().toUnitsX(s.width()), units().toUnitsY(s.height())};
}

QSize Window::toPixels(QSize size) const { return {units().toPixelsX(size.width()), units().toPixelsY(size.height())}; }

void Window::setSize(QSize size) {
  Impl& d = *impl_;
  const QSize px = toPixels(size);
  if (d.paintedClient) d.paintedClient->designed = px;
  const auto [top, outer] = d.sizesFor(px);
  d.top->resize(top);
  if (d.sub) d.sub->resize(outer);
  // A window of fixed size keeps it: its frame offers no resizing.
  if (d.sub && !resizable()) d.sub->setFixedSize(d.sub->size());
  d.client->resize(px);
}

void Window::setMinSize(QSize size) {
  Impl& d = *impl_;
  const auto [top, outer] = size.isEmpty() ? std::pair<QSize, QSize>() : d.sizesFor(toPixels(size));
  d.top->setMinimumSize(top);
  if (d.sub) d.sub->setMinimumSize(outer);
}

void Window::setMaxSize(QSize size) {
  Impl& d = *impl_;
  const QSize none(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  const auto [top, outer] = size.isEmpty() ? std::pair(none, none) : d.sizesFor(toPixels(size));
  d.top->setMaximumSize(top);
  if (d.sub) d.sub->setMaximumSize(outer);
}

const DialogUnits& Window::units() const { return *impl_->units; }

QRect Window::room() const {
  const QScreen* screen = impl_->outer()->screen();
  QRect px = screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
  if (impl_->sub) px.moveTopLeft({0, 0});
  return {units().toUnitsX(px.x()), units().toUnitsY(px.y()), units().toUnitsX(px.width()),
          units().toUnitsY(px.height())};
}

void Window::placeControl(Control& c) {
  QWidget* w = c.widget();
  if (!w || c.design->kind == ControlKind::Toolbar) return;
  QRect r = impl_->units->toPixels(c.rect);
  if (c.rect.width <= 0 || c.rect.height <= 0) {
    const QSize hint = w->sizeHint();
    if (c.rect.width <= 0) r.setWidth(hint.width());
    if (c.rect.height <= 0) r.setHeight(hint.height());
  }
  w->setGeometry(r);
}

}  // namespace ui
