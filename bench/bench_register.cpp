// The certificate register over 5 000, 50 000 and 200 000 full-width certificates
// (2 000 counterparties, animals on every tenth certificate) in real data files, driven
// as the user drives it: opening it, switching to the tab of every certificate, one
// Down arrow in that list and ten of them as a held key repeats, a free-text search
// over all certificates (first from tab 1, and again), and a saved query chosen on the
// list's pop-up menu. Each time ("ms") runs from the user's input to the certificate
// list painted with the result. Each is set beside a plain SQLite read of the same
// rows and columns in the same order ("plain_ms", "x_plain"); "rss_mb" is the
// process's memory right after the input, before the plain read runs in the same
// process, and "peak_mb" the most it took from the input until then.
//
// The first open of a working day is measured apart, each in a fresh process: the
// register opened on files the system has in its cache ("warm") or has dropped from it
// ("cold"), up to the lists painted, beside a plain read of the lists' rows from files
// equally warm or cold; meanwhile the check of the files' pages runs, and a Down arrow
// is pressed every 100 ms until it has finished ("key_max_ms": the slowest answer,
// "check_ms": from the open until the check has finished). The opens timed in one
// process after the first are BM_Register_Open.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTableView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/support/painted.h"
#include "bench/support/run.h"
#include "data/globals.h"
#include "data/thread_data.h"
#include "layouts/certificate_register.h"
#include "platform/core/heap.h"
#include "platform/files/busy_wait.h"
#include "platform/files/page_checks.h"
#include "platform/threads/program_thread.h"
#include "platform/ui/list_box.h"
#include "platform/ui/page_check_waits.h"
#include "platform/ui/style_cache.h"
#include "platform/ui/saved_queries.h"
#include "platform/ui/use_name.h"
#include "platform/ui/window.h"
#include "register/certificate_register.h"

