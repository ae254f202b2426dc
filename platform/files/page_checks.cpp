#include "platform/files/page_checks.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/files/damaged_files.h"
#include "platform/files/engine_vfs.h"
#include "platform/services/ini_class.h"

namespace files {

namespace {

// What proves a file unchanged: the same file (device and inode), its size, its
// modification time and the engine's file change counter, which every committed write
// of any station raises.
struct Fingerprint {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modified = 0;  // nanoseconds
  std::uint32_t changes = 0;

  friend bool operator==(const Fingerprint&, const Fingerprint&) = default;

  std::string text() const {
    std::ostringstream out;
    out << device << ' ' << inode << ' ' << size << ' ' << modified << ' ' << changes;
    return out.str();
  }
  static std::optional<Fingerprint> parse(const std::string& text) {
    Fingerprint f;
    std::istringstream in(text);
    if (!(in >> f.device >> f.inode >> f.size >> f.modified >> f.changes)) return std::nullopt;
    return f;
  }
};

// How the file looks now: its identity, size and time from the system (by its path:
// no handle of it is opened and closed), and its change counter.
std::optional<Fingerprint> fingerprintOf(const std::string& path, std::optional<std::uint32_t> changes) {
  struct stat st {};
  if (!changes || ::stat(path.c_str(), &st) != 0) return std::nullopt;
  return Fingerprint{std::uint64_t(st.st_dev), std::uint64_t(st.st_ino), std::int64_t(st.st_size),
                     std::int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec, *changes};
}

sqlite3_file* handleOf(sqlite3* db, const char* schema) {
  sqlite3_file* file = nullptr;
  return sqlite3_file_control(db, schema, SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK && file && file->pMethods
             ? file
             : nullptr;
}

// The checks that passed on this station, by file, in the profile directory.
constexpr const char* kPassedFile = "PageChecks.INI";
constexpr const char* kPassedSection = "Passed";

std::optional<Fingerprint> passedAs(const std::string& path) {
  services::INIClass record;
  record.Init(kPassedFile);
  const std::optional<std::string> value = record.TryFetch(kPassedSection, path);
  return value ? Fingerprint::parse(*value) : std::nullopt;
}

void notePassed(const std::string& path, const Fingerprint& f) {
  services::INIClass record;
  record.Init(kPassedFile);
  record.Update(kPassedSection, path, f.text());
}

// Reads the file into the system's cache in long sequential steps first, so that the
// check, which visits the pages in the order of their trees, finds them in memory
// instead of seeking across the disk for each one: on a cold disk many times faster.
void readAhead(sqlite3_file* file, const std::atomic<bool>& stop) {
  constexpr sqlite3_int64 kStep = 1 << 20;
  sqlite3_int64 size = 0;
  if (file->pMethods->xFileSize(file, &size) != SQLITE_OK) return;
  std::vector<char> buffer(std::size_t(std::min(kStep, size)));
  for (sqlite3_int64 at = 0; at < size && !stop; at += kStep)
    if (file->pMethods->xRead(file, buffer.data(), int(std::min(kStep, size - at)), at) != SQLITE_OK) return;
}

// The engine's first finding, without the name it gives the database: "Page 237: …".
FileError damageFound(const std::vector<std::string>& report) {
  std::string finding = report.empty() ? "damaged" : report.front();
  if (finding.starts_with("*** in database")) finding.erase(0, finding.find('\n') + 1);
  std::replace(finding.begin(), finding.end(), '\n', ' ');
  return FileError::engine(SQLITE_CORRUPT, finding);
}

// One check on its OS thread. The worker writes the result, then sets `finished`.
struct Job {
  explicit Job(std::string p) : path(std::move(p)) {}
  const std::string path;
  std::atomic<bool> finished{false};
  std::atomic<bool> stop{false};
  std::mutex lock;  // guards db, which interrupt() reaches from the GUI thread
  sqlite3* db = nullptr;
  FileError finding;                    // the damage found, or why no check was made
  std::optional<Fingerprint> passedAs;  // passed, the file unchanged while it was read
  std::thread worker;

  // Everything is read through the check's own connection: the program never opens
  // and closes a data file itself (page_checks.h).
  void run() {
    sqlite3* opened = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, engineVfs());
    {
      const std::lock_guard<std::mutex> hold(lock);
      db = opened;
      if (stop && db) sqlite3_interrupt(db);
    }
    const auto look = [&] {
      return rc == SQLITE_OK ? fingerprintOf(path, changeCounterOf(opened, "main")) : std::nullopt;
    };
    const std::optional<Fingerprint> before = look();
    if (sqlite3_file* file = rc == SQLITE_OK ? handleOf(opened, "main") : nullptr) readAhead(file, stop);
    finding = check(rc, opened);
    const std::optional<Fingerprint> after = look();
    {
      const std::lock_guard<std::mutex> hold(lock);
      db = nullptr;
    }
    sqlite3_close_v2(opened);
    if (!finding && before && before == after) passedAs = after;
    finished = true;
  }

  FileError check(int rc, sqlite3* opened) {
    std::vector<std::string> report;
    if (rc == SQLITE_OK) {
      sqlite3_extended_result_codes(opened, 1);
      sqlite3_busy_timeout(opened, 10000);  // a station's write in progress finishes first
      rc = sqlite3_exec(
          opened, "PRAGMA quick_check(1)",
          [](void* out, int, char** values, char**) {
            static_cast<std::vector<std::string>*>(out)->emplace_back(values[0] ? values[0] : "");
            return 0;
          },
          &report, nullptr);
    }
    if (rc != SQLITE_OK)
      return FileError::engine(opened ? sqlite3_extended_errcode(opened) : rc,
                               opened ? sqlite3_errmsg(opened) : sqlite3_errstr(rc));
    return report == std::vector<std::string>{"ok"} ? FileError{} : damageFound(report);
  }

  void interrupt() {
    stop = true;
    const std::lock_guard<std::mutex> hold(lock);
    if (db) sqlite3_interrupt(db);
  }
};

enum class State { Waiting, Running, Passed, Damaged, Failed };

struct Check {
  State state = State::Waiting;
  std::shared_ptr<Job> job;
  FileError finding;
  std::optional<Fingerprint> seen;  // the file as last seen here
};

// The checks of this run. Used on the GUI thread only; a worker sees its own Job.
struct Registry {
  std::map<std::string, Check> checks;
  PageCheckHooks hooks;
  QPointer<QTimer> poll;

