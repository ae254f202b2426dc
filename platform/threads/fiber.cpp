#include "platform/threads/fiber.h"

#include <boost/context/preallocated.hpp>
#include <boost/context/protected_fixedsize_stack.hpp>

#include <cxxabi.h>

#include <algorithm>
#include <utility>

#if defined(KESTROW_ASAN)
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif

namespace threads {

// A fiber runs whole window procedures: building widgets, laying out text with
// fontconfig and HarfBuzz, painting, report passes, PDF output. Measured on a fiber,
// building, showing and painting a window with a table (the font database loading the
// first time) reaches about 80 KiB of stack, writing a PDF page about 35 KiB; the
// 25000 bytes the program asks for would overflow at once. 1 MiB leaves a dozen times
// the measured depth for the program's own deeper calls; the sanitizer build inflates
// our frames with red zones and gets four times as much. The stack is reserved address
// space: only the pages actually touched take memory.
#if defined(KESTROW_ASAN)
const std::size_t Fiber::minimumStack = 4 * 1024 * 1024;
#else
const std::size_t Fiber::minimumStack = 1024 * 1024;
#endif

namespace {

// Tells the address sanitizer about each switch of stacks, so that it checks every
// access against the stack it really is on. No-ops in other builds.
#if defined(KESTROW_ASAN)
void startSwitch(void** fakeStack, const void* bottom, std::size_t size) {
  __sanitizer_start_switch_fiber(fakeStack, bottom, size);
}
void finishSwitch(void* fakeStack, const void** bottom, std::size_t* size) {
  __sanitizer_finish_switch_fiber(fakeStack, bottom, size);
}
#else
void startSwitch(void**, const void*, std::size_t) {}
void finishSwitch(void*, const void**, std::size_t*) {}
#endif

// The resumer's stack (Qt's), learnt at every switch into a fiber.
const void* resumerBottom = nullptr;
std::size_t resumerSize = 0;

// A stack with a guard page below it. Frames left on a fiber's stack when it ends
// keep their sanitizer red zones, so the sanitizer build clears them before the pages
// go back to the system and are mapped again for something else.
class ThreadStack {
 public:
  explicit ThreadStack(std::size_t size) : pages_(size) {}
  boost::context::stack_context allocate() { return pages_.allocate(); }
  void deallocate(boost::context::stack_context& stack) noexcept {
#if defined(KESTROW_ASAN)
    ASAN_UNPOISON_MEMORY_REGION(static_cast<char*>(stack.sp) - stack.size, stack.size);
#endif
    pages_.deallocate(stack);
  }

 private:
  boost::context::protected_fixedsize_stack pages_;
};

}  // namespace

Fiber::Fiber(std::size_t stackSize, std::function<void()> body) : body_(std::move(body)) {
  ThreadStack stack(std::max(stackSize, minimumStack));
  boost::context::stack_context pages = stack.allocate();
  stackBottom_ = static_cast<char*>(pages.sp) - pages.size;
  stackSize_ = pages.size;
  fiber_ = boost::context::fiber(std::allocator_arg, boost::context::preallocated(pages.sp, pages.size, pages), stack,
                                 [this](boost::context::fiber&& caller) {
                                   caller_ = std::move(caller);
                                   finishSwitch(nullptr, &resumerBottom, &resumerSize);
                                   try {
                                     body_();
                                   } catch (const boost::context::detail::forced_unwind&) {
                                     throw;
                                   } catch (...) {
                                     error_ = std::current_exception();
                                   }
                                   body_ = nullptr;
                                   finished_ = true;
                                   // The last switch: the sanitizer drops this fiber's fake stack.
                                   startSwitch(nullptr, resumerBottom, resumerSize);
                                   return std::move(caller_);
                                 });
}

// The C++ runtime keeps the exceptions being handled (for `throw;`) and the count of
// those in flight (std::uncaught_exceptions) per OS thread. A fiber that waits inside a
// catch block, or in a destructor while its stack unwinds, must not see another
// fiber's, so the state is swapped with the stacks. The layout is the Itanium C++
// ABI's, shared by libstdc++ and libc++abi.
Fiber::ExceptionState& Fiber::liveExceptionState() {
  return *reinterpret_cast<ExceptionState*>(abi::__cxa_get_globals());
}

void Fiber::resume() {
  ExceptionState& live = liveExceptionState();
  const ExceptionState resumers = std::exchange(live, exceptions_);
  void* resumerFakeStack = nullptr;
  startSwitch(&resumerFakeStack, stackBottom_, stackSize_);
  fiber_ = std::move(fiber_).resume();
  finishSwitch(resumerFakeStack, nullptr, nullptr);
  exceptions_ = std::exchange(live, resumers);
  if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

void Fiber::suspend() {
  startSwitch(&fakeStack_, resumerBottom, resumerSize);
  caller_ = std::move(caller_).resume();
  finishSwitch(fakeStack_, &resumerBottom, &resumerSize);
}

}  // namespace threads
