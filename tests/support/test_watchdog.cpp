#include "tests/support/test_watchdog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/threads/program_thread.h"
#include "platform/ui/window.h"

namespace testing_support {

namespace {

// What is open now: every shown top-level window by its title (a message box with its
// text), and every window of the program shown inside another (the frame's children).
std::string openWindows() {
  QStringList names;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    QString name = w->windowTitle();
    if (const auto* box = qobject_cast<const QMessageBox*>(w)) name += QStringLiteral(": ") + box->text();
    names << QLatin1Char('"') + name.simplified() + QLatin1Char('"');
  }
  for (const ui::Window* w : ui::Window::all())
    if (w->isOpen() && !w->host()->isWindow())
      names << QLatin1Char('"') + w->host()->windowTitle().simplified() + QLatin1Char('"');
  return names.isEmpty() ? std::string("no window open") : "open: " + names.join(QStringLiteral(", ")).toStdString();
}

// Ends the run of a test that has failed once the grace has passed and the run still
// goes on: whatever the test waits for after its failure will not come.
class FailedRunEnder final : public ::testing::EmptyTestEventListener {
 public:
  FailedRunEnder() : timer_(new QTimer(QCoreApplication::instance())) {
    timer_->setSingleShot(true);
    QObject::connect(timer_, &QTimer::timeout, [this] { endIfStillRunning(); });
  }

  void OnTestPartResult(const ::testing::TestPartResult& result) override {
    // A failure on a thread of its own cannot touch the timer; its test fails when it
    // ends all the same.
    if (!result.failed() || QThread::currentThread() != QCoreApplication::instance()->thread()) return;
    const int run = threads::mainThreadNumber();
    if (run == 0 || (timer_->isActive() && run == run_)) return;
    run_ = run;
    timer_->start(kFailedRunGrace);
  }
  void OnTestEnd(const ::testing::TestInfo&) override { timer_->stop(); }

 private:
  void endIfStillRunning() const {
    if (threads::mainThreadNumber() != run_) return;  // that run has ended of itself
    threads::endRun(std::make_exception_ptr(std::runtime_error(
        "the test failed, and " + std::to_string(kFailedRunGrace.count()) + " ms later the program still ran, " +
        openWindows() + ": every program thread was ended, closing its windows")));
  }

  QTimer* timer_;  // the application's: it goes with it
  int run_ = 0;    // the run it ends: the number of its main program thread
};

// Ends the test program when a test runs longer than the limit, naming the test.
class TimeLimit final : public ::testing::EmptyTestEventListener {
 public:
  explicit TimeLimit(std::chrono::seconds limit) : limit_(limit), watcher_([this] { watch(); }) {}
  ~TimeLimit() override {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    watcher_.join();
  }
  TimeLimit(const TimeLimit&) = delete;
  TimeLimit& operator=(const TimeLimit&) = delete;

  void OnTestStart(const ::testing::TestInfo& test) override {
    const std::lock_guard lock(mutex_);
    test_ = std::string(test.test_suite_name()) + '.' + test.name();
    deadline_ = Clock::now() + limit_;
    changed_.notify_all();
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    const std::lock_guard lock(mutex_);
    deadline_.reset();
    changed_.notify_all();
  }

 private:
  using Clock = std::chrono::steady_clock;

  void watch() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
      if (!deadline_) {
        changed_.wait(lock);
      } else if (Clock::now() < *deadline_) {
        changed_.wait_until(lock, *deadline_);
      } else {
        std::fflush(stdout);
        std::fprintf(stderr,
                     "\n[  HUNG    ] %s still runs after %lld s (KESTROW_TEST_LIMIT): the test program ends here\n",
                     test_.c_str(), static_cast<long long>(limit_.count()));
        std::fflush(stderr);
        std::abort();
      }
    }
  }

  const std::chrono::seconds limit_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string test_;
  std::optional<Clock::time_point> deadline_;
  bool stopping_ = false;
  std::thread watcher_;  // last: it starts once the rest is there
};

// KESTROW_TEST_LIMIT in seconds, 120 when not set; 0 turns the limit off (for a debugger).
std::chrono::seconds timeLimit() {
  const char* set = std::getenv("KESTROW_TEST_LIMIT");
  return std::chrono::seconds(set && *set ? std::atoll(set) : 120);
}

}  // namespace

void installTestWatchdog() {
  ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
  listeners.Append(new FailedRunEnder);
  if (const std::chrono::seconds limit = timeLimit(); limit.count() > 0) listeners.Append(new TimeLimit(limit));
}

}  // namespace testing_support
