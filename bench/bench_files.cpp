// The record files with 50 000 certificates: inserting, reading in key order, counting
// and a cascading delete, each beside a plain SQLite read or write of the same rows.
// Everything is written inside the run's work folder.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "bench/support/run.h"
#include "bench/support/sample_certificates.h"
#include "data/thread_data.h"
#include "platform/core/codepage.h"
#include "platform/files/damaged_files.h"

namespace {

using sample::kCertificates;
constexpr int kPerRecordInserts = 300;  // each one commits with a full sync

// One program thread with its dictionary, on the files of the current directory.
struct Thread {
  Thread() {
    threads::setThreadExtensionFactory([] { return std::make_unique<data::ThreadData>(); });
    context = std::make_unique<threads::ThreadContext>();
    scope = std::make_unique<threads::ThreadContext::Scope>(*context);
    Relate_FORMA1->Open();
  }
  ~Thread() {
    Relate_FORMA1->Close();
    scope.reset();
    context.reset();
  }
  std::unique_ptr<threads::ThreadContext> context;
  std::unique_ptr<threads::ThreadContext::Scope> scope;
};

// A worked certificate in the thread's buffer, numbered `number`.
void fillCertificate(int number) {
  Access_FORMA1->PrimeRecord();
  sample::fillCertificate(FRM, number);
  FRM.NOMSV = number;
}

void insertAll(int count) {
  for (int n = 1; n <= count; ++n) {
    fillCertificate(n);
    Access_FORMA1->TryInsert();
  }
}

// A fresh folder in the run's work folder for writing benchmarks, removed after.
struct EmptyFolder {
  EmptyFolder() { QDir::setCurrent(dir.path()); }
  QTemporaryDir dir{QString::fromStdString(bench::workFolder()) + "/files-XXXXXX"};
};

// The sample of 50 000 certificates for the reading benchmarks, on one thread kept
// for the run.
Thread& filled() {
  bench::useSample(kCertificates);
  static Thread* t = new Thread;  // its files stay open to the end of the run
  return *t;
}

void BM_InsertAllInOneTransaction(benchmark::State& state) {
  for (auto _ : state) {
    EmptyFolder folder;
    Thread t;
    files::Transaction tr(data::threadData().connection);
    tr.start();
    insertAll(kCertificates);
    tr.commit();
  }
  state.SetItemsProcessed(state.iterations() * kCertificates);
}
BENCHMARK(BM_InsertAllInOneTransaction)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_InsertEachInItsOwnTransaction(benchmark::State& state) {
  for (auto _ : state) {
    EmptyFolder folder;
    Thread t;
    insertAll(kPerRecordInserts);
  }
  state.SetItemsProcessed(state.iterations() * kPerRecordInserts);
}
BENCHMARK(BM_InsertEachInItsOwnTransaction)->Unit(benchmark::kMillisecond)->Iterations(1);

void readInKeyOrder(benchmark::State& state, const files::KeyDesc& key) {
  filled();
  for (auto _ : state) {
    int count = 0;
    Access_FORMA1->Set(key);
    while (Access_FORMA1->TryNext() == services::Benign) ++count;
    benchmark::DoNotOptimize(count);
    if (count != kCertificates) state.SkipWithError("not every certificate was read");
  }
  state.SetItemsProcessed(state.iterations() * kCertificates);
}
void BM_ReadK1IntoBuffer(benchmark::State& state) { readInKeyOrder(state, data::FRM_K1); }
void BM_ReadK2IntoBuffer(benchmark::State& state) { readInKeyOrder(state, data::FRM_K2); }
BENCHMARK(BM_ReadK1IntoBuffer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadK2IntoBuffer)->Unit(benchmark::kMillisecond);

// The same rows and columns in the same order, read with SQLite alone: every column's
// value taken, nothing converted.
void plainRead(benchmark::State& state, const char* key) {
  filled();
  sqlite3* db = nullptr;
  sqlite3_open_v2("FORMA1.DAT", &db, SQLITE_OPEN_READONLY, nullptr);
  std::string columns;
  const core::RecordLayout& layout = data::Forma1Record::layout();
  for (std::size_t i = 0; i < layout.count; ++i)
    columns += std::string(i ? "," : "") + '"' + layout.fields[i].name + '"';
  const std::string sql = "SELECT rowid,_ver," + std::string(key) + "," + columns + " FROM records WHERE " + key +
                          " IS NOT NULL ORDER BY " + key + ",rowid";
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
  for (auto _ : state) {
    std::int64_t sum = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW)
      for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
        if (sqlite3_column_type(stmt, c) == SQLITE_TEXT)
          sum += sqlite3_column_bytes(stmt, c) + *sqlite3_column_text(stmt, c);
        else
          sum += sqlite3_column_int64(stmt, c);
      }
    sqlite3_reset(stmt);
    benchmark::DoNotOptimize(sum);
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  state.SetItemsProcessed(state.iterations() * kCertificates);
}
void BM_PlainReadK1(benchmark::State& state) { plainRead(state, "key_K1"); }
void BM_PlainReadK2(benchmark::State& state) { plainRead(state, "key_K2"); }
BENCHMARK(BM_PlainReadK1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainReadK2)->Unit(benchmark::kMillisecond);

