#pragma once
// Keys typed ahead. A key the user types while the program has not yet handled what
// came before it (a list's Ctrl+Enter still opening its form, a date picker still
// closing), or while a window the program has just shown or activated is not yet the
// active one, waits; it then goes to the control that has the focus by that time. So
// the keys typed at once after Ctrl+Enter land in the form that opens, never in the
// list behind it, and nothing typed is kept for a window to take later. A key never goes
// to a window a dialog blocks (blocked_windows.h).
//
// Only the keys the window system delivers wait; keys sent straight to a widget, and
// keys for a popup menu, go where they are sent at once.

class QWidget;

namespace ui::type_ahead {

// Puts the process-wide key handling in place; windows call it when they are built.
void install();

// Keys wait until `window`, a top-level widget the program has shown or activated, is
// the active window, or it is hidden again, or a short time has passed (a window
// manager that keeps the focus elsewhere).
void awaitActive(QWidget* window);

// Keys wait while one lives: the program is handing the keyboard to a window while
// its thread waits for something else (the window manager's activation).
class Hold {
 public:
  Hold();
  ~Hold();
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;
};

// Whether keys are waiting.
bool waiting();

// Drops the keys waiting: the program's last window has gone.
void forget();

}  // namespace ui::type_ahead
