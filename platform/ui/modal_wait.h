#pragma once
// The modal wait of the platform's own dialogs (message boxes, the date picker, the
// query dialog).
// While a ThreadModal lives, the dialog is shown over the calling program thread's
// latest window with the application icon, and the thread's windows take no input;
// the thread then yields in threads::waitUntil until the dialog is answered. Other
// threads' windows and Qt go on, so two threads each with a dialog open never block
// each other, and no QDialog::exec or nested event loop runs.

#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <vector>

class QDialogButtonBox;
class QPushButton;

namespace ui {

class ThreadModal {
 public:
  // Shows `dialog`, a top-level widget. Must be called on a program thread.
  explicit ThreadModal(QWidget& dialog);
  // Hides the dialog; the thread's windows take input again.
  ~ThreadModal();
  ThreadModal(const ThreadModal&) = delete;
  ThreadModal& operator=(const ThreadModal&) = delete;

 private:
  QPointer<QWidget> dialog_;  // a dialog may delete itself when closed
  std::vector<int> blocked_;  // numbers of the windows disabled here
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
