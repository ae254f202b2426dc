// The certificate register over 50 000 certificates, 2 000 counterparties and their
// animals in real data files, driven as the user drives it: opening it to its shown
// lists, switching to the tabs that list every certificate, a free-text search over all
// certificates, and a saved query chosen on the list's pop-up menu. Each time is taken
// from the user's input to the register's thread being idle again ("ms"). The opening
// and the tab of every certificate are set beside a plain SQLite read of the same
// columns ("x_plain").

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <functional>

#include "bench/sample_certificates.h"
#include "data/files.h"
#include "data/globals.h"
#include "data/thread_data.h"
#include "layouts/browse_forma1.h"
#include "platform/core/codepage.h"
#include "platform/core/date.h"
#include "platform/files/connection.h"
#include "platform/threads/program_thread.h"
#include "platform/ui/list_box.h"
#include "platform/ui/saved_queries.h"
#include "platform/ui/window.h"
#include "register/browse_forma1.h"

namespace {

using sample::cp;
using sample::counterpartyName;
using sample::fillCertificate;
using sample::kCertificates;
using sample::kCounterparties;

// The data files, made once in the working directory.
void makeData() {
  files::Connection connection;
  data::Forma1Record frm{};
  data::KagentRecord kag{};
  data::AnimRecord ani{};
  files::RecordFile certificates{connection, data::FORMA1, &frm};
  files::RecordFile counterparties{connection, data::KAGENT, &kag};
  files::RecordFile animals{connection, data::ANIM, &ani};
  for (files::RecordFile* f : {&certificates, &counterparties, &animals}) {
    f->attach(files::Connection::Mode::Create);
    f->createTable();
  }
  files::Transaction t(connection);
  t.start();
  for (int i = 0; i < kCertificates; ++i) {
    core::clearRecord(&frm, data::Forma1Record::layout());
    fillCertificate(frm, i);
    certificates.add();
    for (int n = 0; i % 10 == 0 && n < 3; ++n) {
      core::clearRecord(&ani, data::AnimRecord::layout());
      ani.NFORM = 1000000 + i;
      ani.NPP = n + 1;
      ani.INVENT = cp("RU-" + std::to_string(450000 + i * 3 + n));
      ani.KICHKA = cp(n == 0 ? "Зорька" : n == 1 ? "Буренка" : "Пеструшка");
      animals.add();
    }
  }
  for (int i = 0; i < kCounterparties; ++i) {
    kag.ID = i + 1;
    kag.NAME = counterpartyName(i);
    counterparties.add();
  }
  t.commit();
}

// Lets the other threads and Qt run until `ready` holds.
void waitFor(const std::function<bool()>& ready) {
  QTimer tick;
  tick.start(1);
  threads::waitUntil(ready);
}

ui::Window* openRegister() {
  for (ui::Window* w : ui::Window::all())
    if (w->design().controls.data() == layouts::kBrowseForma1.controls.data() && w->isOpen()) return w;
  return nullptr;
}

// One open register and the user's input to it.
class Session {
 public:
  Session() {
    thread_ = threads::start(
        [this] {
          reg::BrowseForma_1();
          ended_ = true;
        },
        25000);
    waitFor([this] { return (w_ = openRegister()) != nullptr; });
    settle();
  }
  ~Session() {
    w_->post(ui::EventKind::CloseWindow);
    waitFor([this] { return ended_; });
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  ui::Window& window() const { return *w_; }
  std::size_t rows() const { return ui::ListBox::find(*w_, w_->control("?BROWSE:1"))->queue().Records(); }
  void settle() const {
    for (int round = 0; round < 2; ++round) {
      waitFor([this] {
        const threads::ProgramThread* t = threads::findThread(thread_);
        return !t || !t->hasEvent();
      });
      threads::yieldOnce();
    }
  }
  // The milliseconds from the input to the register being idle again.
  double timed(const std::function<void()>& input) const {
    QElapsedTimer clock;
    clock.start();
    input();
    settle();
    return double(clock.nsecsElapsed()) / 1e6;
  }
  void chooseTab(int tab) const {
    static_cast<QTabWidget*>(w_->widget(w_->control("?CURRENTTAB")))->setCurrentIndex(tab - 1);
  }
  void typeSearch(const QString& text) const {
    auto* entry = static_cast<QLineEdit*>(w_->widget(w_->control("?FUZZYQUERY")));
    entry->clear();
    for (const QChar ch : text)
      for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(entry, &key);
      }
    settle();
  }
  void press(const char* use) const { w_->post(ui::EventKind::Accepted, w_->control(use)); }
  void chooseSavedQuery(const QString& name) const {
    QTableView* list = ui::ListBox::find(*w_, w_->control("?BROWSE:1"))->view();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      const QPointF at(5, 5);
      QMouseEvent click(type, at, list->viewport()->mapToGlobal(at), Qt::RightButton,
                        type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(list->viewport(), &click);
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

// The seven displayed columns read straight from SQLite; returns the milliseconds.
double plainRead(const char* where) {
  QElapsedTimer clock;
  clock.start();
  sqlite3* db = nullptr;
  sqlite3_open_v2("FORMA1.DAT", &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_exec(db, "ATTACH 'KAGENT.DAT' AS kagent", nullptr, nullptr, nullptr);
  sqlite3_stmt* s = nullptr;
  const std::string sql = std::string("SELECT rowid,NOMSV,DATAVV,OPIS,F2,COMMENT,F49,F50 FROM records ") + where;
  sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
  std::size_t bytes = 0;
  while (sqlite3_step(s) == SQLITE_ROW)
    for (int c = 0; c < 8; ++c) bytes += std::size_t(sqlite3_column_bytes(s, c));
  benchmark::DoNotOptimize(bytes);
  sqlite3_finalize(s);
  sqlite3_close(db);
  return double(clock.nsecsElapsed()) / 1e6;
}

void report(benchmark::State& state, double ms, double plainMs, std::size_t rows) {
  const double n = double(state.iterations());
  state.counters["ms"] = ms / n;
  state.counters["rows"] = double(rows);
  if (plainMs > 0) state.counters["x_plain"] = ms / plainMs;
}

// From the frame's start to the lists filled: the counterparties, the first one's
// certificates (tab 1) and the first certificate's animals.
void BM_Register_Open(benchmark::State& state) {
  double ms = 0;
  std::size_t rows = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    auto session = std::make_unique<Session>();
    const double opened = double(clock.nsecsElapsed()) / 1e6;
    state.SetIterationTime(opened / 1000);
    ms += opened;
    rows = session->rows();
    state.PauseTiming();
    session.reset();
    state.ResumeTiming();
  }
  // The plain read of the same rows: the certificates of the counterparty shown first,
  // through the recipient key.
  const double plainMs = plainRead("WHERE key_K2 = (SELECT key_K2 FROM records WHERE key_K2 IS NOT NULL AND F2 = "
                                   "(SELECT NAME FROM kagent.records ORDER BY key_K2 LIMIT 1) LIMIT 1) "
                                   "ORDER BY key_K2, rowid") *
                         double(state.iterations());
  report(state, ms, plainMs, rows);
}

// Tab 2: every certificate by number, loaded wholly (back to tab 1 untimed).
void BM_Register_SwitchTabs(benchmark::State& state) {
  Session session;
  double ms = 0, plainMs = 0;
  std::size_t rows = 0;
  for (auto _ : state) {
    const double two = session.timed([&] { session.chooseTab(2); });
    state.SetIterationTime(two / 1000);
    ms += two;
    rows = session.rows();
    plainMs += plainRead("ORDER BY key_K1, rowid");
    state.PauseTiming();
    session.timed([&] { session.chooseTab(1); });
    state.ResumeTiming();
  }
  report(state, ms, plainMs, rows);
}

// "Найти" over all certificates, best match first.
void BM_Register_FuzzySearch(benchmark::State& state) {
  Session session;
  session.typeSearch(QStringLiteral("Калининский овцы"));
  double ms = 0;
  for (auto _ : state) {
    const double t = session.timed([&] { session.press("?FUZZYGO"); });
    state.SetIterationTime(t / 1000);
    ms += t;
  }
  report(state, ms, 0, session.rows());
  session.press("?FUZZYCLEAR");
  session.settle();
}

// A saved query chosen on the pop-up menu of tab 2: the filter applied and the list
// refilled.
void BM_Register_QueryRefill(benchmark::State& state) {
  ui::SavedQueries(data::INIMgr, "BrowseForma_1")
      .save("Овцы Калининского", {{"Кому выдано", "Contains", "калининский"}, {"Описание", "Begins", "овцы"}});
  Session session;
  session.timed([&] { session.chooseTab(2); });
  double ms = 0;
  for (auto _ : state) {
    const double t = session.timed([&] { session.chooseSavedQuery(QStringLiteral("Овцы Калининского")); });
    state.SetIterationTime(t / 1000);
    ms += t;
  }
  report(state, ms, 0, session.rows());
}

BENCHMARK(BM_Register_Open)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Register_SwitchTabs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Register_FuzzySearch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Register_QueryRefill)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

// The data files and Kestrow.INI live in a temporary directory for the run.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  QTemporaryDir dir;
  QDir::setCurrent(dir.path());
  services::setProfileDirectory(dir.path().toStdString());
  makeData();
  data::installThreadData();
  data::INIMgr.Init("Kestrow.INI");
  data::FuzzyMatcher.Init();
  data::FuzzyMatcher.SetOption(services::FuzzyClass::NoCase, 1);
  reg::registerRegisterProcedures();
  benchmark::Initialize(&argc, argv);
  threads::runMain([] { benchmark::RunSpecifiedBenchmarks(); });
  benchmark::Shutdown();
  data::FuzzyMatcher.Kill();
  data::INIMgr.Kill();
  services::setProfileDirectory({});
  return 0;
}
