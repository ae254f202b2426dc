#pragma once
// Window benchmarks time an input up to the screen showing its result: the input, the
// program threads handling all it raised, then the paint that shows it. A widget not
// painted since the input is painted then, so the time always includes painting it.
// Called on a program thread.

#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "platform/threads/program_thread.h"

namespace bench {

// Lets the other threads and Qt run until `ready` holds.
inline void waitFor(const std::function<bool()>& ready) {
  QTimer tick;
  tick.start(1);
  threads::waitUntil(ready);
}

class PaintCount final : public QObject {
 public:
  explicit PaintCount(QWidget* widget) : widget_(widget) { widget_->installEventFilter(this); }
  ~PaintCount() override { widget_->removeEventFilter(this); }
  PaintCount(const PaintCount&) = delete;
  PaintCount& operator=(const PaintCount&) = delete;
  int count = 0;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget_ && event->type() == QEvent::Paint) ++count;
    return false;
  }

 private:
  QWidget* widget_;
};

// `settle` returns once the program threads have handled everything the input raised.
inline double millisecondsToPainted(QWidget* shown, const std::function<void()>& input,
                                    const std::function<void()>& settle) {
  QElapsedTimer clock;
  clock.start();
  input();
  settle();
  PaintCount paints(shown);
  shown->update();
  waitFor([&] { return paints.count > 0; });
  return double(clock.nsecsElapsed()) / 1e6;
}

}  // namespace bench
