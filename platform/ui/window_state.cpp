#include "platform/ui/window_state.h"

#include <QWidget>
#include <QWindow>
#include <climits>
#include <optional>
#include <string>

#include "platform/ui/window.h"

namespace ui {

namespace {

constexpr const char* kMaximize = "Maximize";
constexpr const char* kMinimize = "Minimize";
constexpr const char* kPlaces[] = {"XPos", "YPos", "Width", "Height"};

const char* yesNo(bool on) { return on ? "Yes" : "No"; }

// An entry's number, or nothing when it is missing or no number.
std::optional<int> number(services::INIClass& ini, std::string_view section, const char* entry) {
  const int v = ini.FetchInt(section, entry, INT_MIN);
  return v == INT_MIN ? std::nullopt : std::optional<int>(v);
}

}  // namespace

void storeWindowState(services::INIClass& ini, std::string_view section, const Window& window) {
  services::INIClass::Transaction lock(ini);
  const bool maximized = window.maximized(), minimized = window.minimized();
  ini.Update(section, kMaximize, yesNo(maximized));
  ini.Update(section, kMinimize, yesNo(minimized));
  if (maximized || minimized) {
    for (const char* entry : kPlaces) ini.RemoveEntry(section, entry);
    return;
  }
  const QPoint at = window.position();
  ini.Update(section, "XPos", std::to_string(at.x()));
  ini.Update(section, "YPos", std::to_string(at.y()));
  if (window.resizable()) {
    const QSize size = window.size();
    ini.Update(section, "Width", std::to_string(size.width()));
    ini.Update(section, "Height", std::to_string(size.height()));
  } else {
    ini.RemoveEntry(section, "Width");
    ini.RemoveEntry(section, "Height");
  }
}

void fetchWindowState(services::INIClass& ini, std::string_view section, Window& window) {
  services::INIClass::Transaction lock(ini);
  const auto stored = ini.TryFetch(section, kMaximize);
  if (!stored || (*stored != "Yes" && *stored != "No")) return;
  const bool maximized = *stored == "Yes";
  const bool minimized = ini.TryFetch(section, kMinimize) == std::optional<std::string>("Yes");
  const auto x = number(ini, section, "XPos"), y = number(ini, section, "YPos");
  const auto width = number(ini, section, "Width"), height = number(ini, section, "Height");

  if (!maximized && window.maximized()) window.setMaximized(false);
  // What the file holds is kept to what the window can show: a damaged or foreign file
  // gives a window neither a size below its smallest or beyond its room (the window
  // raises and lowers it) nor a place off the screen (the window keeps itself on it).
  if (window.resizable() && (width || height)) {
    const QSize size = window.size();
    window.setSize(QSize(width.value_or(size.width()), height.value_or(size.height())).boundedTo(window.largestSize()));
  }
  // A state saved maximized or minimized has no position: the layout's stays.
  if (x && y) window.setPosition({*x, *y});
  if (maximized && !window.maximized()) window.setMaximized(true);
  window.setMinimized(minimized);
}

void placeFrame(QWidget& window, QPoint at) {
  // The widget takes the place at once, as its frame's where Qt knows the frame (and
  // where the window is not yet made); the window system then puts the frame there in
  // any case, a frame it has not drawn yet included.
  window.move(at);
  if (QWindow* handle = window.windowHandle()) handle->setFramePosition(at);
}

QPoint keptWithin(QPoint at, QSize size, QRect room) {
  const QSize free = (room.size() - size).expandedTo({0, 0});
  return {std::clamp(at.x(), room.left(), room.left() + free.width()),
          std::clamp(at.y(), room.top(), room.top() + free.height())};
}

}  // namespace ui
