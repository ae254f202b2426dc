// Opening a data file: creation, refusal, damaged files and damaged keys.
#include <sqlite3.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <chrono>
#include <filesystem>

#include "files_fixture.h"
#include "platform/files/damaged_files.h"
#include "platform/files/fault_injection.h"
#include "tests/support/garbage.h"
#include "tests/support/without_file_override.h"

namespace filetest {
namespace {

class FileOpen : public FilesTest {
 protected:
  // A file with three items, closed again.
  void makeItems() {
    Station s;
    s.addItem(3, "c");
    s.addItem(1, "a");
    s.addItem(2, "b");
  }
  void writeFile(const char* path, const std::string& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), qint64(bytes.size()));
  }
  // A file of several hundred pages, then 64 KiB of garbage written over its middle;
  // with `announce`, the file's change counter is raised as a writer's would be, so
  // that a station holding the file open reads it anew.
  void damageTheMiddle(bool announce) {
    std::string bytes = fileBytes("ITEMS.DAT");
    ASSERT_GT(bytes.size(), 4 * 65536u);
    for (std::size_t i = 0; i < 65536; ++i) bytes[bytes.size() / 2 + i] = char((i * 7919 + 13) % 251);
    if (announce) ++bytes[27];
    writeFile("ITEMS.DAT", bytes);
    if (!announce) files::forgetFileChecks();  // as the program's next run finds it
  }
  void makeManyItems(int count) {
    Station s;
    ASSERT_EQ(s.components.UseFile(), services::Benign);  // files are attached outside transactions
    ASSERT_FALSE(s.connection.begin());
    for (int i = 1; i <= count; ++i) s.addItem(i, ("item " + std::to_string(i * 7919 % count)).c_str(), {"x", "y"});
    ASSERT_FALSE(s.connection.commit());
  }
  // A new item is refused: the file is damaged.
  static void expectInsertRefused(Station& s) {
    s.item.NUM = 9999;
    s.item.NAME = "new";
    EXPECT_EQ(s.items.TryInsert(), services::Failed);
    EXPECT_TRUE(files::isDamage(s.items.LastError()));
  }
  void sql(const char* path, const char* statement) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path, &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, statement, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }
};

TEST_F(FileOpen, OpeningCreatesTheOwnerAtOnceAndARelatedFileAtItsFirstUse) {
  Station s(files::RI_Cascade, false);
  EXPECT_EQ(s.relItems.Open(), services::Benign);
  EXPECT_TRUE(std::filesystem::exists("ITEMS.DAT"));
  EXPECT_FALSE(std::filesystem::exists("COMPONENTS.DAT"));
  EXPECT_TRUE(s.components.Opened());
  EXPECT_EQ(s.components.Records(), 0);
  EXPECT_TRUE(std::filesystem::exists("COMPONENTS.DAT"));
  EXPECT_TRUE(shown.empty());
}

TEST_F(FileOpen, AMissingFileWithoutCreateIsAFatalAccessError) {
  Station s(files::RI_Cascade, false);
  s.items.Create = 0;
  EXPECT_EQ(s.relItems.Open(), services::Fatal);
  EXPECT_EQ(shown, (std::vector<std::string>{"File Access Error", "Halt"}));
  EXPECT_FALSE(std::filesystem::exists("ITEMS.DAT"));
}

TEST_F(FileOpen, ACreationThatFailsIsFatal) {
  files::FaultInjection::instance().refusedOpens = 1;
  Station s(files::RI_Cascade, false);
  EXPECT_EQ(s.relItems.Open(), services::Fatal);
  EXPECT_EQ(shown.front(), "File Creation Error");
  EXPECT_EQ(halts, 1);
}

TEST_F(FileOpen, ARefusedOpenIsTriedAgainThenFallsBackToReadingOnly) {
  makeItems();
  struct Case {
    int refusals;
    std::vector<std::string> messages;
    bool readOnly;
  };
  for (const Case& c : {Case{2, {"Access Denied"}, true}, Case{1, {}, false}}) {
    shown.clear();
    files::FaultInjection::instance().refusedOpens = c.refusals;
    Station s(files::RI_Cascade, false);
    EXPECT_EQ(s.relItems.Open(), services::Benign);
    EXPECT_EQ(shown, c.messages);
    EXPECT_EQ(s.items.ReadOnly(), c.readOnly);
    EXPECT_EQ(s.namesInOrder(ITM_K1), (std::vector<std::string>{"a", "b", "c"}));
    s.item.NAME = "d";
    EXPECT_EQ(s.items.TryInsert(), c.readOnly ? services::Failed : services::Benign);
  }
}

