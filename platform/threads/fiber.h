#pragma once
// A fiber: a function that runs on a stack of its own and switches to and from the
// stack of whoever resumes it (the scheduler, on Qt's stack). Internal to the thread
// platform; program code uses program_thread.h.

#include <boost/context/fiber.hpp>

#include <cstddef>
#include <exception>
#include <functional>

namespace threads {

class Fiber {
 public:
  // Qt widget code needs far more than the 25000 bytes the program asks for; see the
  // definition for the figure.
  static const std::size_t minimumStack;

  // Allocates a stack of at least `stackSize` bytes (never less than minimumStack),
  // with a guard page below it; throws std::bad_alloc when it cannot. `body` first runs
  // at the first resume.
  Fiber(std::size_t stackSize, std::function<void()> body);
  // A fiber must have finished before it is destroyed (the scheduler sees to that).
  ~Fiber() = default;
  Fiber(const Fiber&) = delete;
  Fiber& operator=(const Fiber&) = delete;

  // Called on the resumer's stack: runs the fiber until it suspends or its body
  // returns. An exception that left the body is rethrown here. When the body has
  // returned, the stack is already freed.
  void resume();
  // Called on the fiber: switches back to the resumer until the next resume.
  void suspend();
  bool finished() const { return finished_; }

 private:
  boost::context::fiber fiber_;   // the suspended fiber; empty while it runs and at the end
  boost::context::fiber caller_;  // the resumer, held while the fiber runs
  std::function<void()> body_;
  std::exception_ptr error_;
  bool finished_ = false;
  // The C++ runtime's exception state (in the Itanium ABI's layout), kept per fiber.
  struct ExceptionState {
    void* caught = nullptr;
    unsigned int uncaught = 0;
  };
  static ExceptionState& liveExceptionState();
  ExceptionState exceptions_;  // this fiber's while it is suspended
  // For the address sanitizer: this fiber's stack and its fake stack while suspended.
  const void* stackBottom_ = nullptr;
  std::size_t stackSize_ = 0;
  void* fakeStack_ = nullptr;
};

}  // namespace threads
