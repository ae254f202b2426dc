#include "platform/ui/type_ahead.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <deque>
#include <memory>

#include "platform/threads/program_thread.h"
#include "platform/ui/blocked_windows.h"

namespace ui::type_ahead {

namespace {

// How long keys wait at most for a window the program activated.
constexpr int kActivationLimitMs = 1500;

class KeyQueue final : public QObject {
 public:
  KeyQueue() {
    timer_.setInterval(2);
    connect(&timer_, &QTimer::timeout, this, &KeyQueue::deliver);
  }

  void awaitActive(QWidget* window) {
    awaited_ = window;
    awaitedSince_.start();
  }
  bool waiting() const { return !held_.empty(); }
  void hold(int change) { holds_ += change; }
  void forget() {
    held_.clear();
    timer_.stop();
    awaited_ = nullptr;
  }

  // Sees every key the window system delivers to a window of the application.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto* window = qobject_cast<QWindow*>(watched);
    // A key for a popup (an open drop list) is the popup's, though it has closed on the
    // key before it comes here: handed on, it would act again in the window behind.
    if (!window || delivering_ || !event->spontaneous() || QApplication::activePopupWidget() ||
        window->type() == Qt::Popup)
      return false;
    // A window already hidden may still have the keyboard in the window system: a
    // dialog answered with the mouse keeps it until the window manager hands it on, and
    // what is typed meanwhile goes where the keyboard goes next. A key given to a window
    // a dialog blocks waits for that dialog to have the keyboard back.
    QWidget* blocker = blocked::blockerOf(window);
    if (held_.empty() && !blocker && window->isVisible() && mayGoOn()) return false;
    held_.push_back({window, std::unique_ptr<QEvent>(event->clone()), blocker != nullptr, blocker});
    timer_.start();
    return true;
  }

 private:
  struct Held {
    QPointer<QWindow> window;  // the window the key was typed into
    std::unique_ptr<QEvent> key;
    bool blocked = false;       // typed into a window a dialog blocked,
    QPointer<QWidget> blocker;  // which alone takes it
  };

  // Whether the program has caught up with the keys before: every thread has handled
  // what it was given and the window it activated last is the active one.
  bool mayGoOn() {
    if (holds_ > 0 || !threads::settled()) return false;
    if (awaited_) {
      QWindow* handle = awaited_->windowHandle();
      const bool active = handle && QGuiApplication::focusWindow() == handle;
      if (!active && awaited_->isVisible() && !awaitedSince_.hasExpired(kActivationLimitMs)) return false;
      awaited_ = nullptr;
    }
    return true;
  }

  // The window a waiting key goes to: for a key typed behind a dialog, the dialog once
  // it has the keyboard back; for any other, the window with the focus now, else the one
  // it was typed into; none while neither is on the screen and free of a dialog's block.
  static QWindow* receiver(const Held& key) {
    QWindow* focused = QGuiApplication::focusWindow();
    if (key.blocked) return key.blocker && focused == key.blocker->windowHandle() ? focused : nullptr;
    const auto takes = [](QWindow* w) { return w && w->isVisible() && !blocked::blockerOf(w); };
    if (takes(focused)) return focused;
    if (takes(key.window)) return key.window;
    return nullptr;
  }

  // A key typed behind a dialog that has gone since: no other window ever takes it.
  static bool lost(const Held& key) { return key.blocked && !(key.blocker && key.blocker->isVisible()); }

  // Hands the waiting keys one by one to the window that has the focus now, as long as
  // the program keeps up: a key that sets it to work holds the keys after it back. While
  // no window on the screen has the keyboard once the program has caught up, they wait a
  // short time for one; then a key typed into a window gone since is dropped, with none
  // to take it, as is at once a key typed behind a dialog gone since.
  void deliver() {
    while (!held_.empty() && mayGoOn()) {
      QWindow* to = lost(held_.front()) ? nullptr : receiver(held_.front());
      if (to || lost(held_.front())) {
        noReceiverSince_.invalidate();
      } else {
        if (!noReceiverSince_.isValid()) noReceiverSince_.start();
        if (!noReceiverSince_.hasExpired(kActivationLimitMs)) return;
      }
      Held key = std::move(held_.front());
      held_.pop_front();
      if (!to) continue;
      delivering_ = true;
      QCoreApplication::sendEvent(to, key.key.get());
      delivering_ = false;
    }
    if (!held_.empty()) return;
    timer_.stop();
    noReceiverSince_.invalidate();
  }

  std::deque<Held> held_;
  QTimer timer_;
  QPointer<QWidget> awaited_;
  QElapsedTimer awaitedSince_;
  QElapsedTimer noReceiverSince_;  // since the keys could go on but no window took them
  bool delivering_ = false;
  int holds_ = 0;  // Hold objects alive
};

KeyQueue* queue = nullptr;

}  // namespace

void install() {
  if (queue || !qApp) return;
  queue = new KeyQueue;
  queue->setParent(qApp);
  qApp->installEventFilter(queue);
}

void awaitActive(QWidget* window) {
  install();
  if (queue) queue->awaitActive(window);
}

Hold::Hold() {
  install();
  if (queue) queue->hold(1);
}

Hold::~Hold() {
  if (queue) queue->hold(-1);
}

bool waiting() { return queue && queue->waiting(); }

void forget() {
  if (queue) queue->forget();
}

}  // namespace ui::type_ahead
