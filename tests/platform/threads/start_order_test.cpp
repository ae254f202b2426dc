// A started thread runs only once its starter waits or ends, so whatever the starter
// writes after the start, in the same handler, is there for the started thread.

#include <QTimer>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/platform/threads/thread_test_support.h"

namespace threads::testing {
namespace {

constexpr std::size_t kProgramStack = 25000;

TEST(StartOrder, ValueWrittenAfterTheStartIsSeenByTheFirstStep) {
  std::vector<std::string> steps;
  int handOver = 0;
  int seen = -1;
  runMain([&] {
    start(
        [&] {
          steps.push_back("started");
          seen = handOver;
        },
        kProgramStack);
    steps.push_back("starter after start");
    handOver = 42;
    waitUntil([&] { return seen != -1; });
  });
  EXPECT_EQ(seen, 42);
  EXPECT_EQ(steps, (std::vector<std::string>{"starter after start", "started"}));
}

// Each way the starter can wait lets the started thread run before the wait returns.
struct WaitCase {
  const char* name;
  std::function<void(const bool& startedRan)> wait;
};

void PrintTo(const WaitCase& waitCase, std::ostream* out) { *out << waitCase.name; }

class StartRunsAtTheStartersWait : public ::testing::TestWithParam<WaitCase> {};

TEST_P(StartRunsAtTheStartersWait, AndNotBefore) {
  bool ran = false;
  bool ranBeforeWait = true;
  runMain([&] {
    start([&] { ran = true; }, kProgramStack);
    ranBeforeWait = ran;
    GetParam().wait(ran);
    EXPECT_TRUE(ran) << GetParam().name;
  });
  EXPECT_FALSE(ranBeforeWait);
}

INSTANTIATE_TEST_SUITE_P(Waits, StartRunsAtTheStartersWait,
                         ::testing::Values(
                             // An event already queued is taken only after the started thread has run.
                             WaitCase{"waitEvent",
                                      [](const bool&) {
                                        postNote(currentThread(), 1);
                                        EXPECT_EQ(takeNote(), 1);
                                      }},
                             WaitCase{"waitUntil", [](const bool& ran) { waitUntil([&] { return ran; }); }},
                             WaitCase{"yieldOnce", [](const bool&) { yieldOnce(); }}),
                         ::testing::PrintToStringParamName());

TEST(StartOrder, StartedThreadRunsWhenItsStarterEnds) {
  std::vector<std::string> steps;
  runMain([&] {
    bool done = false;
    start(
        [&] {
          start(
              [&] {
                steps.push_back("grandchild");
                done = true;
              },
              kProgramStack);
          steps.push_back("starter ends");
        },
        kProgramStack);
    waitUntil([&] { return done; });
  });
  EXPECT_EQ(steps, (std::vector<std::string>{"starter ends", "grandchild"}));
}

TEST(StartOrder, StartFromQtHandlerRunsAfterTheHandler) {
  int handOver = 0;
  int seen = -1;
  int number = 0;
  runMain([&] {
    QTimer::singleShot(0, [&] {
      number = start([&] { seen = handOver; }, kProgramStack);
      handOver = 7;
    });
    waitUntil([&] { return seen != -1; });
  });
  EXPECT_NE(number, 0);
  EXPECT_EQ(seen, 7);
}

TEST(StartOrder, NumbersAreDistinctAndFoundWhileTheThreadLives) {
  runMain([&] {
    const int mainNumber = currentThread().number();
    int childSeesItself = 0;
    bool release = false;
    const int child = start(
        [&] {
          childSeesItself = currentThread().number();
          waitUntil([&] { return release; });
        },
        kProgramStack);
    ASSERT_NE(child, 0);
    EXPECT_NE(child, mainNumber);
    ASSERT_NE(findThread(child), nullptr);
    EXPECT_EQ(findThread(child)->number(), child);
    yieldOnce();
    EXPECT_EQ(childSeesItself, child);
    EXPECT_EQ(currentThread().number(), mainNumber);
    release = true;
    waitUntil([&] { return findThread(child) == nullptr; });
  });
}

TEST(StartOrder, StartOutsideRunMainFails) {
  bool ran = false;
  EXPECT_EQ(start([&] { ran = true; }, kProgramStack), 0);
  runMain([] {});
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace threads::testing
