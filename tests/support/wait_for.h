#pragma once
// Window tests wait for what another program thread or Qt does next. A wait for what
// the test needs fails the test when it runs out, saying what it waited for.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <source_location>
#include <string>

#include "platform/threads/program_thread.h"

namespace testing_support {

// Waits, letting the other threads and Qt run, until `condition` holds or `ms` have
// passed; returns whether it holds. Must run on a program thread. Running out is no
// failure: for cleaning up after one, or for letting the windows run a while.
inline bool tryWaitFor(const std::function<bool()>& condition, int ms = 5000) {
  QElapsedTimer clock;
  clock.start();
  QTimer tick;  // its timeouts make the wait look again
  tick.start(5);
  threads::waitUntil([&] { return condition() || clock.hasExpired(ms); });
  return condition();
}

// Waits as tryWaitFor does for what the test needs: running out fails the test at the
// line that waited, with `what` it waited for. Returns whether it holds.
inline bool waitFor(const std::function<bool()>& condition, const std::string& what, int ms = 5000,
                    std::source_location where = std::source_location::current()) {
  if (tryWaitFor(condition, ms)) return true;
  ADD_FAILURE_AT(where.file_name(), int(where.line())) << "waited " << ms << " ms in vain for " << what;
  return false;
}
inline bool waitFor(const std::function<bool()>& condition, int ms = 5000,
                    std::source_location where = std::source_location::current()) {
  return waitFor(condition, "the condition written here", ms, where);
}

// Lets the other threads and Qt run a few rounds, so that what they started settles.
inline void letRun() {
  for (int i = 0; i < 5; ++i) threads::yieldOnce();
}

// Waits until program thread `threadNumber` has handled everything queued for it, or
// has ended, then lets the others run a few rounds; returns whether the thread was
// there and idle. A thread still busy when the wait runs out fails the test.
inline bool waitUntilIdle(int threadNumber, std::source_location where = std::source_location::current()) {
  const auto idle = [threadNumber] {
    const threads::ProgramThread* t = threads::findThread(threadNumber);
    return t && !t->hasEvent();
  };
  waitFor([&] { return idle() || !threads::findThread(threadNumber); },
          "program thread " + std::to_string(threadNumber) + " to handle its events", 5000, where);
  const bool wasIdle = idle();
  letRun();
  return wasIdle;
}

}  // namespace testing_support
