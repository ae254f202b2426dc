#include "platform/ui/window_geometry.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <algorithm>

#include "platform/ui/fitted_text.h"
#include "platform/ui/window_controls.h"
#include "platform/ui/window_state.h"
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
    const QRect area = roomFor(outer->size());
    const QSize free = (area.size() - outer->size().grownBy(managerFrame())).expandedTo({0, 0});
    setPixelPosition(area.topLeft() + QPoint(free.width() / 2, free.height() / 2));
  } else {
    setPosition(at);
  }
}

QMargins DialogGeometry::managerFrame() const {
  QWidget* outer = widgets_.outer();
  if (widgets_.sub || (outer->windowFlags() & Qt::FramelessWindowHint)) return {};
  const QWindow* handle = outer->windowHandle();
  const QMargins known = handle ? handle->frameMargins() : QMargins();
  // A platform that shows windows without a window manager (offscreen) tells its frame
  // at once.
  static const bool managed = !QGuiApplication::platformName().startsWith(QLatin1String("offscreen")) &&
                              QGuiApplication::platformName() != QLatin1String("minimal");
  if (!managed) return known;
  // A title bar and borders as window managers draw them, or the manager's own where it
  // has framed the window already and they are larger (not those of a maximized window,
  // which the manager draws without borders).
  const QStyle* style = outer->style();
  const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, outer);
  const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, outer);
  const QMargins estimate(border, title + border, border, border);
  return {std::max(estimate.left(), known.left()), std::max(estimate.top(), known.top()),
          std::max(estimate.right(), known.right()), std::max(estimate.bottom(), known.bottom())};
}

QRect DialogGeometry::roomFor(QSize outer) const {
  if (const QMdiSubWindow* sub = widgets_.sub) {
    const QMdiArea* area = sub->mdiArea();
    QSize room = area->contentsRect().size();
    // A window larger than the area one way brings the scroll bar that narrows it the other.
    const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    if (outer.height() > room.height()) room.rwidth() -= bar;
    if (outer.width() > room.width()) room.rheight() -= bar;
    return {QPoint(0, 0), room.boundedTo(area->viewport()->size())};
  }
  const QScreen* screen = widgets_.outer()->screen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
}

QPoint DialogGeometry::position() const {
  const QPoint p = widgets_.outer()->pos();
  return {units_.toUnitsX(p.x()), units_.toUnitsY(p.y())};
}

void DialogGeometry::setPosition(QPoint at) {
  QWidget* outer = widgets_.outer();
  QPoint px(units_.toPixelsX(at.x()), units_.toPixelsY(at.y()));
  // The whole window, the window manager's frame round it included, lies in its room
  // where it fits.
  const QRect room = roomFor(outer->size());
  const QSize free = (room.size() - outer->size().grownBy(managerFrame())).expandedTo({0, 0});
  setPixelPosition({std::clamp(px.x(), room.left(), room.left() + free.width()),
                    std::clamp(px.y(), room.top(), room.top() + free.height())});
}

// Puts the window's frame at `px`: a child's within the frame's client area, a window of
// its own's where the window manager draws it (window_state.h).
void DialogGeometry::setPixelPosition(QPoint px) {
  if (widgets_.sub)
    widgets_.outer()->move(px);
  else
    placeFrame(*widgets_.outer(), px);
}

QSize DialogGeometry::size() const {
  const QSize s = widgets_.client->size();
  return {units_.toUnitsX(s.width()), units_.toUnitsY(s.height())};
}

void DialogGeometry::setSize(QSize size) {
  WindowWidgets& d = widgets_;
  const QSize wanted = toPixels(size).expandedTo({1, 1});
  if (d.paintedClient) d.paintedClient->designed = wanted;
  const auto [top, outer] = sizesFor(wanted);
  QWidget* o = d.outer();
  // A window of fixed size keeps it: its frame offers no resizing, and the window
  // manager none either.
  if (!resizable_) o->setFixedSize(outer);
  // The window's limits hold (its smallest and largest size, the room its menus and
  // bars take): the client area gets what they leave it.
  const QSize granted = outer.expandedTo(o->minimumSize()).boundedTo(o->maximumSize());
  const QSize px = wanted + granted - outer;
  if (d.paintedClient) d.paintedClient->designed = px;
  d.top->resize(top + granted - outer);
  if (d.sub) d.sub->resize(granted);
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

void DialogGeometry::fitTitle(const QString& title) {
  if (widgets_.sub || !widgets_.outer()->isWindow()) return;
  const int wanted = titleBarWidth(title) - sizesFor({0, 0}).second.width();
  if (wanted <= widgets_.client->width()) return;
  const int units = (wanted * 4 + units_.baseWidth() - 1) / units_.baseWidth();  // whole units, rounded up
  setSize({units, size().height()});
}

QSize DialogGeometry::largestSize() const {
  const QSize extra = sizesFor({0, 0}).second.grownBy(managerFrame());
  const QSize px = (roomFor({0, 0}).size() - extra).expandedTo({1, 1});
  // Whole dialog units only, so that the size converted back still fits.
  return {px.width() * 4 / units_.baseWidth(), px.height() * 8 / units_.baseHeight()};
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
  // A box too low for its text grows upward: its bottom edge, where the text stands,
  // stays where the layout puts it.
  if (const int need = c.w->heightForText(); r.height() < need) r.setTop(r.bottom() + 1 - need);
  w->setGeometry(r);
}

}  // namespace ui::detail