  ~Registry() { stop(); }

  void stop() {
    for (auto& [path, check] : checks)
      if (check.job) check.job->interrupt();
    for (auto& [path, check] : checks)
      if (check.job && check.job->worker.joinable()) check.job->worker.join();
    checks.clear();
  }
};

Registry& registry() {
  static Registry r;
  return r;
}

// Takes the results of the checks that have finished.
void harvest() {
  std::vector<std::pair<std::string, FileError>> damaged;
  for (auto& [path, check] : registry().checks) {
    if (check.state != State::Running || !check.job->finished) continue;
    check.job->worker.join();
    check.finding = check.job->finding;
    check.state = !check.finding ? State::Passed : isDamage(check.finding) ? State::Damaged : State::Failed;
    if (check.job->passedAs) {
      notePassed(path, *check.job->passedAs);
      check.seen = check.job->passedAs;
    }
    if (check.state == State::Damaged) damaged.emplace_back(path, check.finding);
    check.job.reset();
  }
  for (const auto& [path, finding] : damaged) markDamaged(path, finding);
}

bool anyRunning() {
  const auto& checks = registry().checks;
  return std::any_of(checks.begin(), checks.end(), [](const auto& c) { return c.second.state == State::Running; });
}

// Where Qt's loop runs, the results are taken as they come.
void pollWhileRunning() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() != app->thread()) return;
  Registry& r = registry();
  if (!r.poll) {
    r.poll = new QTimer(app);
    r.poll->setInterval(20);
    QObject::connect(r.poll, &QTimer::timeout, [] {
      harvest();
      if (!anyRunning()) registry().poll->stop();
    });
  }
  if (!r.poll->isActive()) r.poll->start();
}

