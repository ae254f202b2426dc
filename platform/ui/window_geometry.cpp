#include "platform/ui/window_geometry.h"

#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <algorithm>

#include "platform/ui/window_controls.h"
#include "platform/ui/window_widgets.h"

namespace ui::detail {

DialogGeometry::DialogGeometry(WindowWidgets& widgets, const Font& font, bool resizable)
    : widgets_(widgets), font_(font), units_(toQFont(font)), resizable_(resizable) {}

std::pair<QSize, QSize> DialogGeometry::sizesFor(QSize px) const {
  const WindowWidgets& d = widgets_;
  QSize extra;
  if (d.paintedClient) {
    d.top->layout()->invalidate();
    extra = QSize(0, d.top->layout()->sizeHint().height() - d.paintedClient->sizeHint().height());
  } else {
    if (d.top->layout()) d.top->layout()->activate();
    extra = d.top->size() - d.client->size();
  }
  const QSize topSize = px + extra.expandedTo({0, 0});
  if (!d.sub) return {topSize, topSize};
  d.sub->ensurePolished();
  const QMargins m = d.sub->contentsMargins();
  return {topSize, topSize + QSize(m.left() + m.right(), m.top() + m.bottom())};
}

QSize DialogGeometry::toPixels(QSize size) const {
  return {units_.toPixelsX(size.width()), units_.toPixelsY(size.height())};
}

void DialogGeometry::placeOnOpen(bool centred, QPoint at) {
  QWidget* outer = widgets_.outer();
  // A maximized window keeps its place: moving it would take it out of that state.
  if (outer->windowState() & Qt::WindowMaximized) return;
  if (centred) {
    // Centred in the frame's client area or on the screen; a window larger than that
    // starts at its top left corner (the frame's client area then scrolls to the rest).
    const QRect area =
        widgets_.sub ? widgets_.sub->mdiArea()->viewport()->rect() : outer->screen()->availableGeometry();
    const QSize free = (area.size() - outer->size()).expandedTo({0, 0});
    outer->move(area.topLeft() + QPoint(free.width() / 2, free.height() / 2));
  } else {
    setPosition(at);
  }
}

QPoint DialogGeometry::position() const {
  const QPoint p = widgets_.outer()->pos();
  return {units_.toUnitsX(p.x()), units_.toUnitsY(p.y())};
}

void DialogGeometry::setPosition(QPoint at) {
  QPoint px(units_.toPixelsX(at.x()), units_.toPixelsY(at.y()));
  // A child of the frame lies wholly inside the frame's client area where it fits.
  if (QMdiSubWindow* sub = widgets_.sub) {
    const QSize free = (sub->mdiArea()->viewport()->size() - sub->size()).expandedTo({0, 0});
    px = {std::clamp(px.x(), 0, free.width()), std::clamp(px.y(), 0, free.height())};
  }
  widgets_.outer()->move(px);
}

QSize DialogGeometry::size() const {
  const QSize s = widgets_.client->size();
  return {units_.toUnitsX(s.width()), units_.toUnitsY(s.height())};
}

void DialogGeometry::setSize(QSize size) {
  WindowWidgets& d = widgets_;
  const QSize px = toPixels(size);
  if (d.paintedClient) d.paintedClient->designed = px;
  const auto [top, outer] = sizesFor(px);
  // A window of fixed size keeps it: its frame offers no resizing, and the window
  // manager none either.
  if (!resizable_) d.outer()->setFixedSize(outer);
  d.top->resize(top);
  if (d.sub) d.sub->resize(outer);
  d.client->resize(px);
}

void DialogGeometry::setMinSize(QSize size) {
  const auto [top, outer] = size.isEmpty() ? std::pair<QSize, QSize>() : sizesFor(toPixels(size));
  widgets_.top->setMinimumSize(top);
  if (widgets_.sub) widgets_.sub->setMinimumSize(outer);
}

void DialogGeometry::setMaxSize(QSize size) {
  const QSize none(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  const auto [top, outer] = size.isEmpty() ? std::pair(none, none) : sizesFor(toPixels(size));
  widgets_.top->setMaximumSize(top);
  if (widgets_.sub) widgets_.sub->setMaximumSize(outer);
}

QRect DialogGeometry::room() const {
  const QScreen* screen = widgets_.outer()->screen();
  QRect px = screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
  if (widgets_.sub) px.moveTopLeft({0, 0});
  return {units_.toUnitsX(px.x()), units_.toUnitsY(px.y()), units_.toUnitsX(px.width()), units_.toUnitsY(px.height())};
}

bool DialogGeometry::maximized() const { return widgets_.outer()->windowState() & Qt::WindowMaximized; }
bool DialogGeometry::minimized() const { return widgets_.outer()->windowState() & Qt::WindowMinimized; }

void DialogGeometry::setMaximized(bool on) {
  if (on && !resizable_) return;  // a window of fixed size is never maximized
  QWidget* outer = widgets_.outer();
  outer->setWindowState(on ? (outer->windowState() | Qt::WindowMaximized) & ~Qt::WindowMinimized
                           : outer->windowState() & ~Qt::WindowMaximized);
}

void DialogGeometry::setMinimized(bool on) {
  QWidget* outer = widgets_.outer();
  outer->setWindowState(on ? outer->windowState() | Qt::WindowMinimized : outer->windowState() & ~Qt::WindowMinimized);
}

void DialogGeometry::place(const Control& c) const {
  QWidget* w = c.widget();
  if (!w || c.kind() == ControlKind::Toolbar) return;
  QRect r = units_.toPixels(c.rect);
  if (c.rect.width <= 0 || c.rect.height <= 0) {
    const QSize hint = w->sizeHint();
    if (c.rect.width <= 0) r.setWidth(hint.width());
    if (c.rect.height <= 0) r.setHeight(hint.height());
  }
  w->setGeometry(r);
}

}  // namespace ui::detail
