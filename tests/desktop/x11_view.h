#pragma once
// What the X server and the window manager say about the program's windows, read from
// their properties, and the user's mouse and keys as the X server gets them (xdotool):
// the tests under a real window manager look at the windows from outside Qt.

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/window.h"
#include "tests/support/commands.h"
#include "tests/support/wait_for.h"

namespace desktop {

inline xcb_connection_t* connection() {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

inline xcb_window_t rootWindow() { return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root; }

inline xcb_atom_t atom(const char* name) {
  xcb_connection_t* c = connection();
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr), &std::free);
  return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit values of a window's property (windows, atoms, numbers); none when unset.
inline std::vector<std::uint32_t> property(xcb_window_t window, const char* name) {
  xcb_connection_t* c = connection();
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                             nullptr),
      &std::free);
  if (!reply || reply->format != 32) return {};
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// The program's top-level window as the window manager manages it.
inline xcb_window_t xWindowOf(const QWidget* topLevel) { return xcb_window_t(topLevel->window()->winId()); }

// The managed windows from the bottom to the top, as the window manager stacks them.
inline std::vector<std::uint32_t> stacking() { return property(rootWindow(), "_NET_CLIENT_LIST_STACKING"); }

// Whether `upper` is stacked above `lower` (both managed).
inline bool stackedAbove(xcb_window_t upper, xcb_window_t lower) {
  const auto order = stacking();
  int up = -1, low = -1;
  for (int i = 0; i < int(order.size()); ++i) {
    if (order[std::size_t(i)] == upper) up = i;
    if (order[std::size_t(i)] == lower) low = i;
  }
  return up >= 0 && low >= 0 && up > low;
}

inline xcb_window_t transientFor(xcb_window_t window) {
  const auto owner = property(window, "WM_TRANSIENT_FOR");
  return owner.empty() ? xcb_window_t(XCB_WINDOW_NONE) : owner[0];
}

inline xcb_window_t activeWindow() {
  const auto active = property(rootWindow(), "_NET_ACTIVE_WINDOW");
  return active.empty() ? xcb_window_t(XCB_WINDOW_NONE) : active[0];
}

inline bool hasAtom(const std::vector<std::uint32_t>& atoms, const char* name) {
  const xcb_atom_t wanted = atom(name);
  for (std::uint32_t a : atoms)
    if (a == wanted) return true;
  return false;
}

// The user at the X server: xdotool's commands, such as {"key", "--delay", "0", "Return"};
// false when they fail or take more than a few seconds.
inline bool xdotool(const QStringList& arguments) {
  return testing_support::runCommand(QStringLiteral("xdotool"), arguments, 5000).succeeded;
}

// A click at a point of a widget (its middle by default). The point is given in the
// widget's top-level window, which the X server places where the window manager has put
// it: Qt learns where that is only when it next handles its events, so a window just
// shown may still be elsewhere in Qt's view. The server moves the pointer before it
// presses the button, in the order asked (xdotool's --sync would wait for ever where the
// pointer is there already).
inline bool clickAt(const QWidget* widget, QPoint point = QPoint(-1, -1)) {
  const QPoint at = widget->mapTo(widget->window(), point.x() < 0 ? widget->rect().center() : point);
  return xdotool({"mousemove", "--window", QString::number(xWindowOf(widget)), QString::number(at.x()),
                  QString::number(at.y()), "click", "1"});
}

// With KESTROW_SHOTS naming a folder, the whole screen as the user sees it, the window
// manager's frames and all, goes there as `name`.png, for a look.
inline void screenshot(const char* name) {
  const QString folder = qEnvironmentVariable("KESTROW_SHOTS");
  if (folder.isEmpty()) return;
  testing_support::tryWaitFor([] { return false; }, 300);  // let the windows paint
  QDir().mkpath(folder);
  QGuiApplication::primaryScreen()->grabWindow(0).save(folder + '/' + QString::fromUtf8(name) + ".png");
}

// Where a window's top left corner is on the screen, as the X server has placed it.
inline std::optional<QPoint> screenPlace(xcb_window_t window) {
  xcb_connection_t* c = connection();
  std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> at(
      xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, rootWindow(), 0, 0), nullptr),
      &std::free);
  if (!at) return std::nullopt;
  return QPoint(at->dst_x, at->dst_y);
}

// The top left corner of the frame the window manager has drawn round a window, on the
// screen; nothing until the manager has framed the window.
inline std::optional<QPoint> framePlace(xcb_window_t window) {
  const auto extents = property(window, "_NET_FRAME_EXTENTS");  // left, right, top, bottom
  const std::optional<QPoint> at = screenPlace(window);
  if (extents.size() != 4 || !at) return std::nullopt;
  return *at - QPoint(int(extents[0]), int(extents[2]));
}

// The frame's top-level window as the window manager manages it.
inline xcb_window_t frameWindow() { return xWindowOf(ui::Window::appFrame()->host()); }

// A click at a point of the screen.
inline bool clickAtScreen(QPoint at) {
  return xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

// A click in the middle of the title bar the window manager puts round a top-level
// window (its frame extents say how high it is).
inline bool clickTitleBar(const QWidget* topLevel) {
  const xcb_window_t window = xWindowOf(topLevel);
  const auto extents = property(window, "_NET_FRAME_EXTENTS");  // left, right, top, bottom
  const std::optional<QPoint> at = screenPlace(window);
  if (extents.size() != 4 || extents[2] == 0 || !at) return false;
  return clickAtScreen({at->x() + topLevel->window()->width() / 2, at->y() - int(extents[2]) / 2});
}

// A fixture `Base` of the running program whose tests need the X session's window manager.
template <typename Base>
class UnderAWindowManager : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "these tests run in an X session: tests/support/x_session.sh";
  }
};

// The X server's keyboard layout is `layout` (setxkbmap) while one lives, then the one
// it had before: xdotool types the letters of the layout as its keys give them.
class KeyboardLayout {
 public:
  explicit KeyboardLayout(const char* layout) : before_(current()) { set(QString::fromLatin1(layout)); }
  ~KeyboardLayout() { set(before_); }
  KeyboardLayout(const KeyboardLayout&) = delete;
  KeyboardLayout& operator=(const KeyboardLayout&) = delete;

 private:
  static QString current() {
    const auto query = testing_support::runCommand(QStringLiteral("setxkbmap"), {QStringLiteral("-query")}, 5000);
    for (const QString& line : QString::fromLatin1(query.output).split(QLatin1Char('\n')))
      if (line.startsWith(QStringLiteral("layout:"))) return line.mid(7).trimmed();
    return QStringLiteral("us");
  }
  static void set(const QString& layout) {
    EXPECT_TRUE(testing_support::runCommand(QStringLiteral("setxkbmap"), {layout}, 5000).succeeded)
        << "setxkbmap " << layout.toStdString();
  }

  QString before_;
};

}  // namespace desktop
