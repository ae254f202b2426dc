#pragma once
// What the program sets once for its whole run — the procedures registered by name, the
// first record of a new layout file, the process-wide values, the register's search
// switch, the program threads' data and the handler of their failures, the wait on a
// locked file — a test sets for itself alone.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "data/dictionary.h"
#include "data/globals.h"
#include "platform/files/busy_wait.h"
#include "platform/services/procedure_registry.h"
#include "platform/threads/program_thread.h"
#include "platform/threads/thread_context.h"
#include "register/certificate_register.h"

namespace testing_support {

// While it lives, the process is as at the program's start: nothing registered, every
// process-wide value at its initial value; what the test registers or changes lasts
// until it goes, and then what was there before is put back. Declared as a fixture's
// member, it is there before the fixture's SetUp and after its TearDown.
class KeptProcessState {
 public:
  KeptProcessState()
      : procedures_(services::registeredProcedures()),
        firstLayout_(data::setFirstLayout(nullptr)),
        switches_{data::BLANK, data::SORT, data::WP, reg::FuzzyMatched},
        fullWindowDrag_(data::LCurrentFDSetting),
        threadData_(threads::setThreadExtensionFactory(nullptr)),
        failureHandler_(threads::setFailureHandler(nullptr)),
        busyWait_(files::setBusyWait({})) {
    for (const auto& fields : {data::formBufferFields(), data::processValueFields()})
      for (const data::GlobalField& f : fields) {
        const auto* bytes = static_cast<const std::byte*>(f.base);
        values_.emplace_back(bytes, bytes + f.desc.size);
      }
    services::replaceProcedures({});
    data::initProcessValues({});
    reg::FuzzyMatched = 0;
  }
  ~KeptProcessState() {
    services::replaceProcedures(std::move(procedures_));
    data::setFirstLayout(firstLayout_);
    std::size_t i = 0;
    for (const auto& fields : {data::formBufferFields(), data::processValueFields()})
      for (const data::GlobalField& f : fields) std::memcpy(f.base, values_[i++].data(), f.desc.size);
    data::BLANK = switches_[0];
    data::SORT = switches_[1];
    data::WP = switches_[2];
    reg::FuzzyMatched = switches_[3];
    data::LCurrentFDSetting = fullWindowDrag_;
    threads::setThreadExtensionFactory(std::move(threadData_));
    threads::setFailureHandler(std::move(failureHandler_));
    files::setBusyWait(std::move(busyWait_));
  }
  KeptProcessState(const KeptProcessState&) = delete;
  KeptProcessState& operator=(const KeptProcessState&) = delete;

 private:
  services::Procedures procedures_;
  data::FirstLayout firstLayout_;
  std::uint8_t switches_[4];
  std::int32_t fullWindowDrag_;
  threads::ThreadExtensionFactory threadData_;
  threads::FailureHandler failureHandler_;
  std::function<void()> busyWait_;
  std::vector<std::vector<std::byte>> values_;  // every process-wide value's bytes, in field order
};

}  // namespace testing_support
