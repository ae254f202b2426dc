#include "platform/files/busy_wait.h"

#include <chrono>
#include <thread>

namespace files {

namespace {
std::function<void()>& hook() {
  static std::function<void()> h;
  return h;
}
}  // namespace

void setBusyWait(std::function<void()> h) { hook() = std::move(h); }

void busyWait() {
  if (hook())
    hook()();
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

}  // namespace files
