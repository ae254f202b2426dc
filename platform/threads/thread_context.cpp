#include "platform/threads/thread_context.h"

#include <utility>

namespace threads {

namespace {
ThreadExtensionFactory& factory() {
  static ThreadExtensionFactory f;
  return f;
}
// The running thread's context; null selects the process-wide one.
ThreadContext* currentContext = nullptr;
}  // namespace

ThreadExtensionFactory setThreadExtensionFactory(ThreadExtensionFactory f) {
  return std::exchange(factory(), std::move(f));
}

ThreadContext::ThreadContext() {
  if (!factory()) return;
  Scope building(*this);
  extension_ = factory()();
}

ThreadContext::~ThreadContext() {
  {
    Scope tearingDown(*this);
    extension_.reset();
  }
  if (currentContext == this) currentContext = nullptr;
}

ThreadContext& ThreadContext::current() {
  if (currentContext) return *currentContext;
  // Lives as long as the process.
  static ThreadContext* const processContext = new ThreadContext;
  return *processContext;
}

void ThreadContext::setCurrent(ThreadContext* context) { currentContext = context; }

ThreadContext::Scope::Scope(ThreadContext& context) : previous_(currentContext) { currentContext = &context; }

ThreadContext::Scope::~Scope() { currentContext = previous_; }

}  // namespace threads
