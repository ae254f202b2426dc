// Whether the program threads have caught up, as Qt's handlers (the user's keys) see it
// between the threads' turns: a thread yet to run, one with events queued and one whose
// wait is over keep the program busy; threads waiting for what has not come, and those
// yielding between steps of their work, do not.

#include <QTimer>

#include <functional>

#include "tests/platform/threads/thread_test_support.h"

namespace threads::testing {
namespace {

constexpr std::size_t kProgramStack = 25000;

// What settled() says in a Qt handler that first does `before`; the calling thread
// waits for the handler meanwhile.
bool settledSeenFromQt(const std::function<void()>& before = {}) {
  bool looked = false, seen = false;
  QTimer::singleShot(0, [&] {
    if (before) before();
    seen = settled();
    looked = true;
  });
  waitUntil([&] { return looked; });
  return seen;
}

TEST(ThreadSettling, BusyUntilEveryThreadHasHandledWhatItWasGiven) {
  EXPECT_TRUE(settled()) << "outside runMain";
  runMain([] {
    EXPECT_FALSE(settled()) << "a thread that runs now";
    EXPECT_TRUE(settledSeenFromQt()) << "the main thread waits for the handler only";

    int worker = 0;
    bool go = false, stop = false;
    const auto body = [&] {
      for (int note = takeNote(); note != 0; note = takeNote()) waitUntil([&] { return go; });
      while (!stop) yieldOnce();
    };
    EXPECT_FALSE(settledSeenFromQt([&] { worker = start(body, kProgramStack); })) << "a thread yet to run";
    EXPECT_TRUE(settledSeenFromQt()) << "a thread waiting for an event";
    EXPECT_FALSE(settledSeenFromQt([&] { postNote(*findThread(worker), 1); })) << "an event queued";
    EXPECT_TRUE(settledSeenFromQt()) << "a thread waiting for what has not come";
    EXPECT_FALSE(settledSeenFromQt([&] { go = true; })) << "a wait that is over";
    EXPECT_TRUE(settledSeenFromQt());
    EXPECT_FALSE(settledSeenFromQt([&] { postNote(*findThread(worker), 0); })) << "an event queued again";
    EXPECT_TRUE(settledSeenFromQt()) << "a thread yielding between steps";
    stop = true;
  });
}

}  // namespace
}  // namespace threads::testing