namespace {

using Use = ui::UseIn<layouts::certificate_register::kControls>;

constexpr const char* kDataFiles[] = {"FORMA1.DAT", "ANIM.DAT", "KAGENT.DAT"};

// The program's set-up for the register, once per run.
void prepareProgram() {
  static const bool prepared = [] {
    data::installThreadData();
    files::setBusyWait(threads::yieldOnce);
    ui::installPageCheckWaits();
    ui::limitStyleCache();
    data::INIMgr.Init("Kestrow.INI");
    data::FuzzyMatcher.Init();
    data::FuzzyMatcher.SetOption(services::FuzzyClass::NoCase, 1);
    reg::registerRegisterProcedures();
    ui::SavedQueries(data::INIMgr, "BrowseForma_1")
        .save("Овцы Калининского", {{"Кому выдано", "Contains", "калининский"}, {"Описание", "Begins", "овцы"}});
    return true;
  }();
  (void)prepared;
}

ui::Window* openRegister() {
  for (ui::Window* w : ui::Window::all())
    if (w->design().controls.data() == layouts::kBrowseForma1.controls.data() && w->isOpen()) return w;
  return nullptr;
}

// One open register and the user's input to it; the time to open it is `openedMs`.
class Session {
 public:
  Session() {
    QElapsedTimer clock;
    clock.start();
    thread_ = threads::start(
        [this] {
          reg::BrowseForma_1();
          ended_ = true;
        },
        25000);
    bench::waitFor([this] { return (w_ = openRegister()) != nullptr; });
    settle();
    bench::PaintCount paints(list());
    list()->update();
    bench::waitFor([&] { return paints.count > 0; });
    openedMs = double(clock.nsecsElapsed()) / 1e6;
  }
  // The checks of the files' pages, which start once the register has been shown, have
  // finished: nothing runs beside what is timed next.
  static void awaitPageChecks() {
    for (const char* file : kDataFiles) files::awaitPageCheck(QFileInfo(file).absoluteFilePath().toStdString(), file);
  }
  static bool pageChecksPending() {
    return std::any_of(std::begin(kDataFiles), std::end(kDataFiles), [](const char* file) {
      return files::pageCheckPending(QFileInfo(file).absoluteFilePath().toStdString());
    });
  }
  ~Session() {
    w_->post(ui::EventKind::CloseWindow);
    bench::waitFor([this] { return ended_; });
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  double openedMs = 0;

  QWidget* list() const { return ui::ListBox::find(*w_, w_->control(Use("?BROWSE:1")))->view()->viewport(); }
  std::size_t rows() const { return ui::ListBox::find(*w_, w_->control(Use("?BROWSE:1")))->queue().Records(); }
  void settle() const {
    for (int round = 0; round < 2; ++round) {
      bench::waitFor([this] {
        const threads::ProgramThread* t = threads::findThread(thread_);
        return !t || !t->hasEvent();
      });
      threads::yieldOnce();
    }
  }
  // The milliseconds from the input to the certificate list painted with its result.
  double timed(const std::function<void()>& input) const {
    return bench::millisecondsToPainted(list(), input, [this] { settle(); });
  }
  void chooseTab(int tab) const {
    static_cast<QTabWidget*>(w_->widget(w_->control(Use("?CURRENTTAB"))))->setCurrentIndex(tab - 1);
  }
  void down() const { press(Qt::Key_Down); }
  void press(Qt::Key code) const {
    QTableView* view = ui::ListBox::find(*w_, w_->control(Use("?BROWSE:1")))->view();
    view->setFocus();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent key(type, code, Qt::NoModifier);
      QApplication::sendEvent(view, &key);
    }
  }
  void typeSearch(const QString& text) const {
    auto* entry = static_cast<QLineEdit*>(w_->widget(w_->control(Use("?FUZZYQUERY"))));
    entry->clear();
    for (const QChar ch : text)
      for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(entry, &key);
      }
    settle();
  }
  void press(Use use) const { w_->post(ui::EventKind::Accepted, w_->control(use)); }
  // "Очистить": the list back in its order before the search, untimed.
  void clearSearch() const {
    press("?FUZZYCLEAR");
    settle();
  }
  void chooseSavedQuery(const QString& name) const {
    QTableView* view = ui::ListBox::find(*w_, w_->control(Use("?BROWSE:1")))->view();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      const QPointF at(5, 5);
      QMouseEvent click(type, at, view->viewport()->mapToGlobal(at), Qt::RightButton,
                        type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(view->viewport(), &click);
    }
    settle();
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* menu = qobject_cast<QMenu*>(top); menu && menu->isVisible()) {
        for (QAction* a : menu->actions())
          if (a->text() == name) a->trigger();
        menu->close();
      }
  }

 private:
  ui::Window* w_ = nullptr;
  int thread_ = 0;
  bool ended_ = false;
};

// Every row of a query, every column's value taken.
void readRows(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
  std::size_t bytes = 0;
  while (sqlite3_step(stmt) == SQLITE_ROW)
    for (int c = 0; c < sqlite3_column_count(stmt); ++c) bytes += std::size_t(sqlite3_column_bytes(stmt, c));
  benchmark::DoNotOptimize(bytes);
  sqlite3_finalize(stmt);
}

