#pragma once
// A window's state in the INI file, in the section named after its procedure:
// "Maximize" and "Minimize" ("Yes"/"No"), "XPos" and "YPos", and "Width" and "Height"
// for a resizable window, as decimal dialog units. Each store or fetch holds the INI
// manager's lock, so windows of different threads never interleave their entries.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <string_view>

#include "platform/services/ini_class.h"

class QWidget;

namespace ui {

class Window;

// Stores the window's state when its procedure ends.
void storeWindowState(services::INIClass& ini, std::string_view section, const Window& window);
// Restores the stored state on the open window. Without a "Maximize" entry of "Yes"
// or "No" nothing is stored, and the window keeps its layout position and size.
void fetchWindowState(services::INIClass& ini, std::string_view section, Window& window);

// A stored position `at` of a window of `size` moved just far enough that the window
// lies within `room` where it fits (its top left corner inside the room where not):
// a damaged or foreign file can put no window where nobody sees it.
QPoint keptWithin(QPoint at, QSize size, QRect room);

// Puts a window of its own with the corner of the frame its window manager draws round
// it at `at` (pixels), whether the window system knows that frame yet or not (a window
// just shown is framed a moment later): the place read back from the window is then the
// place given, and a window reopens where it was closed.
void placeFrame(QWidget& window, QPoint at);

}  // namespace ui
