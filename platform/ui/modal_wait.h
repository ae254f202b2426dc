#pragma once
// The modal wait of the platform's own dialogs (message boxes, the date picker, the
// query dialog).
// While a ThreadModal lives, the dialog is shown over its owner, the calling program
// thread's latest window on the screen (for a thread whose windows are hidden, such as a
// report's once its preview shows: the window that opened them; else the frame), with
// the application icon, and the thread's windows take no input; the thread then yields in
// threads::waitUntil until the dialog is answered. The window manager keeps the dialog
// above its owner's top-level window (the frame, for a child of the frame) whatever
// else the user clicks in the program. Other threads' windows and Qt go on, so two
// threads each with a dialog open never block each other, and no QDialog::exec or
// nested event loop runs. A click on a window the dialog blocks gives the activation
// back to the dialog, and no key reaches such a window (blocked_windows.h). When the
// dialog goes, its owner is the active window again, with the keyboard where it was.
// The dialog stays up until then: gone first, it would leave the window system's
// keyboard with no window of the program for a moment, and keys typed in that moment
// would be lost.

#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <vector>

#include "platform/ui/blocked_windows.h"
#include "platform/ui/keyboard_place.h"

class QDialogButtonBox;
class QPushButton;

namespace ui {

class ThreadModal {
 public:
  // Shows `dialog`, a top-level widget. Must be called on a program thread.
  explicit ThreadModal(QWidget& dialog);
  // The thread's windows take input again; the dialog is hidden once its owner is the
  // active window, so that the keyboard passes from the one straight to the other.
  ~ThreadModal();
  ThreadModal(const ThreadModal&) = delete;
  ThreadModal& operator=(const ThreadModal&) = delete;

 private:
  QPointer<QWidget> dialog_;              // a dialog may delete itself when closed
  std::optional<blocked::Scope> blocks_;  // until the windows take input again
  std::vector<int> blocked_;              // numbers of the windows disabled here
  KeyboardPlace owner_;                   // where the owner's keyboard was
};

// A dialog of the platform answered with "OK" or "Отмена" (Escape and the close box
// count as "Отмена"). It never closes itself: it notes the answer, and ask() closes it
// when the asking thread resumes.
class AnsweredDialog : public QDialog {
 public:
  explicit AnsweredDialog(const QString& title);
  // Shows the dialog as a ThreadModal and waits for the answer: true for "OK".
  bool ask();
  bool answered() const { return answer_.has_value(); }
  QPushButton* okButton() const { return ok_; }

 protected:
  // The "OK" and "Отмена" buttons, for the dialog's layout.
  QDialogButtonBox* buttons() const { return buttons_; }
  void done(int result) override;

 private:
  QDialogButtonBox* buttons_;
  QPushButton* ok_;
  std::optional<bool> answer_;
};

}  // namespace ui