// The list's seven columns read straight from SQLite (`columns` in front of them);
// returns the milliseconds.
double plainRead(const std::string& where, const std::string& columns = "rowid") {
  QElapsedTimer clock;
  clock.start();
  sqlite3* db = nullptr;
  sqlite3_open_v2("FORMA1.DAT", &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_exec(db, "ATTACH 'KAGENT.DAT' AS kagent", nullptr, nullptr, nullptr);
  readRows(db, "SELECT " + columns + ",NOMSV,DATAVV,OPIS,F2,COMMENT,F49,F50 FROM records " + where);
  sqlite3_close(db);
  return double(clock.nsecsElapsed()) / 1e6;
}

// The whole certificate at a position, as the list fetches its highlighted row.
double plainRowRead(std::int64_t rowid) { return plainRead("WHERE rowid=" + std::to_string(rowid), "*"); }

void report(benchmark::State& state, double ms, double plainMs, std::size_t rows) {
  const double n = double(state.iterations());
  state.counters["ms"] = ms / n;
  state.counters["rows"] = double(rows);
  state.counters["plain_ms"] = plainMs / n;
  if (plainMs > 0) state.counters["x_plain"] = ms / plainMs;
}

// Runs the benchmark's body on the program's main thread over the sample of the size.
void onSample(benchmark::State& state, const std::function<void()>& body) {
  prepareProgram();
  bench::useSample(int(state.range(0)));
  threads::runMain(body);
}

// The lists' rows read straight from SQLite as the register shows them first: every
// counterparty by name, the first one's certificates and the first certificate's
// animals; returns the milliseconds.
double plainListsRead() {
  QElapsedTimer clock;
  clock.start();
  plainRead(
      "WHERE key_K2 = (SELECT key_K2 FROM records WHERE key_K2 IS NOT NULL AND F2 = "
      "(SELECT NAME FROM kagent.records ORDER BY key_K2 LIMIT 1) LIMIT 1) ORDER BY key_K2, rowid");
  sqlite3* db = nullptr;
  sqlite3_open_v2("KAGENT.DAT", &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_exec(db, "ATTACH 'ANIM.DAT' AS anim; ATTACH 'FORMA1.DAT' AS forma1", nullptr, nullptr, nullptr);
  for (const char* sql :
       {"SELECT rowid, NAME FROM records ORDER BY key_K2, rowid",
        "SELECT rowid, INVENT, KICHKA, NFORM FROM anim.records WHERE key_K1 = (SELECT key_K1 FROM forma1.records "
        "WHERE key_K2 IS NOT NULL AND F2 = (SELECT NAME FROM records ORDER BY key_K2 LIMIT 1) ORDER BY key_K2, rowid "
        "LIMIT 1) ORDER BY key_K1, rowid"}) {
    readRows(db, sql);
  }
  sqlite3_close(db);
  return double(clock.nsecsElapsed()) / 1e6;
}

// From the start to the lists painted: the counterparties, the first one's
// certificates (tab 1) and the first certificate's animals; the opens after the first
// in the process (BM_Register_FirstOpen times that one).
void BM_Register_Open(benchmark::State& state) {
  onSample(state, [&] {
    Session().awaitPageChecks();
    double ms = 0, plainMs = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
      auto session = std::make_unique<Session>();
      state.SetIterationTime(session->openedMs / 1000);
      ms += session->openedMs;
      rows = session->rows();
      state.PauseTiming();
      session.reset();
      plainMs += plainListsRead();
      state.ResumeTiming();
    }
    report(state, ms, plainMs, rows);
  });
}

// What a first open in a fresh process measured: see firstOpen.
struct FirstOpen {
  double openMs = -1, keyMaxMs = 0, checkMs = 0;
  int keys = 0;
};

// The child run of BM_Register_FirstOpen, in the folder of the sample files: opens the
// register, then presses a key every 100 ms while the files' pages are checked, and
// writes what it measured.
int firstOpen(int argc, char** argv) {
  if (argc != 2) return 2;
  QDir::setCurrent(QString::fromLocal8Bit(argv[0]));
  services::setProfileDirectory(argv[1]);
  prepareProgram();
  FirstOpen m;
  threads::runMain([&] {
    QElapsedTimer clock;
    clock.start();
    Session session;
    m.openMs = session.openedMs;
    for (; Session::pageChecksPending(); ++m.keys) {
      m.keyMaxMs = std::max(m.keyMaxMs, session.timed([&] { session.press(m.keys % 2 ? Qt::Key_Up : Qt::Key_Down); }));
      QElapsedTimer pause;
      pause.start();
      bench::waitFor([&] { return pause.hasExpired(100) || !Session::pageChecksPending(); });
    }
    m.checkMs = double(clock.nsecsElapsed()) / 1e6;
  });
  files::stopPageChecks();
  std::printf("%f %f %f %d\n", m.openMs, m.keyMaxMs, m.checkMs, m.keys);
  return 0;
}
const bool firstOpenRuns = bench::addChildRun("--first-open", firstOpen);

// The first open in a fresh process, the files warm (range 1: 0) or cold (1) in the
// system's cache, beside the lists' rows read as warm or cold. The files' pages are
// checked each time, as on a day after the files were written.
void BM_Register_FirstOpen(benchmark::State& state) {
  prepareProgram();
  bench::useSample(int(state.range(0)));
  const bool cold = state.range(1) != 0;
  const std::vector<std::string> files(std::begin(kDataFiles), std::end(kDataFiles));
  FirstOpen sum;
  double plainMs = 0;
  for (auto _ : state) {
    QFile::remove(QString::fromStdString(bench::workFolder() + "/PageChecks.INI"));  // no check passed before
    cold ? bench::dropFromCache(files) : bench::readIntoCache(files);
    plainMs += plainListsRead();
    cold ? bench::dropFromCache(files) : bench::readIntoCache(files);
    FirstOpen m;
    std::istringstream(bench::runChild("--first-open", {QDir::currentPath().toStdString(), bench::workFolder()})) >>
        m.openMs >> m.keyMaxMs >> m.checkMs >> m.keys;
    if (m.openMs < 0) {
      state.SkipWithError("the child run failed");
      return;
    }
    state.SetIterationTime(m.openMs / 1000);
    sum.openMs += m.openMs;
    sum.checkMs += m.checkMs;
    sum.keys += m.keys;
    sum.keyMaxMs = std::max(sum.keyMaxMs, m.keyMaxMs);
  }
  report(state, sum.openMs, plainMs, 0);
  state.counters.erase("rows");
  state.counters["key_max_ms"] = sum.keyMaxMs;
  state.counters["keys"] = double(sum.keys) / double(state.iterations());
  state.counters["check_ms"] = sum.checkMs / double(state.iterations());
}

// Times `input` once per iteration, each time beside the plain read `plain`; `after`
// runs untimed after each.
void timeEach(benchmark::State& state, const Session& session, const std::function<void()>& input,
              const std::function<double()>& plain, const std::function<void()>& after = {}) {
  double ms = 0, plainMs = 0, resident = 0, peak = 0;
  for (auto _ : state) {
    core::resetPeakResident();
    const double t = session.timed(input);
    state.SetIterationTime(t / 1000);
    ms += t;
    state.PauseTiming();
    resident = std::max(resident, core::residentMegabytes());
    peak = std::max(peak, core::peakResidentMegabytes());
    plainMs += plain();
    if (after) after();
    state.ResumeTiming();
  }
  report(state, ms, plainMs, session.rows());
  state.counters["rss_mb"] = resident;
  state.counters["peak_mb"] = peak;
}

double plainInNumberOrder() { return plainRead("WHERE key_K1 IS NOT NULL ORDER BY key_K1, rowid"); }

// Tab 2: every certificate by number (back to tab 1 untimed).
void BM_Register_SwitchTabs(benchmark::State& state) {
  onSample(state, [&] {
    Session session;
    timeEach(
        state, session, [&] { session.chooseTab(2); }, plainInNumberOrder,
        [&] { session.timed([&] { session.chooseTab(1); }); });
  });
}

// From tab 2 to tab 3: every certificate, now by recipient (back to tab 2 untimed).
void BM_Register_Tab2To3(benchmark::State& state) {
  onSample(state, [&] {
    Session session;
    session.timed([&] { session.chooseTab(2); });
    timeEach(
        state, session, [&] { session.chooseTab(3); },
        [] { return plainRead("WHERE key_K2 IS NOT NULL ORDER BY key_K2, rowid"); },
        [&] { session.timed([&] { session.chooseTab(2); }); });
  });
}

// One Down arrow in the list of every certificate (tab 2).
void BM_Register_DownArrow(benchmark::State& state) {
  onSample(state, [&] {
    Session session;
    session.timed([&] { session.chooseTab(2); });
    std::int64_t rowid = 1;
    timeEach(
        state, session, [&] { session.down(); }, [&] { return plainRowRead(++rowid); });
  });
}

// Ten Down arrows 40 ms apart in the list of every certificate (tab 2), as a held key
// repeats: 360 ms when every press is shown before the next comes.
void BM_Register_TenDownArrows(benchmark::State& state) {
  onSample(state, [&] {
    Session session;
    session.timed([&] { session.chooseTab(2); });
    std::int64_t rowid = 1;
    const auto tenPresses = [&] {
      QElapsedTimer clock;
      clock.start();
      for (int press = 0; press < 10; ++press) {
        bench::waitFor([&] { return clock.nsecsElapsed() >= press * 40'000'000LL; });
        session.down();
      }
    };
    const auto tenPlainReads = [&] {
      double ms = 0;
      for (int press = 0; press < 10; ++press) ms += plainRowRead(++rowid);
      return ms;
    };
    timeEach(state, session, tenPresses, tenPlainReads);
  });
}

// "Найти" again over all certificates, best match first: the list holds every
// certificate from the first search (untimed; BM_Register_FirstSearch times it).
void BM_Register_FuzzySearch(benchmark::State& state) {
  onSample(state, [&] {
    Session session;
    session.typeSearch(QStringLiteral("Калининский овцы"));
    session.timed([&] { session.press("?FUZZYGO"); });
    timeEach(
        state, session, [&] { session.press("?FUZZYGO"); }, [] { return plainRead("ORDER BY rowid"); });
    session.clearSearch();
  });
}

// "Найти" from tab 1, which holds one counterparty's certificates: every certificate
// read and ordered (cleared and back to tab 1 untimed).
void BM_Register_FirstSearch(benchmark::State& state) {
  onSample(state, [&] {
    Session session;
    const auto search = [&] { session.typeSearch(QStringLiteral("Калининский овцы")); };
    search();
    timeEach(
        state, session, [&] { session.press("?FUZZYGO"); }, [] { return plainRead("ORDER BY rowid"); },
        [&] {
          session.clearSearch();
          search();
        });
    session.clearSearch();
  });
}

// A saved query chosen on the pop-up menu of tab 2: the filter applied and the list
// refilled.
void BM_Register_QueryRefill(benchmark::State& state) {
  onSample(state, [&] {
    Session session;
    session.timed([&] { session.chooseTab(2); });
    timeEach(
        state, session, [&] { session.chooseSavedQuery(QStringLiteral("Овцы Калининского")); }, plainInNumberOrder);
  });
}

void sizes(benchmark::internal::Benchmark* b) {
  for (const int n : bench::kSizes) b->Arg(n);
  b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
}
void warmAndCold(benchmark::internal::Benchmark* b) {
  for (const int n : bench::kSizes)
    for (const int cold : {0, 1}) b->Args({n, cold});
  b->ArgNames({"", "cold"})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
}
BENCHMARK(BM_Register_FirstOpen)->Apply(warmAndCold);
BENCHMARK(BM_Register_Open)->Apply(sizes);
BENCHMARK(BM_Register_SwitchTabs)->Apply(sizes);
BENCHMARK(BM_Register_Tab2To3)->Apply(sizes);
BENCHMARK(BM_Register_DownArrow)->Apply(sizes);
BENCHMARK(BM_Register_TenDownArrows)->Apply(sizes);
BENCHMARK(BM_Register_FuzzySearch)->Apply(sizes);
BENCHMARK(BM_Register_FirstSearch)->Apply(sizes);
BENCHMARK(BM_Register_QueryRefill)->Apply(sizes);

}  // namespace
