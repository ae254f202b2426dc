#pragma once
// Window benchmarks measure up to a window's first paint: the event filter notes the
// time of the first paint of the window that `pick` chooses, then closes that window.

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <functional>

#include "platform/ui/window.h"

class FirstPaint final : public QObject {
 public:
  FirstPaint(const QElapsedTimer& clock, std::function<bool(const ui::Window&)> pick)
      : clock_(clock), pick_(std::move(pick)) {}
  qint64 nanoseconds = -1;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (nanoseconds >= 0 || event->type() != QEvent::Paint) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    for (ui::Window* w : ui::Window::all())
      if (pick_(*w) && widget->window() == w->host()) {
        nanoseconds = clock_.nsecsElapsed();
        w->post(ui::EventKind::CloseWindow);
        break;
      }
    return false;
  }

 private:
  const QElapsedTimer& clock_;
  std::function<bool(const ui::Window&)> pick_;
};
