#include "data/thread_data.h"

namespace data {

void installThreadData() {
  threads::setThreadExtensionFactory([] { return std::make_unique<ThreadData>(); });
}

ThreadData& threadData() { return *static_cast<ThreadData*>(threads::ThreadContext::current().extension()); }

}  // namespace data