void start(const std::string& path) {
  const auto it = registry().checks.find(path);
  if (it == registry().checks.end() || it->second.state != State::Waiting) return;
  Check& check = it->second;
  auto job = std::make_shared<Job>(path);
  try {
    job->worker = std::thread([j = job.get()] { j->run(); });
  } catch (const std::system_error& e) {
    check.state = State::Failed;
    check.finding = FileError::engine(SQLITE_ERROR, e.what());
    return;
  }
  check.job = std::move(job);
  check.state = State::Running;
  pollWhileRunning();
}

}  // namespace

PageCheckHooks setPageCheckHooks(PageCheckHooks hooks) { return std::exchange(registry().hooks, std::move(hooks)); }

std::optional<std::uint32_t> changeCounterOf(sqlite3* db, const char* schema) {
  constexpr int kChangeCounterAt = 24;  // in the file's header, four bytes, big-endian
  unsigned char counter[4] = {};
  sqlite3_file* file = db ? handleOf(db, schema) : nullptr;
  if (!file || file->pMethods->xRead(file, counter, sizeof counter, kChangeCounterAt) != SQLITE_OK) return std::nullopt;
  return std::uint32_t(counter[0]) << 24 | std::uint32_t(counter[1]) << 16 | std::uint32_t(counter[2]) << 8 |
         counter[3];
}

void requestPageCheck(const std::string& path, std::optional<std::uint32_t> changes) {
  harvest();
  auto& checks = registry().checks;
  if (const auto it = checks.find(path); it != checks.end() && it->second.state != State::Failed) return;
  const std::optional<Fingerprint> now = fingerprintOf(path, changes);
  if (now && passedAs(path) == now) {
    checks[path] = Check{State::Passed, nullptr, {}, now};
    return;
  }
  checks[path] = Check{State::Waiting, nullptr, {}, now};
  if (const auto& whenIdle = registry().hooks.whenIdle) whenIdle([path] { start(path); });
}

void notePagesSound(const std::string& path, std::optional<std::uint32_t> changes) {
  registry().checks[path] = Check{State::Passed, nullptr, {}, fingerprintOf(path, changes)};
}

bool pageCheckPending(const std::string& path) {
  harvest();
  const auto it = registry().checks.find(path);
  return it != registry().checks.end() && (it->second.state == State::Waiting || it->second.state == State::Running);
}

FileError awaitPageCheck(const std::string& path, std::string_view nameInMessages) {
  if (pageCheckPending(path)) {
    start(path);
    if (const auto it = registry().checks.find(path); it != registry().checks.end() && it->second.job) {
      const std::shared_ptr<Job> job = it->second.job;
      const auto finished = [job] { return job->finished.load(); };
      if (const auto& wait = registry().hooks.wait)
        wait(nameInMessages, finished);
      else
        while (!finished()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    harvest();
  }
  const auto it = registry().checks.find(path);
  return it != registry().checks.end() && it->second.state == State::Damaged ? it->second.finding : FileError{};
}

void recheckIfChangedOutside(const std::string& path, std::optional<std::uint32_t> changes) {
  harvest();
  const auto it = registry().checks.find(path);
  const std::optional<Fingerprint> now = fingerprintOf(path, changes);
  // A file gone or unreadable is met by the write itself; a check under way reads it.
  if (it == registry().checks.end() || !now) return;
  Check& check = it->second;
  const std::optional<Fingerprint> seen = std::exchange(check.seen, now);
  if (!seen || *seen == *now || check.state == State::Waiting || check.state == State::Running ||
      check.state == State::Damaged)
    return;
  const bool sameFile = seen->device == now->device && seen->inode == now->inode;
  if (sameFile && seen->changes != now->changes) return;  // the engine wrote it, here or at another station
  check.state = State::Waiting;
  check.finding = {};
}

void noteEngineWrites(const std::string& path, std::optional<std::uint32_t> changes) {
  const auto it = registry().checks.find(path);
  if (it == registry().checks.end() || !it->second.seen) return;
  if (const std::optional<Fingerprint> now = fingerprintOf(path, changes);
      now && now->changes != it->second.seen->changes)
    it->second.seen = now;
}

void stopPageChecks() { registry().stop(); }

}  // namespace files