TEST_F(FileOpen, ADamagedFileIsReportedAndLeftAsItIs) {
  makeItems();
  const std::string good = fileBytes("ITEMS.DAT");
  struct Case {
    const char* what;
    std::string bytes;
  };
  for (const Case& c :
       {Case{"not a database", std::string(4096, 'x')}, Case{"truncated", good.substr(0, good.size() - 4096)},
        Case{"header only", good.substr(0, 100)}}) {
    SCOPED_TRACE(c.what);
    shown.clear();
    writeFile("ITEMS.DAT", c.bytes);
    Station s(files::RI_Cascade, false);
    EXPECT_EQ(s.relItems.Open(), services::Fatal);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "File Access Error");
    EXPECT_TRUE(fileBytes("ITEMS.DAT") == c.bytes);
  }
}

TEST_F(FileOpen, AFileOfNoBytesIsNoDataFileAndIsLeftAlone) {
  writeFile("ITEMS.DAT", "");
  Station s(files::RI_Cascade, false);
  EXPECT_EQ(s.relItems.Open(), services::Fatal);
  EXPECT_EQ(shown, (std::vector<std::string>{"File Access Error", "Halt"}));
  EXPECT_EQ(std::filesystem::file_size("ITEMS.DAT"), 0u);
}

// The pages are checked apart from the open: a file damaged inside opens at once, and
// a save waits for the check, which finds the damage. The save is refused with message
// 27, the file is read only from then on, and nothing is ever written to it.
TEST_F(FileOpen, DamageFoundByTheCheckRefusesTheWriteThatWaitedForIt) {
  makeManyItems(4000);
  damageTheMiddle(false);
  const QByteArray before = testing_support::checksumOf("ITEMS.DAT");
  {
    Station s(files::RI_Cascade, false);
    EXPECT_EQ(s.relItems.Open(), services::Benign);
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(s.items.ReadOnly());
    s.item.NUM = 9999;
    s.item.NAME = "new";
    EXPECT_EQ(s.items.Insert(), services::Failed);
    EXPECT_EQ(waitedFor, (std::vector<std::string>{"items"}));
    EXPECT_EQ(shown, (std::vector<std::string>{"File Damaged"}));
    ASSERT_EQ(shownLines.size(), 1u);
    ASSERT_EQ(shownLines[0].size(), 3u);
    EXPECT_TRUE(shownLines[0][0].starts_with("File items is damaged (Page ")) << shownLines[0][0];
    EXPECT_EQ(shownLines[0][2], "Restore it from a copy.");
    EXPECT_TRUE(s.items.ReadOnly());
    expectInsertRefused(s);
  }
  {
    // Another thread of the process opening it later is told at once, and cannot write either.
    shown.clear();
    Station s(files::RI_Cascade, false);
    EXPECT_EQ(s.relItems.Open(), services::Benign);
    EXPECT_EQ(shown, (std::vector<std::string>{"File Damaged"}));
    expectInsertRefused(s);
  }
  EXPECT_EQ(testing_support::checksumOf("ITEMS.DAT"), before);
}

TEST_F(FileOpen, DamageMetWhileReadingStopsEveryWriteToTheFile) {
  makeManyItems(4000);
  Station reader(files::RI_Cascade, true);
  Station writer(files::RI_Cascade, true);
  ASSERT_EQ(reader.items.AwaitCheck(), services::Benign);  // the check read the file before it was damaged
  EXPECT_TRUE(shown.empty());
  damageTheMiddle(true);
  const QByteArray before = testing_support::checksumOf("ITEMS.DAT");
  reader.namesInOrder(ITM_K2);
  EXPECT_EQ(shown, (std::vector<std::string>{"File Damaged"}));
  EXPECT_TRUE(reader.items.ReadOnly());
  expectInsertRefused(writer);  // it has read nothing since, yet its prepared writes are refused too
  EXPECT_EQ(testing_support::checksumOf("ITEMS.DAT"), before);
}

// The next run does not read a file again that nothing changed since its check passed
// on this station; a file another station changed since is checked again.
TEST_F(FileOpen, OnlyAFileChangedSinceItsCheckPassedIsCheckedAgain) {
  makeItems();
  const std::string path = std::filesystem::absolute("ITEMS.DAT").string();
  const auto pendingAtOpen = [&] {
    files::forgetFileChecks();  // as the program's next run finds it
    Station s;
    return files::pageCheckPending(path);
  };
  files::forgetFileChecks();
  {
    Station s;
    ASSERT_EQ(s.items.AwaitCheck(), services::Benign);
  }
  EXPECT_FALSE(pendingAtOpen());
  sql("ITEMS.DAT", "UPDATE records SET NAME='z' WHERE NUM=1");
  EXPECT_TRUE(pendingAtOpen());
  EXPECT_TRUE(shown.empty());
}

