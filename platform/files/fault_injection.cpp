#include "platform/files/fault_injection.h"

namespace files {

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

}  // namespace files
