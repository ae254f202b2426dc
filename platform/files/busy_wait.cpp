#include "platform/files/busy_wait.h"

#include <chrono>
#include <thread>
#include <utility>

namespace files {

namespace {
std::function<void()>& hook() {
  static std::function<void()> h;
  return h;
}
}  // namespace

std::function<void()> setBusyWait(std::function<void()> h) { return std::exchange(hook(), std::move(h)); }

void busyWait() {
  if (hook())
    hook()();
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

}  // namespace files
