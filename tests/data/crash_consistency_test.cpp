// Killing a station at any moment of a rename, renumbering, delete or add leaves the
// data files whole: each change is there entirely or not at all, and every file
// passes the engine's integrity check; the journals the killed stations leave are gone
// once a station has opened the files again. The station is a separate process
// (kestrow_crash_worker) killed without warning, as a power cut or a crash would.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <random>
#include <string>
#include <thread>

namespace {

// Runs one query and gives its single value as text.
std::string scalar(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* stmt = nullptr;
  std::string value = "<error: ";
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) return value + sqlite3_errmsg(db) + ">";
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW)
    value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  else
    value += sqlite3_errmsg(db) + std::string(">");
  sqlite3_finalize(stmt);
  return value;
}

// Opens the files as the next station would (rolling back what the killed one left
// half done) and gives the first inconsistency found, or nothing.
std::string inconsistency(const QString& dir) {
  sqlite3* db = nullptr;
  const std::string base = dir.toStdString() + "/";
  sqlite3_open_v2((base + "FORMA1.DAT").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_exec(db, ("ATTACH '" + base + "ANIM.DAT' AS a; ATTACH '" + base + "KAGENT.DAT' AS k").c_str(), nullptr,
               nullptr, nullptr);
  std::string found;
  for (const char* schema : {"main", "a", "k"}) {
    const std::string check = scalar(db, std::string("PRAGMA ") + schema + ".integrity_check");
    if (check != "ok") found = std::string(schema) + ": " + check;
  }
  const struct {
    const char* what;
    const char* sql;
  } rules[] = {
      {"certificates whose animals are not all there",
       "SELECT count(*) FROM main.records f WHERE CAST(f.F10 AS INTEGER) != "
       "(SELECT count(*) FROM a.records WHERE NFORM = f.NOMSV)"},
      {"animals of no certificate",
       "SELECT count(*) FROM a.records WHERE NFORM NOT IN (SELECT NOMSV FROM main.records)"},
      {"certificates naming no counterparty",
       "SELECT count(*) FROM main.records WHERE F2 NOT IN (SELECT NAME FROM k.records)"},
      {"certificates of one number", "SELECT count(*) - count(DISTINCT NOMSV) FROM main.records"},
  };
  for (const auto& rule : rules)
    if (found.empty() && scalar(db, rule.sql) != "0") found = std::string(rule.what) + ": " + scalar(db, rule.sql);
  sqlite3_close(db);
  return found;
}

TEST(CrashConsistency, AStationKilledInTheMiddleOfAChangeLeavesEveryFileWhole) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  std::mt19937 random(20261212);
  constexpr int kTrials = 40;
  int killedWhileWriting = 0;
  for (int trial = 0; trial < kTrials; ++trial) {
    QProcess worker;
    worker.start(KESTROW_CRASH_WORKER, {dir.path(), QString::number(trial + 1)});
    ASSERT_TRUE(worker.waitForStarted(10000)) << "waited for the station to start";
    std::string out;
    while (out.find("ready") == std::string::npos) {
      ASSERT_TRUE(worker.waitForReadyRead(30000))
          << "waited for the station to be ready; it said: " << worker.readAllStandardError().toStdString();
      out += worker.readAllStandardOutput().toStdString();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(1, 250)(random)));
    worker.kill();
    ASSERT_TRUE(worker.waitForFinished(10000)) << "waited for the killed station to end";
    const std::string said = worker.readAllStandardError().toStdString();
    EXPECT_EQ(said.find("message:"), std::string::npos) << "the station met no error: " << said;
    killedWhileWriting += QFile::exists(dir.path() + "/FORMA1.DAT-journal") ||
                          QFile::exists(dir.path() + "/ANIM.DAT-journal") ||
                          QFile::exists(dir.path() + "/KAGENT.DAT-journal");
    ASSERT_EQ(inconsistency(dir.path()), "") << "after trial " << trial;
  }
  // The trials are worth something only when some kills hit a change in progress.
  EXPECT_GT(killedWhileWriting, kTrials / 4);

  // A station that opens the files removes what no transaction needs any more.
  QProcess next;
  next.start(KESTROW_CRASH_WORKER, {dir.path(), "0"});
  ASSERT_TRUE(next.waitForFinished(30000)) << "waited for the station that opens the files to end";
  EXPECT_EQ(next.exitCode(), 0) << next.readAllStandardError().toStdString();
  EXPECT_EQ(QDir(dir.path()).entryList({"*-journal", "*-mj*"}, QDir::Files).join(' ').toStdString(), "")
      << "journals left behind";
  EXPECT_EQ(inconsistency(dir.path()), "");
}

}  // namespace
