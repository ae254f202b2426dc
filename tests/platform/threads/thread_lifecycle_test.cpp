// Threads end and free what they hold: many at a time, and when runMain ends them;
// runMain runs again afterwards; Qt widget code fits on a thread's stack.

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>

#include "tests/platform/threads/thread_test_support.h"

namespace threads::testing {
namespace {

constexpr std::size_t kProgramStack = 25000;

using ThreadLifecycle = CountedThreads;

TEST_F(ThreadLifecycle, ManyThreadsStartWaitAndEnd) {
  constexpr int kThreads = 150;
  std::vector<int> numbers;
  runMain([&] {
    int finished = 0;
    for (int i = 0; i < kThreads; ++i)
      numbers.push_back(start(
          [&] {
            takeNote();
            ++finished;
          },
          kProgramStack));
    yieldOnce();  // all of them now wait for their note
    EXPECT_EQ(CountingExtension::built, kThreads + 1);
    for (int number : numbers) postNote(*findThread(number), 0);
    waitUntil([&] { return finished == kThreads; });
    for (int number : numbers) EXPECT_EQ(findThread(number), nullptr);
  });
  EXPECT_EQ(CountingExtension::destroyed, kThreads + 1);
}

struct Guard {
  int& count;
  ~Guard() { ++count; }
};

TEST_F(ThreadLifecycle, ThreadsStillWaitingAreUnwoundWhenMainEnds) {
  int unwound = 0;
  int passedTheWait = 0;
  bool neverStartedRan = false;
  runMain([&] {
    start(
        [&] {
          Guard guard{unwound};
          takeNote();
          ++passedTheWait;
        },
        kProgramStack);
    start(
        [&] {
          Guard guard{unwound};
          waitUntil([] { return false; });
          ++passedTheWait;
        },
        kProgramStack);
    yieldOnce();
    // Started in the main thread's last step: ended before it ever runs.
    start([&] { neverStartedRan = true; }, kProgramStack);
  });
  EXPECT_EQ(unwound, 2);
  EXPECT_EQ(passedTheWait, 0);
  EXPECT_FALSE(neverStartedRan);
  EXPECT_EQ(CountingExtension::built, 3);
  EXPECT_EQ(CountingExtension::destroyed, 3);
}

TEST_F(ThreadLifecycle, RunMainRunsAgainWithFreshThreads) {
  int firstNumber = 0;
  int secondNumber = 0;
  runMain([&] {
    firstNumber = currentThread().number();
    ThreadContext::current().GlobalRequest = ProcedureRequest::Print;
  });
  runMain([&] {
    secondNumber = currentThread().number();
    EXPECT_EQ(ThreadContext::current().GlobalRequest, ProcedureRequest::None);
    bool childRan = false;
    start([&] { childRan = true; }, kProgramStack);
    waitUntil([&] { return childRan; });
  });
  EXPECT_GT(secondNumber, firstNumber);
  EXPECT_EQ(CountingExtension::built, 3);
  EXPECT_EQ(CountingExtension::destroyed, 3);
}

TEST(ThreadLifecycleQt, ObjectsDeletedLaterAreGoneWhenRunMainReturns) {
  bool destroyed = false;
  runMain([&] {
    auto* object = new QObject;
    QObject::connect(object, &QObject::destroyed, [&] { destroyed = true; });
    object->deleteLater();
  });
  EXPECT_TRUE(destroyed);
}

TEST(ThreadLifecycleQt, QtQuittingItsLoopDoesNotEndTheRun) {
  bool finished = false;
  runMain([&] {
    bool later = false;
    QTimer::singleShot(0, [] { QCoreApplication::quit(); });
    QTimer::singleShot(1, [&] { later = true; });
    waitUntil([&] { return later; });
    finished = true;
  });
  EXPECT_TRUE(finished);
}

// The program asks for 25000 bytes; building, showing and painting a window needs
// several times that.
TEST(ThreadLifecycleQt, WidgetCodeFitsOnAStartedThreadsStack) {
  bool painted = false;
  runMain([&] {
    bool done = false;
    start(
        [&] {
          QWidget window;
          auto* label = new QLabel(QStringLiteral("Форма №1"), &window);
          auto* entry = new QLineEdit(&window);
          auto* table = new QTableWidget(4, 3, &window);
          entry->move(0, label->sizeHint().height());
          table->move(0, 60);
          window.resize(320, 240);
          window.show();
          painted = !window.grab().isNull() && !QFontDatabase::families().isEmpty();
          done = true;
        },
        kProgramStack);
    waitUntil([&] { return done; });
  });
  EXPECT_TRUE(painted);
}

}  // namespace
}  // namespace threads::testing
