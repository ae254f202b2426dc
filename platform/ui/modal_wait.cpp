#include "platform/ui/modal_wait.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QWidget>

#include "platform/threads/program_thread.h"
#include "platform/ui/window.h"

namespace ui {

ThreadModal::ThreadModal(QWidget& dialog) : dialog_(&dialog) {
  const int thread = threads::currentThread().number();
  QWidget* owner = nullptr;
  for (Window* w : Window::all()) {
    if (w->threadNumber() != thread || !w->isOpen()) continue;
    owner = w->host();
    if (owner->isEnabled()) {
      owner->setEnabled(false);
      blocked_.push_back(w->number());
    }
  }
  dialog.setWindowIcon(QApplication::windowIcon());
  // A dialog its owner has sized (a preview) keeps that size; others fit their contents.
  if (!dialog.testAttribute(Qt::WA_Resized)) dialog.adjustSize();
  if (owner) dialog.move(owner->mapToGlobal(owner->rect().center()) - dialog.rect().center());
  dialog.show();
  dialog.activateWindow();
}

ThreadModal::~ThreadModal() {
  if (dialog_) dialog_->hide();
  for (int number : blocked_)
    if (Window* w = Window::find(number)) w->host()->setEnabled(true);
}

AnsweredDialog::AnsweredDialog(const QString& title) : buttons_(new QDialogButtonBox(this)) {
  setWindowTitle(title);
  ok_ = buttons_->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  buttons_->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
  ok_->setDefault(true);
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void AnsweredDialog::done(int result) {
  if (!answer_) answer_ = result == QDialog::Accepted;
}

bool AnsweredDialog::ask() {
  answer_.reset();
  ThreadModal modal(*this);
  threads::waitUntil([this] { return answer_.has_value(); });
  return *answer_;
}

}  // namespace ui
