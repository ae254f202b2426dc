// Journals left beside the data files by a program killed while it wrote: those no
// transaction needs go when a file is opened for writing; a journal the engine still
// needs to roll a file back, or one another station is writing, stays.
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <filesystem>

#include "files_fixture.h"

namespace filetest {
namespace {

std::string absolute(const char* file) { return std::filesystem::absolute(file).string(); }

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

// The journals in the folder, by name.
std::vector<std::string> journals() {
  std::vector<std::string> names;
  for (const QString& name : QDir().entryList({"*-journal", "*-mj*"}, QDir::Files, QDir::Name))
    names.push_back(name.toStdString());
  return names;
}

bool hasJournal(const std::string& name) {
  const std::vector<std::string> all = journals();
  return std::find(all.begin(), all.end(), name) != all.end();
}

// A program killed at the very end of a commit across two files: the engine's last
// deletes (the super-journal's, then each journal's) never happen. The files hold the
// commit, and their journals, hot and pointing to the super-journal, what came before:
// the next station must roll both back.
class KilledAtTheEndOfACommit {
 public:
  KilledAtTheEndOfACommit() {
    static sqlite3_vfs vfs = [] {
      sqlite3_vfs v = *sqlite3_vfs_find(nullptr);
      v.zName = "deletes-lost";
      v.pNext = nullptr;
      v.xDelete = [](sqlite3_vfs*, const char*, int) { return SQLITE_OK; };
      return v;
    }();
    static const bool registered = sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
    EXPECT_TRUE(registered);
  }
  void commit(const char* statements) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2("ITEMS.DAT", &db, SQLITE_OPEN_READWRITE, "deletes-lost"), SQLITE_OK);
    const std::string script = "ATTACH 'COMPONENTS.DAT' AS c; BEGIN IMMEDIATE;" + std::string(statements) + "; COMMIT";
    EXPECT_EQ(sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }
};

class JournalLeftovers : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    Station s;
    ASSERT_EQ(s.components.UseFile(), services::Benign);
    s.addItem(1, "first", {"a", "b"});
    s.addItem(2, "second", {"c"});
  }
  static std::vector<std::string> labels(Station& s) {
    std::vector<std::string> out;
    s.components.Set(CMP_K1);
    while (s.components.TryNext() == services::Benign) out.push_back(s.component.LABEL.str());
    return out;
  }
};

TEST_F(JournalLeftovers, JournalsNoTransactionNeedsGoWhenTheFileIsOpened) {
  // A journal whose header was never written (killed before the journal was synced),
  // a super-journal whose files' journals never pointed to it, and one killed right
  // after it was made, before it named any file.
  writeFile("ITEMS.DAT-journal", QByteArray(512, '\0') + QByteArray(4096, 'x'));
  writeFile("ITEMS.DAT-mj0A1B2C93D", QByteArray::fromStdString(absolute("ITEMS.DAT-journal") + '\0' +
                                                               absolute("COMPONENTS.DAT-journal") + '\0'));
  writeFile("ITEMS.DAT-mj4F5E6D97C", {});
  ASSERT_EQ(journals().size(), 3u);
  Station s;
  EXPECT_EQ(journals(), std::vector<std::string>());
  EXPECT_EQ(s.namesInOrder(ITM_K1), (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(shown.empty());
}

TEST_F(JournalLeftovers, TheJournalsOfACommitToBeRolledBackStayUntilTheEngineHasRolledBackEveryFile) {
  KilledAtTheEndOfACommit().commit("UPDATE main.records SET NAME='half'; UPDATE c.records SET LABEL='half'");
  ASSERT_EQ(journals().size(), 3u) << testing::PrintToString(journals());
  Station s;
  // The items are rolled back; the components' journal still needs the super-journal.
  EXPECT_EQ(s.namesInOrder(ITM_K1), (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(journals().size(), 2u) << testing::PrintToString(journals());
  EXPECT_TRUE(hasJournal("COMPONENTS.DAT-journal"));
  ASSERT_EQ(s.components.UseFile(), services::Benign);
  EXPECT_EQ(labels(s), (std::vector<std::string>{"a", "b", "c"})) << "the commit was half undone";
  EXPECT_EQ(journals(), std::vector<std::string>());
}

TEST_F(JournalLeftovers, AJournalAnotherStationIsWritingStays) {
  Station writer;
  ASSERT_FALSE(writer.connection.begin());
  writer.addItem(3, "third");
  ASSERT_TRUE(hasJournal("ITEMS.DAT-journal"));
  {
    Station opening;  // meanwhile another station opens the file
    EXPECT_TRUE(hasJournal("ITEMS.DAT-journal"));
  }
  ASSERT_FALSE(writer.connection.commit());
  EXPECT_EQ(writer.namesInOrder(ITM_K1), (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_EQ(journals(), std::vector<std::string>());
}

}  // namespace
}  // namespace filetest
