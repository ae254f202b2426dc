// Work handed to program threads: a call posted to a thread runs on it when it next
// waits for an event, and a call for the idle program runs once no thread can go on.

#include <QTimer>

#include <string>
#include <vector>

#include "tests/platform/threads/thread_test_support.h"

namespace threads::testing {
namespace {

constexpr std::size_t kProgramStack = 25000;

TEST(PostedCalls, RunOnTheirThreadInItsWaitBeforeTheEventPostedAfterThem) {
  std::vector<std::string> seen;
  runMain([&] {
    ProgramThread& main = currentThread();
    const int worker = start(
        [&] {
          seen.push_back("note " + std::to_string(takeNote()));
          postNote(main, 0);
        },
        kProgramStack);
    // From Qt's own stack, as a Qt handler or another OS thread's hand-over does.
    QTimer::singleShot(0, [&] {
      EXPECT_TRUE(postCall(worker, [&] { seen.push_back("call on " + std::to_string(runningThreadNumber())); }));
      postNote(*findThread(worker), 7);
    });
    takeNote();
    EXPECT_FALSE(postCall(worker, [] {})) << "the thread has ended";
    EXPECT_EQ(seen, (std::vector<std::string>{"call on " + std::to_string(worker), "note 7"}));
  });
}

TEST(PostedCalls, AnIdleCallWaitsUntilNoThreadCanGoOn) {
  std::vector<std::string> seen;
  runMain([&] {
    start(
        [&] {
          for (int i = 0; i < 5; ++i) {
            seen.push_back("busy");
            yieldOnce();
          }
        },
        kProgramStack);
    whenIdle([&] {
      EXPECT_EQ(runningThreadNumber(), 0) << "on Qt's own stack";
      seen.push_back("idle");
      postNote(*findThread(mainThreadNumber()), 1);
    });
    takeNote();
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"busy", "busy", "busy", "busy", "busy", "idle"}));
  bool ranAtOnce = false;
  whenIdle([&] { ranAtOnce = true; });  // outside runMain
  EXPECT_TRUE(ranAtOnce);
}

}  // namespace
}  // namespace threads::testing