// Whoever may not read a data file is told that access was refused, never that the
// file is damaged, and the file is left as it is.
TEST_F(FileOpen, AFileThatMayNotBeReadIsRefusedNeverDamaged) {
  makeItems();
  const std::string bytes = fileBytes("ITEMS.DAT");
  ASSERT_EQ(::chmod("ITEMS.DAT", 0), 0);
  {
    const testing_support::WithoutFileOverride asAClerk;
    ASSERT_FALSE(QFile("ITEMS.DAT").open(QIODevice::ReadOnly)) << "the system lets this test read the file";
    Station s(files::RI_Cascade, false);
    EXPECT_EQ(s.relItems.Open(), services::Fatal);
  }
  ASSERT_EQ(::chmod("ITEMS.DAT", 0644), 0);
  EXPECT_EQ(shown, (std::vector<std::string>{"Access Denied", "File Access Error", "Halt"}));
  ASSERT_EQ(shownLines.size(), 3u);
  EXPECT_EQ(shownLines[1][0], "File items could not be opened.  Error: Access Denied (5).  Press OK to end this application");
  EXPECT_FALSE(files::isDamaged(std::filesystem::absolute("ITEMS.DAT").string()));
  EXPECT_TRUE(fileBytes("ITEMS.DAT") == bytes);
}

// The folder of the data files removed while the program runs (a share that dropped):
// a file to be made there cannot be, which the program says, and nothing is thrown.
TEST_F(FileOpen, AFileCannotBeMadeInAFolderThatIsGone) {
  const QString home = QDir::currentPath();
  ASSERT_TRUE(QDir().mkdir("share"));
  ASSERT_TRUE(QDir::setCurrent("share"));
  ASSERT_TRUE(QDir(home).rmdir("share"));
  {
    Station s(files::RI_Cascade, false);
    EXPECT_EQ(s.relItems.Open(), services::Fatal);
  }
  QDir::setCurrent(home);
  EXPECT_EQ(shown, (std::vector<std::string>{"File Creation Error", "Halt"}));
  ASSERT_FALSE(shownLines.empty());
  EXPECT_EQ(shownLines[0][0], "Error: (Path Not Found (3)) creating items.  Press OK to end this application");
}

TEST_F(FileOpen, AFileLockedByAnotherProcessIsTriedAgainThenOpenedForReadingOnly) {
  makeItems();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open("ITEMS.DAT", &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  Station s(files::RI_Cascade, false);
  s.items.LockRecover = 1;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(s.relItems.Open(), services::Benign);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));  // two tries of the lock recovery
  EXPECT_EQ(shown, (std::vector<std::string>{"Access Denied"}));
  EXPECT_TRUE(s.items.ReadOnly());
  EXPECT_EQ(halts, 0);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(s.namesInOrder(ITM_K1), (std::vector<std::string>{"a", "b", "c"}));
  s.item.NAME = "d";
  EXPECT_EQ(s.items.TryInsert(), services::Failed);
}

TEST_F(FileOpen, AFileOfAnotherLayoutIsNotTouched) {
  sql("ITEMS.DAT", "CREATE TABLE records(x); INSERT INTO records VALUES(1)");
  const std::string before = fileBytes("ITEMS.DAT");
  Station s(files::RI_Cascade, false);
  EXPECT_EQ(s.relItems.Open(), services::Fatal);
  EXPECT_EQ(shown.front(), "File Access Error");
  EXPECT_TRUE(fileBytes("ITEMS.DAT") == before);
}

TEST_F(FileOpen, AMissingOrWrongKeyIsReportedAndRebuilt) {
  for (const char* damage : {"DROP INDEX K2", "DROP INDEX K2; CREATE INDEX K2 ON records(NUM)",
                             "DROP INDEX K1; ALTER TABLE records DROP COLUMN key_K1"}) {
    SCOPED_TRACE(damage);
    makeItems();
    sql("ITEMS.DAT", damage);
    shown.clear();
    {
      Station s(files::RI_Cascade, false);
      EXPECT_EQ(s.relItems.Open(), services::Benign);
      EXPECT_EQ(shown, (std::vector<std::string>{"Invalid Key"}));
      EXPECT_EQ(s.namesInOrder(ITM_K2), (std::vector<std::string>{"a", "b", "c"}));
      EXPECT_EQ(s.namesInOrder(ITM_K1), (std::vector<std::string>{"a", "b", "c"}));
    }
    std::filesystem::remove("ITEMS.DAT");
  }
}

TEST_F(FileOpen, AKeyThatCannotBeRebuiltIsFatal) {
  makeItems();
  sql("ITEMS.DAT", "DROP INDEX K2");
  files::FaultInjection::instance().refusedOpens = 2;  // read only: nothing can be rebuilt
  Station s(files::RI_Cascade, false);
  EXPECT_EQ(s.relItems.Open(), services::Fatal);
  EXPECT_EQ(shown, (std::vector<std::string>{"Access Denied", "Invalid Key", "Key was not built", "Halt"}));
}

TEST_F(FileOpen, UseBeforeOpenIsAProgramError) {
  Station s(files::RI_Cascade, false);
  EXPECT_EQ(s.items.TryInsert(), services::Fatal);
  EXPECT_EQ(shown.front(), "File Usage Error");
}

}  // namespace
}  // namespace filetest
