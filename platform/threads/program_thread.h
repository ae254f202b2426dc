#pragma once
// Program threads. Each top-level window runs on a program thread of its own, with its
// own per-thread values and event queue. Qt allows widgets on one OS thread only, so a
// program thread is a fiber on the GUI thread: it runs until it waits for an event and
// then yields to the scheduler, which runs inside Qt's own event loop.
//
// A started procedure first runs when its starter next waits for an event (or ends),
// so whatever the starter writes in the same handler is in place when it begins.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "platform/threads/thread_context.h"

namespace threads {

// Something posted to a program thread's queue; the window platform derives its events
// from it.
class ThreadEvent {
 public:
  virtual ~ThreadEvent() = default;
};

class ProgramThread;

// Starts `procedure` on a new program thread with at least `stackSize` bytes of stack
// (more when Qt needs it). Returns the new thread's number (never 0, never reused in
// the process), or 0 when no thread could be created (no stack, or no runMain running).
// Returns before any part of the procedure has run; the procedure runs between the
// thread's per-thread set-up and teardown, once the starter next suspends in a wait
// (waitEvent, waitUntil, yieldOnce) or ends. A start made from a Qt handler on Qt's own
// stack runs when Qt's event loop next runs the scheduler.
int start(std::function<void()> procedure, std::size_t stackSize);

// The program thread that runs now; on Qt's own stack (a Qt handler) the main program
// thread. Only while runMain runs.
ProgramThread& currentThread();
// A thread of the running runMain by number, or nullptr when it has ended.
ProgramThread* findThread(int number);

class ProgramThread {
 public:
  virtual ~ProgramThread() = default;
  virtual int number() const = 0;
  // The thread's per-thread values, from its set-up (when it first runs) to its teardown.
  virtual ThreadContext& context() = 0;

  // Queues an event for this thread; safe from any program thread and from Qt
  // handlers. Wakes the thread if it waits.
  virtual void post(std::unique_ptr<ThreadEvent> event) = 0;
  // Takes the next event, waiting (yielding to other threads and to Qt) while the
  // queue is empty; threads this one has started run first. Must be called by the
  // thread itself.
  virtual std::unique_ptr<ThreadEvent> waitEvent() = 0;
  // True when an event is queued.
  virtual bool hasEvent() const = 0;
};

// Yields the calling program thread until `ready` returns true: the modal wait of a
// message box, a date picker or a preview. Other threads and Qt keep running. `ready`
// is checked again after every Qt event and every post, on Qt's stack with the waiting
// thread's context current, so it must only look, and not throw. Returns at once when
// `ready` already holds. Must be called on a program thread (not from a Qt handler).
void waitUntil(const std::function<bool()>& ready);

// Runs `body` as the main program thread (a fiber too) inside Qt's event loop, and
// returns when it has returned and its thread has been torn down. Threads started from
// it that still run are then ended, the newest first: each is resumed once more and its
// wait throws a private exception (not a std::exception), so its stack unwinds, its
// destructors run and its teardown follows; a thread that never ran is dropped without
// running. A wait
// made by a destructor during that unwinding returns at once (waitEvent with nullptr).
// An exception that leaves any thread's procedure ends the run the same way and is
// rethrown here. Needs a QCoreApplication; not re-entrant while it runs, but may run
// again after it returned (the tests run it once per test).
void runMain(std::function<void()> body);

// Ends the running runMain before its main body has returned, as an exception that
// leaves a thread's procedure ends it, whatever failure handler is installed: every
// thread's wait throws, so its stack unwinds and its teardown follows, and runMain then
// throws `failure`. For a watchdog that must not wait for windows nobody will close any
// more. May be called from Qt's stack or from a program thread, which goes on until its
// next wait. Outside runMain, nothing happens.
void endRun(std::exception_ptr failure);

// Whether every program thread has handled what it was given: none runs now or is yet
// to run for the first time, none has events queued, none waits for a condition that
// now holds. A thread that yields between steps of its work counts as settled, since Qt
// runs between its steps. Outside runMain, true.
bool settled();

// Lets other threads and Qt run once, then returns (used while a data file is locked
// by another program thread). On Qt's stack or outside runMain nothing else can run,
// and it returns at once.
void yieldOnce();

// The number of the program thread whose code runs now; 0 on Qt's own stack (a Qt
// handler) and outside runMain. Only a program thread can wait (waitUntil).
int runningThreadNumber();
// The number of the main program thread; 0 when none runs.
int mainThreadNumber();

// Runs `call` on program thread `number` the next time that thread waits for an event,
// before it takes the event: how Qt's own stack or an OS thread of its own hands work
// to a program thread (a message box needs one). The call may wait like the thread's
// own code. False when no such thread runs; a call still queued when the thread ends
// is dropped.
bool postCall(int number, std::function<void()> call);

// Runs `call` on Qt's stack once no program thread can go on and Qt has handled the
// events posted until then, so that the windows show what the threads made of their
// input (used to start background work after a window has shown what it read).
// Outside runMain it runs at once.
void whenIdle(std::function<void()> call);

// What becomes of an exception that leaves a thread's procedure. With a handler, the
// handler runs on that thread, inside the catch block (std::current_exception() is the
// exception), and the thread then ends as if the procedure had returned; the run goes
// on. Without one (the default), the run ends as runMain says. Returns the handler
// installed before.
using FailureHandler = std::function<void()>;
FailureHandler setFailureHandler(FailureHandler handler);

}  // namespace threads
