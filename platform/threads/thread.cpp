#include <QtGlobal>

#include <exception>
#include <utility>

#include "platform/threads/scheduler.h"

namespace threads {

namespace {
// Thrown out of the wait of a thread that runMain ends, so that its stack unwinds.
// Deliberately not a std::exception: handlers for those let it pass.
struct ThreadEnded {};

FailureHandler& failureHandler() {
  static FailureHandler handler;
  return handler;
}
}  // namespace

FailureHandler setFailureHandler(FailureHandler handler) { return std::exchange(failureHandler(), std::move(handler)); }

Thread::Thread(Scheduler& scheduler, int number, std::function<void()> procedure, std::size_t stackSize)
    : scheduler_(scheduler), number_(number), procedure_(std::move(procedure)), fiber_(stackSize, [this] { body(); }) {}

ThreadContext& Thread::context() {
  if (!context_) qFatal("program thread %d has no context before its set-up or after its teardown", number_);
  return *context_;
}

void Thread::post(std::unique_ptr<ThreadEvent> event) {
  queue_.push_back(std::move(event));
  if (wait_ == Wait::Event) scheduler_.wake();
}

std::unique_ptr<ThreadEvent> Thread::waitEvent() {
  requireRunning("waitEvent");
  for (;;) {
    // Threads started in the handler just finished run before the next event is taken.
    bool startedFirst = startedSinceWait_;
    while (queue_.empty() || startedFirst) {
      startedFirst = false;
      if (!suspend(Wait::Event)) return nullptr;
    }
    std::unique_ptr<ThreadEvent> event = std::move(queue_.front());
    queue_.pop_front();
    auto* posted = dynamic_cast<CallEvent*>(event.get());
    if (!posted) return event;
    posted->call();
  }
}

bool Thread::runnable(std::uint64_t round) const {
  if (ending_) return true;
  switch (wait_) {
    case Wait::None: return true;  // not yet run: every suspended thread waits for something
    case Wait::Event: return !queue_.empty();
    case Wait::Condition: {
      if (!context_) return (*ready_)();  // a wait within the set-up itself
      ThreadContext::Scope own(*context_);
      return (*ready_)();
    }
    case Wait::Yield: return round > yieldedInRound_;
  }
  return false;
}

void Thread::resume() {
  ThreadContext::setCurrent(context_.get());
  fiber_.resume();
}

bool Thread::suspendUntil(const std::function<bool()>& ready) {
  ready_ = &ready;
  const bool kept = suspend(Wait::Condition);
  ready_ = nullptr;
  return kept;
}

bool Thread::yield(std::uint64_t round) {
  yieldedInRound_ = round;
  scheduler_.wake();
  return suspend(Wait::Yield);
}

bool Thread::suspend(Wait wait) {
  // A thread being ended that waits while its stack unwinds (in a destructor) goes on
  // at once: no other thread runs until it has unwound, so that the windows it shows
  // inside another thread's window go before that window does.
  if (ending_ && std::uncaught_exceptions() > 0) return false;
  startedSinceWait_ = false;
  wait_ = wait;
  fiber_.suspend();
  wait_ = Wait::None;
  if (!ending_) return true;
  // A destructor that waits while the stack unwinds cannot be thrown out of.
  if (std::uncaught_exceptions() > 0) return false;
  throw ThreadEnded{};
}

void Thread::body() {
  if (ending_) return;  // ended before it first ran: no set-up, no procedure
  std::exception_ptr failure;
  try {
    context_ = std::make_unique<ThreadContext>();
    ThreadContext::setCurrent(context_.get());
    procedure_();
  } catch (const ThreadEnded&) {
  } catch (...) {
    failure = std::current_exception();
    if (const FailureHandler handler = failureHandler()) {
      try {
        handler();
        failure = nullptr;
      } catch (const ThreadEnded&) {
        failure = nullptr;
      } catch (...) {
      }
    }
  }
  procedure_ = nullptr;
  context_.reset();
  if (failure) std::rethrow_exception(failure);
}

void Thread::requireRunning(const char* operation) const {
  if (scheduler_.running() != this)
    qFatal("threads: %s of thread %d called from outside that thread", operation, number_);
}

}  // namespace threads
