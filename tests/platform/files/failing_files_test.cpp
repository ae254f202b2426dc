// A data file that fails while the program uses it: damage met by any use turns the
// file read-only and is told once; a file written behind the engine's back is checked
// again before the next write; a file gone and a device that fails to read are said
// as what they are, never as damage.
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <filesystem>
#include <functional>
#include <optional>

#include "files_fixture.h"
#include "platform/files/damaged_files.h"
#include "tests/support/failing_device.h"
#include "tests/support/garbage.h"

namespace filetest {
namespace {

constexpr int kPage = 4096;

std::string absolute(const char* file) { return std::filesystem::absolute(file).string(); }

// The items' modification time moved, nothing else: as a program that touches it.
void touchItems() {
  QFile f("ITEMS.DAT");
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
}

// A statement run on the items by another station, through the engine.
void byAnotherStation(const char* statement) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open("ITEMS.DAT", &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, statement, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

class FailingFiles : public FilesTest {
 protected:
  // Items with two components each, made afresh, their pages checked and found sound,
  // as a run after the one that made them finds them.
  void makeCheckedItems() {
    QFile::remove("ITEMS.DAT");
    QFile::remove("COMPONENTS.DAT");
    files::forgetFileChecks();
    {
      Station s;
      ASSERT_EQ(s.components.UseFile(), services::Benign);  // files are attached outside transactions
      ASSERT_FALSE(s.connection.begin());
      for (int i = 1; i <= 3000; ++i) s.addItem(i, ("item " + std::to_string(i)).c_str(), {"x", "y"});
      ASSERT_FALSE(s.connection.commit());
    }
    files::forgetFileChecks();
    {
      Station s;
      ASSERT_EQ(s.components.UseFile(), services::Benign);
      ASSERT_EQ(s.items.AwaitCheck(), services::Benign);
      ASSERT_EQ(s.components.AwaitCheck(), services::Benign);
    }
    waitedFor.clear();
  }
  // Garbage over every page but the first (the file's header and schema), its times
  // kept: the file opens and looks unchanged, and every read of a record meets damage.
  static void damageEveryRecordUnseen(const char* file) {
    const testing_support::TimesKept kept(file);
    testing_support::writeGarbageAt(file, kPage, int(QFile(file).size()) - kPage);
  }
  static services::Level insertItem(Station& s, int num) {
    core::clearRecord(&s.item, Item::layout());
    s.item.NUM = num;
    s.item.NAME = "new";
    return s.items.Insert();
  }
};

// The damage is met where the program happens to read first: the check of the pages
// passed before, and the file looks unchanged since, so it is not checked again.
TEST_F(FailingFiles, DamageMetByAnyUseIsToldOnceAndStopsEveryWriteToTheFile) {
  struct Case {
    const char* what;
    const char* file;
    const char* nameInMessages;
    bool whileOpen;  // damaged while the station has it open; else before the next run
    std::function<void(Station&)> damage;
    std::function<void(Station&)> use;
  };
  const Case cases[] = {
      {"a read of every record", "ITEMS.DAT", "items", false, [](Station&) { damageEveryRecordUnseen("ITEMS.DAT"); },
       [](Station& s) { s.namesInOrder(ITM_K2); }},
      {"a renumbering carried over to the related records", "COMPONENTS.DAT", "components", false,
       [](Station&) { damageEveryRecordUnseen("COMPONENTS.DAT"); },
       [](Station& s) {
         ASSERT_TRUE(s.findItem(1500));
         s.relItems.Save();
         s.item.NUM = 9000;
         EXPECT_EQ(s.relItems.Update(), services::Failed);
       }},
      {"the start of a transaction", "ITEMS.DAT", "items", true,
       [](Station& s) {
         ASSERT_TRUE(s.findItem(1500));
         const testing_support::TimesKept kept("ITEMS.DAT");
         testing_support::writeGarbageAt("ITEMS.DAT", 0, 100);
       },
       [](Station& s) {
         s.item.NAME = "changed";
         EXPECT_EQ(s.relItems.Update(), services::Failed);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    makeCheckedItems();
    files::forgetFileChecks();  // as the next run finds the files: their check passed
    shown.clear();
    std::optional<Station> s;
    if (!c.whileOpen) c.damage(*s);
    s.emplace();
    ASSERT_EQ(s->components.UseFile(), services::Benign);
    if (c.whileOpen) c.damage(*s);
    const QByteArray before = testing_support::checksumOf(c.file);
    c.use(*s);
    EXPECT_EQ(shown, (std::vector<std::string>{"File Damaged"}));
    ASSERT_FALSE(shownLines.empty());
    EXPECT_TRUE(shownLines.back()[0].starts_with(std::string("File ") + c.nameInMessages + " is damaged ("))
        << shownLines.back()[0];
    EXPECT_TRUE(files::isDamaged(absolute(c.file)));
    EXPECT_TRUE((c.file == std::string("ITEMS.DAT") ? s->items : s->components).ReadOnly());
    EXPECT_TRUE(waitedFor.empty()) << "the file was checked again";

    // Once told, a read that meets it again says nothing; every write is refused,
    // and says so.
    if (c.file == std::string("ITEMS.DAT"))
      s->namesInOrder(ITM_K2);
    else
      s->componentOwnersInOrder();
    EXPECT_EQ(shown.size(), 1u);
    if (c.file == std::string("ITEMS.DAT")) {
      EXPECT_EQ(insertItem(*s, 9999), services::Failed);
    } else {
      s->component.OWNER = 1;
      EXPECT_EQ(s->components.Insert(), services::Failed);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"File Damaged", "File Damaged"}));
    s.reset();
    EXPECT_EQ(testing_support::checksumOf(c.file), before) << "the damaged file was written";
  }
}

// Something other than the engine writing the file while the program has it open is
// found before the next write, which waits for a new check of the pages; a change by
// another station, made through the engine, is no damage and costs no check.
TEST_F(FailingFiles, AFileWrittenBehindTheEnginesBackIsCheckedBeforeTheNextWrite) {
  struct Case {
    const char* what;
    std::function<void()> change;
    bool checked;
    bool damaged;
  };
  const Case cases[] = {
      {"garbage written over its middle", [] { testing_support::writeGarbageInTheMiddle("ITEMS.DAT", 65536); }, true,
       true},
      {"a change by another station", [] { byAnotherStation("UPDATE records SET NAME='by b' WHERE NUM=7"); }, false,
       false},
      {"its modification time alone moved", touchItems, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    makeCheckedItems();
    shown.clear();
    Station s;
    s.namesInOrder(ITM_K1);
    ASSERT_EQ(insertItem(s, 5000), services::Benign);  // a write of its own is no change behind its back
    ASSERT_TRUE(waitedFor.empty());
    c.change();
    const QByteArray before = testing_support::checksumOf("ITEMS.DAT");
    EXPECT_EQ(insertItem(s, 5001), c.damaged ? services::Failed : services::Benign);
    EXPECT_EQ(waitedFor, c.checked ? std::vector<std::string>{"items"} : std::vector<std::string>{});
    EXPECT_EQ(shown, c.damaged ? std::vector<std::string>{"File Damaged"} : std::vector<std::string>{});
    EXPECT_EQ(files::isDamaged(absolute("ITEMS.DAT")), c.damaged);
    EXPECT_TRUE(!c.damaged || testing_support::checksumOf("ITEMS.DAT") == before) << "the damaged file was written";
  }
}

// A transaction keeps its lock on the file whatever else the program does with the
// file meanwhile: the transaction's first write has the file checked again, or another
// thread of the program opens the file (and looks at it before the engine has it).
TEST_F(FailingFiles, ATransactionKeepsItsLockWhileTheFileIsLookedAt) {
  struct Case {
    const char* what;
    bool touched;   // the file's time moved: the first write has it checked again
    bool opensToo;  // another thread of the program opens the file during the transaction
  };
  for (const Case& c : {Case{"checked again before the write", true, false},
                        Case{"opened by another thread", false, true}}) {
    SCOPED_TRACE(c.what);
    makeCheckedItems();
    Station s;
    s.namesInOrder(ITM_K1);
    if (c.touched) touchItems();
    ASSERT_FALSE(s.connection.begin());
    EXPECT_EQ(insertItem(s, 5000), services::Benign);
    EXPECT_EQ(waitedFor, c.touched ? std::vector<std::string>{"items"} : std::vector<std::string>{});
    std::optional<Station> other;
    if (c.opensToo) other.emplace();
    QProcess station;
    station.start("sqlite3", {"ITEMS.DAT", "BEGIN IMMEDIATE; UPDATE records SET NAME='by b'; COMMIT;"});
    ASSERT_TRUE(station.waitForFinished(20000)) << "waited for the other station";
    EXPECT_NE(station.exitCode(), 0) << "another station wrote during the transaction";
    EXPECT_TRUE(station.readAllStandardError().contains("locked"));
    ASSERT_FALSE(s.connection.commit());
    EXPECT_EQ(tableRows("ITEMS.DAT", "count(*)"), std::vector<std::string>{"3001"});
  }
}

// The folder of the data files removed while a record is being changed (a share that
// dropped), or the file alone: the save says that it is gone.
TEST_F(FailingFiles, AFileGoneWhileInUseIsSaidToBeGone) {
  struct Case {
    const char* what;
    bool folder;
    const char* said;
  };
  const QString home = QDir::currentPath();
  for (const Case& c :
       {Case{"its folder", true, "Path Not Found (3)"}, Case{"the file", false, "File Not Found (2)"}}) {
    SCOPED_TRACE(c.what);
    shown.clear();
    shownLines.clear();
    ASSERT_TRUE(QDir().mkdir("share"));
    ASSERT_TRUE(QDir::setCurrent("share"));
    {
      Station s;
      ASSERT_EQ(s.components.UseFile(), services::Benign);
      s.addItem(1, "first");
      ASSERT_TRUE(s.findItem(1));
      if (c.folder)
        ASSERT_TRUE(QDir(home + "/share").removeRecursively());
      else
        ASSERT_TRUE(QFile::remove("ITEMS.DAT"));
      s.item.NAME = "changed";
      EXPECT_EQ(s.relItems.Update(true), services::Failed);
    }
    QDir::setCurrent(home);
    QDir(home + "/share").removeRecursively();
    EXPECT_EQ(shown, (std::vector<std::string>{"Record was not updated"}));
    ASSERT_FALSE(shownLines.empty());
    EXPECT_EQ(shownLines[0][0],
              std::string("An error (") + c.said + ") was experienced when making changes to the items file.");
  }
}

// A read the device refuses (EIO, as a failing disk or share gives) fails the write
// that needed it with the I/O error, whether the program reads the file or the check of
// its pages does; the file is not declared damaged and takes writes again once the
// device reads.
TEST_F(FailingFiles, ADeviceThatFailsToReadIsAnInputOutputErrorNeverDamage) {
  for (const bool whileChecked : {false, true}) {
    SCOPED_TRACE(whileChecked ? "while its pages are checked" : "while it is used");
    makeCheckedItems();
    if (whileChecked) files::forgetFileChecks();  // a new run: the write waits for the check
    shown.clear();
    shownLines.clear();
    Station s;
    ASSERT_EQ(s.items.UseFile(), services::Benign);
    const QByteArray before = testing_support::checksumOf("ITEMS.DAT");
    {
      const testing_support::FailingDevice failing("ITEMS.DAT");
      EXPECT_EQ(insertItem(s, 5000), services::Failed);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Record Insert Error"}));
    ASSERT_EQ(shownLines.size(), 1u);
    EXPECT_EQ(shownLines[0], (std::vector<std::string>{"An error was experienced during the creation of a record.",
                                                       "File: items", "Error: disk I/O error (266)."}));
    EXPECT_EQ(testing_support::checksumOf("ITEMS.DAT"), before);
    EXPECT_FALSE(files::isDamaged(absolute("ITEMS.DAT")));
    EXPECT_FALSE(s.items.ReadOnly());
    EXPECT_EQ(insertItem(s, 5001), services::Benign) << "the device reads again";
  }
}

}  // namespace
}  // namespace filetest
