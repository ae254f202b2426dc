// Events posted to a thread's queue and modal waits: a waiting thread never blocks
// another, and Qt's own events reach the waits.

#include <QTimer>

#include <string>
#include <vector>

#include "tests/platform/threads/thread_test_support.h"

namespace threads::testing {
namespace {

constexpr std::size_t kProgramStack = 25000;

TEST(ThreadEvents, PostedAcrossThreadsArriveInOrder) {
  std::vector<int> received;
  runMain([&] {
    ProgramThread& main = currentThread();
    const int worker = start(
        [&] {
          for (int i = 0; i < 3; ++i) received.push_back(takeNote());
          postNote(main, 99);
        },
        kProgramStack);
    ProgramThread* to = findThread(worker);
    ASSERT_NE(to, nullptr);
    for (int value : {1, 2, 3}) postNote(*to, value);
    EXPECT_TRUE(to->hasEvent());
    EXPECT_FALSE(main.hasEvent());
    EXPECT_EQ(takeNote(), 99);
    EXPECT_FALSE(main.hasEvent());
  });
  EXPECT_EQ(received, (std::vector<int>{1, 2, 3}));
}

TEST(ThreadEvents, PingPongBetweenTwoThreadsLosesNothing) {
  constexpr int kRounds = 200;
  int last = 0;
  runMain([&] {
    ProgramThread& main = currentThread();
    const int echo = start(
        [&] {
          for (int i = 0; i < kRounds; ++i) postNote(main, takeNote() + 1);
        },
        kProgramStack);
    for (int i = 0; i < kRounds; ++i) {
      postNote(*findThread(echo), last);
      last = takeNote();
    }
  });
  EXPECT_EQ(last, kRounds);
}

TEST(ThreadEvents, PostFromQtHandlerWakesTheWaitingThread) {
  int value = 0;
  runMain([&] {
    ProgramThread& main = currentThread();
    QTimer::singleShot(0, [&] { postNote(main, 5); });
    value = takeNote();
  });
  EXPECT_EQ(value, 5);
}

// Two threads each wait for the answer to their message box; the answers come from Qt
// handlers, in either order, and each thread goes on as soon as its own answer is in.
class TwoModalWaits : public ::testing::TestWithParam<std::vector<int>> {};

TEST_P(TwoModalWaits, AnsweredInEitherOrder) {
  const std::vector<int> answerOrder = GetParam();
  std::vector<int> finishOrder;
  runMain([&] {
    int answers[2] = {0, 0};
    bool waiting[2] = {false, false};
    for (int box = 0; box < 2; ++box)
      start(
          [&, box] {
            waiting[box] = true;
            waitUntil([&] { return answers[box] != 0; });
            EXPECT_EQ(answers[box], box + 10);
            finishOrder.push_back(box);
          },
          kProgramStack);
    waitUntil([&] { return waiting[0] && waiting[1]; });
    for (int box : answerOrder) {
      const std::size_t finishedBefore = finishOrder.size();
      QTimer::singleShot(0, [&, box] { answers[box] = box + 10; });
      waitUntil([&] { return finishOrder.size() > finishedBefore; });
    }
  });
  EXPECT_EQ(finishOrder, answerOrder);
}

INSTANTIATE_TEST_SUITE_P(Orders, TwoModalWaits, ::testing::Values(std::vector<int>{0, 1}, std::vector<int>{1, 0}),
                         [](const ::testing::TestParamInfo<std::vector<int>>& testCase) {
                           return std::string(testCase.param.front() == 0 ? "FirstAnsweredFirst"
                                                                          : "SecondAnsweredFirst");
                         });

// The storage layer yields while another thread holds a write lock; the holder here
// needs a Qt event to finish, so yielding must let both it and Qt run.
TEST(ThreadEvents, YieldOnceLetsTheLockHolderAndQtRun) {
  int yields = 0;
  runMain([&] {
    bool locked = true;
    bool timerFired = false;
    start(
        [&] {
          QTimer::singleShot(0, [&] { timerFired = true; });
          waitUntil([&] { return timerFired; });
          locked = false;
        },
        kProgramStack);
    while (locked) {
      yieldOnce();
      ++yields;
    }
  });
  EXPECT_GT(yields, 0);
}

TEST(ThreadEvents, YieldOnceOutsideAProgramThreadReturns) {
  yieldOnce();
  bool handlerYielded = false;
  runMain([&] {
    QTimer::singleShot(0, [&] {
      yieldOnce();
      handlerYielded = true;
    });
    waitUntil([&] { return handlerYielded; });
  });
  EXPECT_TRUE(handlerYielded);
}

}  // namespace
}  // namespace threads::testing
