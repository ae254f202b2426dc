#pragma once
// The per-thread values of a program thread: its error reporter, request and response
// values, and the per-thread data of the layers above the platform (record buffers,
// file managers). The current thread's context is one pointer, switched by the
// scheduler; nothing here uses C++ thread_local.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "platform/services/error_class.h"
#include "platform/threads/request.h"

namespace threads {

// Per-thread data that a layer above the platform adds to every thread.
class ThreadExtension {
 public:
  virtual ~ThreadExtension() = default;
};
using ThreadExtensionFactory = std::function<std::unique_ptr<ThreadExtension>()>;
// Installs the factory that every thread set-up calls (once per process; tests put the
// previous one back). Returns the factory installed before.
ThreadExtensionFactory setThreadExtensionFactory(ThreadExtensionFactory factory);

class ThreadContext {
 public:
  // Per-thread set-up: the error reporter, request and response not set, then the
  // extension (the program's dictionary and record buffers). The extension is built
  // and destroyed with this context current, so it may reach GlobalErrors through
  // current().
  ThreadContext();
  // Teardown in reverse: the extension first, then the error reporter.
  ~ThreadContext();
  ThreadContext(const ThreadContext&) = delete;
  ThreadContext& operator=(const ThreadContext&) = delete;

  services::ErrorClass GlobalErrors;
  ProcedureRequest GlobalRequest = ProcedureRequest::None;
  ProcedureResponse GlobalResponse = ProcedureResponse::None;
  std::int32_t VCRRequest = 0;

  ThreadExtension* extension() const { return extension_.get(); }

  // Per-thread state of a platform service: one object of each type, built (value-
  // initialised) on its first use on this thread and destroyed with the context. The
  // update forms keep their history copies here.
  template <typename T>
  T& state() {
    std::unique_ptr<StateHolder>& slot = states_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<Held<T>>();
    return static_cast<Held<T>&>(*slot).value;
  }

  // The context of the thread that runs now; outside any program thread (before the
  // program's main thread runs, in tests without one) a process-wide context.
  static ThreadContext& current();
  static void setCurrent(ThreadContext* context);

  // Makes a context current for a scope and restores the previous one after it.
  class Scope {
   public:
    explicit Scope(ThreadContext& context);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ThreadContext* previous_;
  };

 private:
  struct StateHolder {
    virtual ~StateHolder() = default;
  };
  template <typename T>
  struct Held final : StateHolder {
    T value{};
  };

  std::map<std::type_index, std::unique_ptr<StateHolder>> states_;
  std::unique_ptr<ThreadExtension> extension_;
};

}  // namespace threads
