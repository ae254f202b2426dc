#include "platform/threads/scheduler.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>

#include <algorithm>
#include <limits>
#include <new>
#include <utility>

namespace threads {

namespace {

Scheduler* activeScheduler = nullptr;
// Thread numbers are never reused in the process, across runMain calls too.
int nextNumber = 1;

QEvent::Type wakeEvent() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

QEvent::Type idleEvent() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

}  // namespace

Scheduler* Scheduler::active() { return activeScheduler; }

Scheduler::Scheduler(std::function<void()> mainBody) {
  activeScheduler = this;
  main_ = find(start(std::move(mainBody), 0));
  if (!main_) qFatal("threads::runMain: no stack for the main program thread");
  QCoreApplication::instance()->installEventFilter(this);
}

Scheduler::~Scheduler() {
  QCoreApplication::instance()->removeEventFilter(this);
  activeScheduler = nullptr;
}

std::exception_ptr Scheduler::run() {
  QEventLoop loop;
  loop_ = &loop;
  wake();
  // Qt may quit every loop on its own (the last window closed); the threads decide.
  while (!threads_.empty()) loop.exec();
  loop_ = nullptr;
  ThreadContext::setCurrent(nullptr);
  return std::exchange(failure_, nullptr);
}

int Scheduler::start(std::function<void()> procedure, std::size_t stackSize) {
  std::unique_ptr<Thread> thread;
  try {
    thread = std::make_unique<Thread>(*this, nextNumber, std::move(procedure), stackSize);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  const int number = nextNumber++;
  if (ending_) thread->end();
  // A thread runs only from the scheduler, so it cannot run before its starter
  // suspends or ends; one started from a Qt handler runs when Qt's loop next runs
  // the threads.
  if (running_)
    running_->noteStarted();
  else
    wake();
  threads_.push_back(std::move(thread));
  return number;
}

Thread* Scheduler::find(int number) const {
  for (const auto& thread : threads_)
    if (thread->number() == number) return thread.get();
  return nullptr;
}

void Scheduler::wake() {
  if (wakePosted_) return;
  wakePosted_ = true;
  QCoreApplication::postEvent(this, new QEvent(wakeEvent()));
}

void Scheduler::whenIdle(std::function<void()> call) {
  idleCalls_.push_back(std::move(call));
  lookForIdle();
}

// Posted behind everything else: Qt delivers it once it has handled what the threads
// posted (a window's paint among them).
void Scheduler::lookForIdle() {
  if (idleLookPosted_) return;
  idleLookPosted_ = true;
  QCoreApplication::postEvent(this, new QEvent(idleEvent()), std::numeric_limits<int>::min());
}

void Scheduler::runIdleCalls() {
  idleLookPosted_ = false;
  const bool busy = inRound_ || std::any_of(threads_.begin(), threads_.end(),
                                            [this](const auto& thread) { return thread->runnable(round_ + 1); });
  if (busy) {
    wake();
    lookForIdle();
    return;
  }
  for (auto& call : std::exchange(idleCalls_, {})) call();
}

bool Scheduler::event(QEvent* event) {
  if (event->type() == idleEvent()) {
    runIdleCalls();
    return true;
  }
  if (event->type() != wakeEvent()) return QObject::event(event);
  wakePosted_ = false;
  // Delivered inside a fiber (something ran Qt's loop there): try again from Qt's own.
  if (inRound_)
    wake();
  else
    runThreads();
  return true;
}

bool Scheduler::eventFilter(QObject*, QEvent* event) {
  // Any Qt event may be what a modal wait waits for.
  if (event->type() != wakeEvent() && anyWaitsForCondition()) wake();
  return false;
}

bool Scheduler::anyWaitsForCondition() const {
  for (const auto& thread : threads_)
    if (thread->waitsForCondition()) return true;
  return false;
}

bool Scheduler::settled() const {
  if (running_) return false;
  for (const auto& thread : threads_)
    if (thread->hasWork(round_)) return false;
  return true;
}

// One round: resumes every thread that can go on, again and again, until none can.
// Threads started during the round are appended and so run in the same pass as their
// starter, right after it has suspended. Threads being ended go newest first: the
// windows a later thread shows inside an earlier one's (the frame's child windows) go
// before the window they stand in.
void Scheduler::runThreads() {
  ++round_;
  inRound_ = true;
  for (bool progress = true; progress;) {
    progress = false;
    for (std::size_t k = 0; k < threads_.size();) {
      const std::size_t i = ending_ ? threads_.size() - 1 - k : k;
      Thread& thread = *threads_[i];
      if (!thread.runnable(round_)) {
        ++k;
        continue;
      }
      progress = true;
      resume(thread);
      if (!thread.finished()) {
        ++k;
        continue;
      }
      if (&thread == main_) {
        main_ = nullptr;
        endAll();
      }
      threads_.erase(threads_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  inRound_ = false;
  if (threads_.empty() && loop_) loop_->exit();
}

void Scheduler::resume(Thread& thread) {
  running_ = &thread;
  try {
    thread.resume();
  } catch (...) {
    if (!failure_) failure_ = std::current_exception();
    endAll();
  }
  running_ = nullptr;
  // Qt's handlers run as the main program thread.
  ThreadContext::setCurrent(main_ ? main_->contextIfBuilt() : nullptr);
}

void Scheduler::end(std::exception_ptr failure) {
  if (!failure_) failure_ = std::move(failure);
  endAll();
  wake();
}

void Scheduler::endAll() {
  ending_ = true;
  for (const auto& thread : threads_) thread->end();
}

// The public face.

int start(std::function<void()> procedure, std::size_t stackSize) {
  Scheduler* scheduler = Scheduler::active();
  return scheduler ? scheduler->start(std::move(procedure), stackSize) : 0;
}

ProgramThread& currentThread() {
  Scheduler* scheduler = Scheduler::active();
  if (!scheduler) qFatal("threads::currentThread: no program thread runs outside runMain");
  if (Thread* running = scheduler->running()) return *running;
  if (Thread* main = scheduler->mainThread()) return *main;
  qFatal("threads::currentThread: the main program thread has ended");
}

ProgramThread* findThread(int number) {
  Scheduler* scheduler = Scheduler::active();
  return scheduler ? scheduler->find(number) : nullptr;
}

void waitUntil(const std::function<bool()>& ready) {
  if (ready()) return;
  Scheduler* scheduler = Scheduler::active();
  Thread* thread = scheduler ? scheduler->running() : nullptr;
  if (!thread) qFatal("threads::waitUntil: only a program thread can wait, not Qt's own stack");
  // Resumed only once `ready` holds, or when runMain ends the thread.
  thread->suspendUntil(ready);
}

bool settled() {
  const Scheduler* scheduler = Scheduler::active();
  return !scheduler || scheduler->settled();
}

int runningThreadNumber() {
  Scheduler* scheduler = Scheduler::active();
  Thread* running = scheduler ? scheduler->running() : nullptr;
  return running ? running->number() : 0;
}

int mainThreadNumber() {
  Scheduler* scheduler = Scheduler::active();
  Thread* main = scheduler ? scheduler->mainThread() : nullptr;
  return main ? main->number() : 0;
}

bool postCall(int number, std::function<void()> call) {
  ProgramThread* thread = findThread(number);
  if (!thread) return false;
  thread->post(std::make_unique<CallEvent>(std::move(call)));
  return true;
}

void whenIdle(std::function<void()> call) {
  if (Scheduler* scheduler = Scheduler::active())
    scheduler->whenIdle(std::move(call));
  else
    call();
}

void yieldOnce() {
  Scheduler* scheduler = Scheduler::active();
  if (Thread* thread = scheduler ? scheduler->running() : nullptr) thread->yield(scheduler->round());
}

void endRun(std::exception_ptr failure) {
  if (Scheduler* scheduler = Scheduler::active()) scheduler->end(std::move(failure));
}

void runMain(std::function<void()> body) {
  if (!QCoreApplication::instance()) qFatal("threads::runMain: needs a QCoreApplication");
  if (Scheduler::active()) qFatal("threads::runMain: already running");
  std::exception_ptr failure;
  {
    Scheduler scheduler(std::move(body));
    failure = scheduler.run();
  }
  // Objects deleted later by the threads go now, not in some later run.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (failure) std::rethrow_exception(failure);
}

}  // namespace threads
