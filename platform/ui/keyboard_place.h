#pragma once
// Where a window's keyboard is: the window and the control that has its focus. Taken
// before another window of the program takes the keyboard from it (a form it calls, a
// report it starts, a dialog over it), and given back when that window goes, so that the
// user goes on where they were. An entry given the focus back keeps its caret where the
// user left it (fitted_text.h).

#include <QPointer>
#include <QWidget>

namespace ui {

class Window;

class KeyboardPlace {
 public:
  KeyboardPlace() = default;
  // The place in `window` now. Taken before the window is disabled: a disabled window
  // has no focus left to give back.
  explicit KeyboardPlace(const Window& window);

  // The window, while it is open; nullptr for an empty place.
  Window* window() const;
  // Gives the focus back to the control that had it, when that control still takes it.
  // The window itself is made active by the caller (Window::activate).
  void giveBack() const;

 private:
  int window_ = 0;
  QPointer<QWidget> focus_;
};

}  // namespace ui
