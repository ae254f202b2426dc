// Every thread has its own context, built when it first runs and torn down when its
// procedure returns; the current context follows the running thread.

#include <QTimer>

#include "tests/platform/threads/thread_test_support.h"

namespace threads::testing {
namespace {

constexpr std::size_t kProgramStack = 25000;

using ThreadContextTest = CountedThreads;

TEST_F(ThreadContextTest, StartedThreadStartsAtZeroWhateverTheStarterHolds) {
  runMain([&] {
    ThreadContext& mine = ThreadContext::current();
    mine.GlobalRequest = ProcedureRequest::Delete;
    mine.GlobalResponse = ProcedureResponse::Completed;
    mine.VCRRequest = 7;
    mine.GlobalErrors.SetProcedureName("Main");
    bool checked = false;
    start(
        [&] {
          ThreadContext& own = ThreadContext::current();
          EXPECT_NE(&own, &mine);
          EXPECT_EQ(own.GlobalRequest, ProcedureRequest::None);
          EXPECT_EQ(own.GlobalResponse, ProcedureResponse::None);
          EXPECT_EQ(own.VCRRequest, 0);
          EXPECT_EQ(own.GlobalErrors.procedureName().find("Main"), std::string::npos);
          EXPECT_NE(own.extension(), mine.extension());
          own.GlobalRequest = ProcedureRequest::View;
          own.GlobalResponse = ProcedureResponse::Cancelled;
          own.VCRRequest = 9;
          checked = true;
        },
        kProgramStack);
    waitUntil([&] { return checked; });
    EXPECT_EQ(&ThreadContext::current(), &mine);
    EXPECT_EQ(mine.GlobalRequest, ProcedureRequest::Delete);
    EXPECT_EQ(mine.GlobalResponse, ProcedureResponse::Completed);
    EXPECT_EQ(mine.VCRRequest, 7);
  });
}

TEST_F(ThreadContextTest, CurrentContextFollowsEverySwitch) {
  int mismatches = 0;
  auto checkAfterYields = [&](int id) {
    ThreadContext& own = currentThread().context();
    own.VCRRequest = id;
    for (int i = 0; i < 20; ++i) {
      yieldOnce();
      if (&ThreadContext::current() != &own || own.VCRRequest != id) ++mismatches;
    }
  };
  runMain([&] {
    int finished = 0;
    for (int id = 1; id <= 3; ++id)
      start(
          [&, id] {
            checkAfterYields(id);
            ++finished;
          },
          kProgramStack);
    checkAfterYields(100);
    waitUntil([&] { return finished == 3; });
  });
  EXPECT_EQ(mismatches, 0);
}

TEST_F(ThreadContextTest, QtHandlersRunWithTheMainThreadsContext) {
  runMain([&] {
    ThreadContext* inHandler = nullptr;
    QTimer::singleShot(0, [&] { inHandler = &ThreadContext::current(); });
    waitUntil([&] { return inHandler != nullptr; });
    EXPECT_EQ(inHandler, &currentThread().context());
  });
}

TEST_F(ThreadContextTest, ExtensionBuiltAndTornDownOncePerThreadWithItsContextCurrent) {
  runMain([&] {
    EXPECT_EQ(extensionOf(currentThread()).owner, &currentThread().context());
    int finished = 0;
    for (int i = 0; i < 3; ++i)
      start(
          [&] {
            EXPECT_EQ(extensionOf(currentThread()).owner, &currentThread().context());
            yieldOnce();
            ++finished;
          },
          kProgramStack);
    waitUntil([&] { return finished == 3; });
    EXPECT_EQ(CountingExtension::built, 4);
    EXPECT_EQ(CountingExtension::destroyed, 3);
  });
  EXPECT_EQ(CountingExtension::built, 4);
  EXPECT_EQ(CountingExtension::destroyed, 4);
  EXPECT_EQ(CountingExtension::destroyedElsewhere, 0);
}

TEST_F(ThreadContextTest, OutsideAnyThreadTheProcessContextServes) {
  ThreadContext& outside = ThreadContext::current();
  ThreadContext* inside = nullptr;
  runMain([&] { inside = &ThreadContext::current(); });
  EXPECT_NE(inside, &outside);
  EXPECT_EQ(&ThreadContext::current(), &outside);
}

}  // namespace
}  // namespace threads::testing
