// The checks of the data files' pages on the screen: a write that must wait for a
// check waits on its program thread under a note naming the file, and damage a check
// finds is told on the program thread that watched it.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QApplication>
#include <QLabel>
#include <filesystem>
#include <string>

#include "platform/files/damaged_files.h"
#include "platform/files/page_checks.h"
#include "platform/threads/program_thread.h"
#include "platform/ui/page_check_waits.h"
#include "tests/platform/threads/thread_test_support.h"
#include "tests/support/garbage.h"
#include "tests/support/test_folder.h"
#include "tests/support/wait_for.h"

namespace {

using testing_support::waitFor;

class PageCheckWaits : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    files::forgetFileChecks();
    previous_ = files::setPageCheckHooks({});
    previousCallBack_ = files::setDamageCallBack({});
    ui::installPageCheckWaits();
  }
  void TearDown() override {
    files::forgetFileChecks();
    files::setPageCheckHooks(previous_);
    files::setDamageCallBack(previousCallBack_);
  }

  // A database of a few hundred pages; returns its absolute path.
  static std::string makeFile(const char* name) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(name, &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db,
                           "CREATE TABLE t(x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n "
                           "WHERE i<3000) INSERT INTO t SELECT printf('row %d of the sample', i) FROM n",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    return std::filesystem::absolute(name).string();
  }

  // The note on the screen, if any: its text.
  static QString shownNote() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->windowTitle() == QString::fromUtf8(ui::kPageCheckNoteTitle))
        if (auto* label = w->findChild<QLabel*>()) return label->text();
    return {};
  }

 private:
  testing_support::TestFolder dir_;
  files::PageCheckHooks previous_;
  files::CallBackHere previousCallBack_;
};

TEST_F(PageCheckWaits, AWriteWaitsForTheCheckUnderANoteNamingTheFile) {
  const std::string path = makeFile("ITEMS.DAT");
  // Another station writing: the check waits for its lock, and so the write for the check.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open("ITEMS.DAT", &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  bool written = false;
  QString noteWhileWaiting;
  threads::runMain([&] {
    files::requestPageCheck(path, std::nullopt);  // no counter: the file is checked
    threads::start(
        [&] {
          EXPECT_FALSE(files::awaitPageCheck(path, "items"));
          written = true;
        },
        25000);
    ASSERT_TRUE(waitFor([] { return !shownNote().isEmpty(); })) << "no note while the write waits";
    noteWhileWaiting = shownNote();
    EXPECT_FALSE(written);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    EXPECT_TRUE(waitFor([&] { return written; }, 20000));
    EXPECT_TRUE(shownNote().isEmpty()) << "the note stays after the check";
  });
  sqlite3_close(other);
  EXPECT_TRUE(noteWhileWaiting.contains(QStringLiteral("Файл items проверяется"))) << noteWhileWaiting.toStdString();
}

TEST_F(PageCheckWaits, DamageFoundIsToldOnTheThreadThatWatchedTheCheck) {
  const std::string path = makeFile("ITEMS.DAT");
  testing_support::writeGarbageInTheMiddle("ITEMS.DAT", 16384);
  int watcher = 0, toldOn = -1;
  files::FileError told;
  threads::runMain([&] {
    watcher = threads::start(
        [&] {
          files::requestPageCheck(path, std::nullopt);  // started once the program is idle
          files::watchDamage(path, this, [&](const files::FileError& damage) {
            told = damage;
            toldOn = threads::runningThreadNumber();
          });
          threads::testing::takeNote();  // the thread waits for its events, as a window does
        },
        25000);
    EXPECT_TRUE(waitFor([&] { return toldOn != -1; }, 20000));
    threads::testing::postNote(*threads::findThread(watcher), 0);
  });
  files::unwatchDamage(this);
  EXPECT_EQ(toldOn, watcher);
  EXPECT_TRUE(files::isDamage(told)) << told.fileText;
  EXPECT_TRUE(files::isDamaged(path));
}

}  // namespace
