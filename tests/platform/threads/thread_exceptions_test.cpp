// Exceptions on program threads: each thread has its own exceptions in hand, and one
// that leaves a procedure ends the run and comes out of runMain, unless a failure
// handler takes it on the thread.

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/platform/threads/thread_test_support.h"

namespace threads::testing {
namespace {

constexpr std::size_t kProgramStack = 25000;

std::string rethrown() {
  try {
    throw;
  } catch (const std::runtime_error& error) {
    return error.what();
  }
}

// Both threads wait inside their catch blocks; the first rethrows while the second
// holds its own caught exception, then the second rethrows.
TEST(ThreadExceptions, EachThreadRethrowsItsOwnException) {
  std::string seen[2];
  runMain([&] {
    int caught = 0;
    int finished = 0;
    for (int me = 0; me < 2; ++me)
      start(
          [&, me] {
            try {
              throw std::runtime_error(me == 0 ? "first" : "second");
            } catch (...) {
              ++caught;
              waitUntil([&] { return me == 0 ? caught == 2 : finished == 1; });
              seen[me] = rethrown();
            }
            ++finished;
          },
          kProgramStack);
    waitUntil([&] { return finished == 2; });
  });
  EXPECT_EQ(seen[0], "first");
  EXPECT_EQ(seen[1], "second");
}

// A destructor that waits while its stack unwinds: other threads see no exception in
// flight meanwhile.
TEST(ThreadExceptions, UnwindingIsNotSeenByOtherThreads) {
  int inFlightElsewhere = -1;
  int inFlightAtHome = -1;
  runMain([&] {
    bool unwindingWaits = false;
    bool resumeUnwinding = false;
    struct WaitsWhenDestroyed {
      bool& waiting;
      bool& resume;
      int& inFlight;
      ~WaitsWhenDestroyed() {
        waiting = true;
        waitUntil([&] { return resume; });
        inFlight = std::uncaught_exceptions();
      }
    };
    start(
        [&] {
          try {
            WaitsWhenDestroyed waits{unwindingWaits, resumeUnwinding, inFlightAtHome};
            throw std::runtime_error("unwinding");
          } catch (const std::runtime_error&) {
          }
        },
        kProgramStack);
    waitUntil([&] { return unwindingWaits; });
    inFlightElsewhere = std::uncaught_exceptions();
    resumeUnwinding = true;
    waitUntil([&] { return inFlightAtHome != -1; });
  });
  EXPECT_EQ(inFlightElsewhere, 0);
  EXPECT_EQ(inFlightAtHome, 1);
}

using ThreadFailure = CountedThreads;

TEST_F(ThreadFailure, ExceptionLeavingAThreadEndsTheRunAndIsRethrown) {
  int unwound = 0;
  struct Guard {
    int& count;
    ~Guard() { ++count; }
  };
  EXPECT_THROW(runMain([&] {
                 start([] { throw std::runtime_error("report failed"); }, kProgramStack);
                 Guard guard{unwound};
                 takeNote();
               }),
               std::runtime_error);
  EXPECT_EQ(unwound, 1);
  EXPECT_EQ(CountingExtension::destroyed, CountingExtension::built);
  bool ranAgain = false;
  runMain([&] { ranAgain = true; });
  EXPECT_TRUE(ranAgain);
}

TEST_F(ThreadFailure, AFailureHandlerTakesTheExceptionOnItsThreadAndTheRunGoesOn) {
  std::vector<std::string> handled;
  const FailureHandler previous = setFailureHandler([&] {
    handled.push_back(rethrown() + " on " + std::to_string(runningThreadNumber()));
    waitUntil([] { return true; });  // a handler may wait, as a message box does
  });
  bool mainWentOn = false;
  int failing = 0;
  runMain([&] {
    failing = start([] { throw std::runtime_error("report failed"); }, kProgramStack);
    waitUntil([&] { return !findThread(failing); });
    mainWentOn = true;
  });
  setFailureHandler(previous);
  EXPECT_TRUE(mainWentOn);
  EXPECT_EQ(handled, (std::vector<std::string>{"report failed on " + std::to_string(failing)}));
  EXPECT_EQ(CountingExtension::destroyed, CountingExtension::built);
}

}  // namespace
}  // namespace threads::testing
