#pragma once
// The scheduler behind program_thread.h: the program threads of one runMain and the
// loop that resumes them from Qt's event loop. Internal to the thread platform.

#include <QObject>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/threads/fiber.h"
#include "platform/threads/program_thread.h"

class QEvent;
class QEventLoop;

namespace threads {

class Scheduler;

// A call handed to a program thread (postCall); its wait for events runs it.
struct CallEvent final : ThreadEvent {
  explicit CallEvent(std::function<void()> c) : call(std::move(c)) {}
  std::function<void()> call;
};

// A program thread: its fiber, its event queue, its context, and what it waits for.
class Thread final : public ProgramThread {
 public:
  Thread(Scheduler& scheduler, int number, std::function<void()> procedure, std::size_t stackSize);

  int number() const override { return number_; }
  ThreadContext& context() override;
  void post(std::unique_ptr<ThreadEvent> event) override;
  std::unique_ptr<ThreadEvent> waitEvent() override;
  bool hasEvent() const override { return !queue_.empty(); }

  // The scheduler's side. `round` counts the scheduler's runs from Qt's loop.
  bool runnable(std::uint64_t round) const;
  // Runnable for some other reason than its own yield: it has not run yet, or what it
  // waits for has come.
  bool hasWork(std::uint64_t round) const { return wait_ != Wait::Yield && runnable(round); }
  void resume();
  bool finished() const { return fiber_.finished(); }
  bool waitsForCondition() const { return wait_ == Wait::Condition; }
  ThreadContext* contextIfBuilt() const { return context_.get(); }
  // This thread has started another, which runs once this one suspends or ends.
  void noteStarted() { startedSinceWait_ = true; }
  // Ends the thread: its next resume throws out of its wait (or skips the procedure).
  void end() { ending_ = true; }

  // The thread's own side, called on its fiber. Each returns false when the thread is
  // being ended while its stack already unwinds, so the wait cannot be kept.
  bool suspendUntil(const std::function<bool()>& ready);
  bool yield(std::uint64_t round);

 private:
  enum class Wait { None, Event, Condition, Yield };

  void body();
  bool suspend(Wait wait);
  void requireRunning(const char* operation) const;

  Scheduler& scheduler_;
  const int number_;
  std::function<void()> procedure_;
  std::unique_ptr<ThreadContext> context_;
  std::deque<std::unique_ptr<ThreadEvent>> queue_;
  bool startedSinceWait_ = false;
  bool ending_ = false;
  Wait wait_ = Wait::None;
  const std::function<bool()>* ready_ = nullptr;
  std::uint64_t yieldedInRound_ = 0;
  Fiber fiber_;
};

// Runs the threads of one runMain. It is a QObject only to receive its own posted
// "run the threads" event and to watch every Qt event as an application event filter.
class Scheduler final : public QObject {
 public:
  // The scheduler of the runMain that runs now, or null.
  static Scheduler* active();

  explicit Scheduler(std::function<void()> mainBody);
  ~Scheduler() override;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Runs Qt's event loop until every thread has ended; returns the first exception
  // that left a thread's procedure, if any.
  std::exception_ptr run();

  int start(std::function<void()> procedure, std::size_t stackSize);
  Thread* find(int number) const;
  // The thread whose fiber runs now; null on Qt's stack.
  Thread* running() const { return running_; }
  // The main program thread while it has not ended.
  Thread* mainThread() const { return main_; }
  std::uint64_t round() const { return round_; }
  // No thread runs now and none has work to do (threads::settled).
  bool settled() const;
  // Makes Qt's loop run the threads soon (once, however often it is asked).
  void wake();
  void whenIdle(std::function<void()> call);
  // Ends every thread, and the run with `failure` (threads::endRun).
  void end(std::exception_ptr failure);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void runThreads();
  void resume(Thread& thread);
  void endAll();
  bool anyWaitsForCondition() const;
  // Asks Qt, behind every event posted so far, whether the threads are idle.
  void lookForIdle();
  void runIdleCalls();

  std::vector<std::unique_ptr<Thread>> threads_;  // in start order, the main one first
  Thread* main_ = nullptr;
  Thread* running_ = nullptr;
  QEventLoop* loop_ = nullptr;
  std::exception_ptr failure_;
  std::uint64_t round_ = 0;
  bool wakePosted_ = false;
  std::vector<std::function<void()>> idleCalls_;
  bool idleLookPosted_ = false;
  bool inRound_ = false;
  bool ending_ = false;
};

}  // namespace threads
