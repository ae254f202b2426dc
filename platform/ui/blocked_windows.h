#pragma once
// Windows a dialog blocks. While a dialog of the program waits for the user, the windows
// it blocks take no input: those of the program thread that asks, and that thread's
// dialogs shown before it (ThreadModal, modal_wait.h: message boxes, the date picker,
// the font and query dialogs, an inventory's preview), or those Qt blocks for a Qt modal
// dialog (the printer setup). A window manager still makes such a window the active one
// when the user clicks it (for a child of the frame: the frame's grey area, its title
// bar, the child itself): the activation then goes back to the dialog, once the click is
// over. Keys the window system gives a blocked window never reach it: they wait for the
// window that takes the keyboard next (type_ahead.h).

#include <QPointer>
#include <QWidget>

class QWindow;

namespace ui::blocked {

// While one lives, `dialog`, shown for the calling program thread, blocks that thread's
// windows and the thread's dialogs shown before it.
class Scope {
 public:
  explicit Scope(QWidget& dialog);
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  int thread() const { return thread_; }
  QWidget* dialog() const { return dialog_; }

 private:
  int thread_;
  QPointer<QWidget> dialog_;
};

// The dialog on the screen that blocks `window`, a top-level window of the program;
// nullptr when none does.
QWidget* blockerOf(const QWindow* window);

}  // namespace ui::blocked
