#pragma once
// What the record-file layer does between two tries on a file that another
// connection has locked. The thread layer installs a hook that lets the other program
// threads run; without one, the caller sleeps briefly.

#include <functional>

namespace files {

// Returns the hook it replaces.
std::function<void()> setBusyWait(std::function<void()> hook);
void busyWait();

}  // namespace files
