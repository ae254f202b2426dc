#pragma once
// A device that fails to read a data file, as a failing disk or a dropped share does
// (EIO), for as long as the object lives.

#include <string>

#include "platform/files/fault_injection.h"

namespace testing_support {

class FailingDevice {
 public:
  // `file`: the file's name on disk ("FORMA1.DAT").
  explicit FailingDevice(const std::string& file) { files::FaultInjection::setFailingDevice(file); }
  ~FailingDevice() { files::FaultInjection::setFailingDevice({}); }
  FailingDevice(const FailingDevice&) = delete;
  FailingDevice& operator=(const FailingDevice&) = delete;
};

}  // namespace testing_support
