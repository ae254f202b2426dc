#include "platform/ui/modal_wait.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/threads/program_thread.h"
#include "platform/ui/type_ahead.h"
#include "platform/ui/window.h"

namespace ui {

namespace {

// The window a dialog of the calling thread belongs to: the thread's latest window on
// the screen; for a thread whose windows are all hidden (a report's progress window
// once its preview shows), the window that opened them; else the frame.
Window* ownerOfDialogs() {
  const int thread = threads::currentThread().number();
  Window* owner = nullptr;
  Window* latest = nullptr;
  for (Window* w : Window::all())
    if (w->threadNumber() == thread && w->isOpen()) {
      latest = w;
      if (w->host()->isVisible()) owner = w;
    }
  if (Window* opener = latest ? latest->opener().window() : nullptr; !owner && opener && opener->host()->isVisible())
    owner = opener;
  if (!owner && Window::appFrame() && Window::appFrame()->isOpen()) owner = Window::appFrame();
  return owner;
}

// How long a dialog stays on the screen for its owner to become active, and how long
// the owner is waited for at most.
constexpr int kWhileShownMs = 300;
constexpr int kActivationLimitMs = 1500;

// Lets the window manager make `window` the active window again, waiting `limitMs`
// at most (it may keep the focus elsewhere). Only an active window takes the keyboard
// where the program puts it: a child of the frame would otherwise hand it, once
// activated, to the control it had before.
void waitUntilActive(QWidget* window, int limitMs) {
  const QPointer<QWidget> top(window);
  QElapsedTimer clock;
  clock.start();
  QTimer tick;  // looks again while nothing else happens
  tick.start(10);
  threads::waitUntil([&] { return !top || QApplication::activeWindow() == top || clock.hasExpired(limitMs); });
}

}  // namespace

ThreadModal::ThreadModal(QWidget& dialog) : dialog_(&dialog) {
  const int thread = threads::currentThread().number();
  Window* owner = ownerOfDialogs();
  if (owner) owner_ = KeyboardPlace(*owner);  // before disabling takes the focus away
  blocks_.emplace(dialog);
  for (Window* w : Window::all())
    if (w->threadNumber() == thread && w->isOpen() && w->host()->isEnabled()) {
      w->host()->setEnabled(false);
      blocked_.push_back(w->number());
    }
  dialog.setWindowIcon(QApplication::windowIcon());
  // A dialog its owner has sized (a preview) keeps that size; others fit their contents.
  if (!dialog.testAttribute(Qt::WA_Resized)) dialog.adjustSize();
  if (owner) {
    QWidget* host = owner->host();
    dialog.move(host->mapToGlobal(host->rect().center()) - dialog.rect().center());
    // Owned by the owner's top-level window, which the window manager keeps it above.
    dialog.winId();
    if (QWindow* handle = dialog.windowHandle()) handle->setTransientParent(host->window()->windowHandle());
  }
  dialog.show();
  dialog.activateWindow();
  type_ahead::awaitActive(&dialog);
}

ThreadModal::~ThreadModal() {
  blocks_.reset();
  for (int number : blocked_)
    if (Window* w = Window::find(number)) w->host()->setEnabled(true);
  Window* owner = owner_.window();
  if (!owner) {
    if (dialog_) dialog_->hide();
    return;
  }
  const type_ahead::Hold keys;  // until the keyboard is back where it was
  QWidget* top = owner->host()->window();
  owner->activate();
  // A window manager may keep the keyboard with a dialog while it is on the screen:
  // after a short wait the dialog goes, and the owner is asked again.
  waitUntilActive(top, kWhileShownMs);
  if (dialog_) dialog_->hide();
  if (QApplication::activeWindow() != top) {
    owner->activate();
    waitUntilActive(top, kActivationLimitMs);
  }
  owner_.giveBack();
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
