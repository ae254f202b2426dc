#pragma once
// A failing test fails; it never hangs, and the test program's later tests still run.
//
// - A test that fails while the program threads run (threads::runMain) has that run
//   ended a short while later, whatever is still open: a form nobody will close any
//   more, a message box nobody answers, a preview. Every program thread unwinds from
//   its wait, closing its windows as it goes, and runMain throws, naming what was open,
//   so the test ends there.
// - A test that runs longer than its limit (KESTROW_TEST_LIMIT seconds, 120 by default)
//   ends the test program at once, naming the test, instead of holding up the tests
//   after it.

#include <chrono>

namespace testing_support {

// How long a run may go on after its test has failed.
inline constexpr std::chrono::milliseconds kFailedRunGrace{1000};

// Adds both watches to GoogleTest's listeners; once, after InitGoogleTest, with the
// application object made.
void installTestWatchdog();

}  // namespace testing_support
