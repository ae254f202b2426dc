#include "platform/files/fault_injection.h"

#include <atomic>
#include <mutex>

namespace files {

namespace {

struct FailingDevice {
  std::atomic<bool> set{false};  // every read asks; the lock is taken only while one is set
  std::mutex lock;
  std::string name;
};

FailingDevice& failingDevice() {
  static FailingDevice device;
  return device;
}

}  // namespace

FaultInjection& FaultInjection::instance() {
  static FaultInjection faults;
  return faults;
}

bool FaultInjection::writeFails() {
  if (writesBeforeFailure < 0) return false;
  if (writesBeforeFailure > 0) {
    --writesBeforeFailure;
    return false;
  }
  if (failingWrites <= 0) return false;
  --failingWrites;
  return true;
}

bool FaultInjection::openRefused() {
  if (refusedOpens <= 0) return false;
  --refusedOpens;
  return true;
}

void FaultInjection::setFailingDevice(std::string name) {
  FailingDevice& device = failingDevice();
  const std::lock_guard<std::mutex> hold(device.lock);
  device.name = std::move(name);
  device.set = !device.name.empty();
}

bool FaultInjection::deviceFailsReading(std::string_view path) {
  FailingDevice& device = failingDevice();
  if (!device.set) return false;
  const std::lock_guard<std::mutex> hold(device.lock);
  if (device.name.empty() || path.size() < device.name.size()) return false;
  const std::string_view file = path.substr(path.size() - device.name.size());
  return file == device.name && (path.size() == file.size() || path[path.size() - file.size() - 1] == '/');
}

}  // namespace files
