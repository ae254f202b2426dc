// Ending a run early: every thread unwinds from its wait, the newest first, whatever
// failure handler is installed, and runMain throws the failure it was ended with.

#include <QTimer>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/platform/threads/thread_test_support.h"

namespace threads::testing {
namespace {

constexpr std::size_t kProgramStack = 25000;

// Notes its thread's name when its stack unwinds.
struct Guard {
  std::vector<std::string>& unwound;
  const char* name;
  ~Guard() { unwound.push_back(name); }
};

using EndRun = CountedThreads;

TEST_F(EndRun, FromQtsStackEveryThreadUnwindsNewestFirstAndRunMainThrowsTheFailure) {
  std::vector<std::string> unwound;
  int passedTheirWaits = 0;
  int handled = 0;
  const FailureHandler previous = setFailureHandler([&] { ++handled; });
  std::string thrown;
  try {
    runMain([&] {
      start(
          [&] {
            Guard guard{unwound, "first started"};
            waitUntil([] { return false; });
            ++passedTheirWaits;
          },
          kProgramStack);
      start(
          [&] {
            Guard guard{unwound, "second started"};
            takeNote();
            ++passedTheirWaits;
          },
          kProgramStack);
      QTimer::singleShot(0, [] { endRun(std::make_exception_ptr(std::runtime_error("nobody answers"))); });
      Guard guard{unwound, "main"};
      takeNote();
      ++passedTheirWaits;
    });
  } catch (const std::runtime_error& e) {
    thrown = e.what();
  }
  setFailureHandler(previous);
  EXPECT_EQ(thrown, "nobody answers");
  EXPECT_EQ(unwound, (std::vector<std::string>{"second started", "first started", "main"}));
  EXPECT_EQ(passedTheirWaits, 0);
  EXPECT_EQ(handled, 0) << "the failure handler does not keep the run going";
  EXPECT_EQ(CountingExtension::destroyed, CountingExtension::built) << "every thread torn down";
}

TEST_F(EndRun, FromAProgramThreadItGoesOnUntilItsNextWait) {
  std::vector<std::string> unwound;
  int stepsAfterTheCall = 0;
  runMain([&] {
    start(
        [&] {
          Guard guard{unwound, "ending"};
          endRun(nullptr);
          ++stepsAfterTheCall;
          takeNote();
          ++stepsAfterTheCall;
        },
        kProgramStack);
    Guard guard{unwound, "main"};
    takeNote();
  });
  EXPECT_EQ(stepsAfterTheCall, 1);
  EXPECT_EQ(unwound.size(), 2u);
  EXPECT_EQ(CountingExtension::destroyed, CountingExtension::built);
}

}  // namespace
}  // namespace threads::testing
