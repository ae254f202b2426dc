#include "platform/ui/modal_wait.h"

#include <QApplication>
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
  dialog.adjustSize();
  if (owner) dialog.move(owner->mapToGlobal(owner->rect().center()) - dialog.rect().center());
  dialog.show();
  dialog.activateWindow();
}

ThreadModal::~ThreadModal() {
  if (dialog_) dialog_->hide();
  for (int number : blocked_)
    if (Window* w = Window::find(number)) w->host()->setEnabled(true);
}

}  // namespace ui
