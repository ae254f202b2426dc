#pragma once
// Window tests wait for what another program thread or Qt does next.

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

#include "platform/threads/program_thread.h"

namespace testing_support {

// Waits, letting the other threads and Qt run, until `condition` holds or `ms` have
// passed; returns whether it holds. Must run on a program thread.
inline bool waitFor(const std::function<bool()>& condition, int ms = 5000) {
  QElapsedTimer clock;
  clock.start();
  QTimer tick;  // its timeouts make the wait look again
  tick.start(5);
  threads::waitUntil([&] { return condition() || clock.hasExpired(ms); });
  return condition();
}

// Lets the other threads and Qt run a few rounds, so that what they started settles.
inline void letRun() {
  for (int i = 0; i < 5; ++i) threads::yieldOnce();
}

// Waits until program thread `threadNumber` has handled everything queued for it, or
// has ended, then lets the others run a few rounds; returns whether the thread was
// there and idle.
inline bool waitUntilIdle(int threadNumber) {
  const auto idle = [threadNumber] {
    const threads::ProgramThread* t = threads::findThread(threadNumber);
    return t && !t->hasEvent();
  };
  waitFor([&] { return idle() || !threads::findThread(threadNumber); });
  const bool wasIdle = idle();
  letRun();
  return wasIdle;
}

}  // namespace testing_support