void BM_Records(benchmark::State& state) {
  filled();
  for (auto _ : state) benchmark::DoNotOptimize(Access_FORMA1->Records());
}
BENCHMARK(BM_Records)->Unit(benchmark::kMicrosecond);

void BM_PlainCount(benchmark::State& state) {
  filled();
  sqlite3* db = nullptr;
  sqlite3_open_v2("FORMA1.DAT", &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT count(*) FROM records", -1, &stmt, nullptr);
  for (auto _ : state) {
    sqlite3_step(stmt);
    benchmark::DoNotOptimize(sqlite3_column_int64(stmt, 0));
    sqlite3_reset(stmt);
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}
BENCHMARK(BM_PlainCount)->Unit(benchmark::kMicrosecond);

// A certificate with ten animals, added outside the timing.
void addCertificateWithAnimals(int number) {
  fillCertificate(number);
  Access_ANIM->UseFile();  // a file cannot join the connection inside a transaction
  files::Transaction tr(data::threadData().connection);
  tr.start();
  Access_FORMA1->TryInsert();
  for (int n = 1; n <= 10; ++n) {
    Access_ANIM->PrimeRecord();
    ANI.NFORM = number;
    ANI.NPP = n;
    ANI.KICHKA = "Бурёнка";
    Access_ANIM->TryInsert();
  }
  tr.commit();
}

void BM_DeleteCertificateWithTenAnimals(benchmark::State& state) {
  filled();
  for (auto _ : state) {
    state.PauseTiming();
    addCertificateWithAnimals(60000);
    FRM.NOMSV = 60000;
    Access_FORMA1->TryFetch(data::FRM_K1);
    state.ResumeTiming();
    if (Relate_FORMA1->Delete(false) != services::Benign) state.SkipWithError("delete failed");
  }
}
BENCHMARK(BM_DeleteCertificateWithTenAnimals)->Unit(benchmark::kMillisecond);

void BM_PlainDeleteCertificateWithTenAnimals(benchmark::State& state) {
  filled();
  sqlite3* db = nullptr;
  sqlite3_open("FORMA1.DAT", &db);
  sqlite3_exec(db, "ATTACH 'ANIM.DAT' AS anim", nullptr, nullptr, nullptr);
  for (auto _ : state) {
    state.PauseTiming();
    addCertificateWithAnimals(60001);
    state.ResumeTiming();
    sqlite3_exec(db,
                 "BEGIN IMMEDIATE; DELETE FROM anim.records WHERE key_K1=60001; "
                 "DELETE FROM main.records WHERE key_K1=60001; COMMIT",
                 nullptr, nullptr, nullptr);
  }
  sqlite3_close(db);
}
BENCHMARK(BM_PlainDeleteCertificateWithTenAnimals)->Unit(benchmark::kMillisecond);

// The first open of a file of 200 000 worked certificates in a run of the program, up
// to the end of the check of its pages ("open_ms": the open alone, which the check does
// not hold up: it runs on a thread of its own). Beside it the same check alone through
// plain SQLite. A file unchanged since its check passed is not checked again, so the
// record of that is dropped each time.
constexpr int kLargeFile = 200000;

const std::string& largeFile() {
  static const std::string path = [] {
    Thread t;
    files::Transaction tr(data::threadData().connection);
    tr.start();
    insertAll(kLargeFile);
    tr.commit();
    static QTemporaryDir keep;
    const std::string copy = keep.path().toStdString() + "/FORMA1.DAT";
    Relate_FORMA1->Close();
    QFile::copy("FORMA1.DAT", QString::fromStdString(copy));
    return copy;
  }();
  return path;
}

void BM_FirstOpenOfLargeFile(benchmark::State& state) {
  const std::string path = largeFile();
  Thread t;
  Relate_FORMA1->Close();
  QFile::remove("FORMA1.DAT");
  QFile::copy(QString::fromStdString(path), "FORMA1.DAT");
  double openMs = 0;
  for (auto _ : state) {
    files::forgetFileChecks();
    QFile::remove(QString::fromStdString(bench::workFolder() + "/PageChecks.INI"));
    QElapsedTimer clock;
    clock.start();
    Access_FORMA1->Open();
    if (Access_FORMA1->UseFile() != services::Benign) state.SkipWithError("the file did not open");
    openMs += double(clock.nsecsElapsed()) / 1e6;
    if (Access_FORMA1->AwaitCheck() != services::Benign) state.SkipWithError("the file was found damaged");
    Access_FORMA1->Close();
  }
  state.counters["open_ms"] = openMs / double(state.iterations());
  state.counters["MiB"] = double(QFileInfo(QString::fromStdString(path)).size()) / (1 << 20);
}
BENCHMARK(BM_FirstOpenOfLargeFile)->Unit(benchmark::kMillisecond);

void BM_PlainQuickCheckOfLargeFile(benchmark::State& state) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(largeFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  for (auto _ : state) sqlite3_exec(db, "PRAGMA quick_check(1)", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}
BENCHMARK(BM_PlainQuickCheckOfLargeFile)->Unit(benchmark::kMillisecond);

}  // namespace
