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

}  // namespace testing_support
