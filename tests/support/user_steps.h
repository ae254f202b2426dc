#pragma once
// The user's part of a test, played on a program thread of its own beside the program's
// threads (clicks, keys, answers to its windows).

#include <cstddef>
#include <exception>
#include <functional>
#include <utility>

#include "platform/threads/program_thread.h"

namespace testing_support {

// Starts `steps` on a new program thread, as the fixtures' call() and run() helpers
// start the user's part; returns its number. An exception thrown by a step ends the
// whole run at once (threads::endRun) and comes out of runMain, failing the test there:
// it never becomes the program's own message "Unexpected Error", which nobody would
// answer, while the windows the steps left open wait for ever.
inline int startUser(std::function<void()> steps, std::size_t stackSize = 256 * 1024) {
  return threads::start(
      [steps = std::move(steps)] {
        try {
          steps();
        } catch (const std::exception&) {
          threads::endRun(std::current_exception());
        }
      },
      stackSize);
}

}  // namespace testing_support
