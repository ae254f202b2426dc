#pragma once
// Qt's offscreen platform, which the window tests run on, says at every raise, size hint
// and keyboard grab that it cannot do it ("This plugin does not support raise()"): a
// window test does not need them, and thousands of such lines would hide a failure in
// the log. Those messages alone are left out; every other goes where it went.

namespace testing_support {

// Installs the filter in Qt's message handling; once, at the start of the test program.
void quietPlatformMessages();

}  // namespace testing_support
