// Records as rows and the order of keys.
#include <sqlite3.h>

#include "files_fixture.h"
#include "platform/files/fault_injection.h"

namespace filetest {
namespace {

class RecordStorage : public FilesTest {};

TEST_F(RecordStorage, RoundTripKeepsEveryFieldAndStoresReadableText) {
  Station s;
  s.item.NUM = 7;
  s.item.NAME = "«Ёлка» и ёж";
  s.item.PRICE.setDouble(-12.34);
  s.item.DAY = 80000;
  ASSERT_EQ(s.items.TryInsert(), services::Benign);
  const Item written = s.item;
  core::clearRecord(&s.item, Item::layout());
  s.item.NUM = 7;
  ASSERT_EQ(s.items.TryFetch(ITM_K1), services::Benign);
  EXPECT_EQ(std::memcmp(&s.item, &written, sizeof(Item)), 0);
  // Text as UTF-8 without trailing blanks; whole numbers as integers, places as reals.
  EXPECT_EQ(tableRows("ITEMS.DAT", "NUM, NAME, PRICE, DAY, typeof(NUM), typeof(PRICE)"),
            (std::vector<std::string>{"7|«Ёлка» и ёж|-12.34|80000|integer|real"}));
}

TEST_F(RecordStorage, KeysLeaveOutEmptyValuesAndOrderCyrillicIgnoringCase) {
  Station s;
  for (const char* name : {"Яков", "ёж", "", "абрикос", "Ёж", "Ель", "ель"}) s.addItem(0, name);
  EXPECT_EQ(s.namesInOrder(ITM_K2), (std::vector<std::string>{"абрикос", "Ель", "ель", "ёж", "Ёж", "Яков"}));
  EXPECT_TRUE(s.namesInOrder(ITM_K1).empty()) << "number 0 is in no key";
  EXPECT_EQ(s.items.Records(), 7);
}

TEST_F(RecordStorage, ReadsBothWaysFromTheStartEndOrAKeyValue) {
  Station s;
  for (int n : {30, 10, 20, 20, 40}) s.addItem(n, std::to_string(n).c_str());
  const auto read = [&](bool forward) {
    std::vector<int> nums;
    while ((forward ? s.items.TryNext() : s.items.TryPrevious()) == services::Benign)
      nums.push_back(int(s.item.NUM.toInt()));
    return nums;
  };
  s.items.Set(ITM_K1);
  EXPECT_EQ(read(false), (std::vector<int>{40, 30, 20, 20, 10}));
  s.item.NUM = 20;
  s.items.Set(ITM_K1, true);
  EXPECT_EQ(read(true), (std::vector<int>{20, 20, 30, 40}));
  s.item.NUM = 20;
  s.items.Set(ITM_K1, true);
  EXPECT_EQ(read(false), (std::vector<int>{20, 20, 10}));
  s.item.NUM = 25;
  s.items.Set(ITM_K1, true);
  EXPECT_EQ(read(true), (std::vector<int>{30, 40}));
  EXPECT_EQ(s.items.GetError(), files::RecordNotAvailable);
}

TEST_F(RecordStorage, ReadingInBatchesSeesWritesMadeBetweenReads) {
  Station s;
  files::Transaction t(s.connection);
  ASSERT_FALSE(t.start());
  for (int n = 1; n <= 700; ++n) s.addItem(n, "x");
  ASSERT_FALSE(t.commit());
  s.items.Set(ITM_K1);
  int count = 0, last = 0;
  while (s.items.TryNext() == services::Benign) {
    const int n = int(s.item.NUM.toInt());
    EXPECT_GT(n, last);
    last = n;
    if (++count == 300) {
      // Renumbered past the end while the read is under way: met again there.
      s.item.NUM = 999;
      ASSERT_EQ(s.items.TryUpdate(), services::Benign);
    }
  }
  EXPECT_EQ(count, 701);
  EXPECT_EQ(last, 999);
}

TEST_F(RecordStorage, FetchFindsTheFirstRecordWithTheValueAndNothingForAnEmptyOne) {
  Station s;
  s.addItem(5, "first");
  s.addItem(5, "second");
  s.item.NUM = 5;
  EXPECT_EQ(s.items.Fetch(ITM_K1), services::Benign);
  EXPECT_EQ(s.item.NAME.str(), "first");
  s.item.NAME = "FIRST";
  EXPECT_EQ(s.items.Fetch(ITM_K2), services::Benign) << "text keys ignore case";
  s.item.NUM = 6;
  EXPECT_EQ(s.items.Fetch(ITM_K1), services::Failed);
  EXPECT_EQ(s.items.GetError(), files::RecordNotFound);
  s.item.NUM = 0;
  EXPECT_EQ(s.items.Fetch(ITM_K1), services::Failed);
  EXPECT_TRUE(shown.empty()) << "a missing record is no error to show";
}

TEST_F(RecordStorage, EveryFileUsesARollbackJournalWithFullSync) {
  Station s;
  s.addItem(1, "a", {"p"});
  for (const char* schema : {"main", "f_COMPONENTS"}) {
    sqlite3_stmt* stmt = nullptr;
    for (const std::string pragma : {"journal_mode", "synchronous"}) {
      const std::string sql = "PRAGMA \"" + std::string(schema) + "\"." + pragma;
      ASSERT_EQ(sqlite3_prepare_v2(s.connection.handle(), sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sql;
      ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))),
                pragma == "journal_mode" ? "delete" : "2")
          << sql;
      sqlite3_finalize(stmt);
    }
  }
}

// The columns of a file's table, in order.
std::string columnsOf(const std::string& path) {
  const std::vector<std::string> rows = [&] {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    std::vector<std::string> names;
    sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('records')", -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW)
      names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return names;
  }();
  std::string joined;
  for (const std::string& n : rows) joined += (joined.empty() ? "" : ",") + n;
  return joined;
}

// A file declares the fields its lists show: a new file stores them at the front of
// each row, and a file made before in the record's own order is read and written as
// before.
TEST_F(RecordStorage, ListedFieldsAreStoredFirstInANewFileAndAnOlderFileStillWorks) {
  Station before;
  before.addItem(7, "старый");
  const char* const listed[] = {"DAY", "NAME"};
  const files::FileDesc itemsListed{"ITEMS", &Item::layout, ITEMS.keys, listed};
  const files::FileDesc newListed{"LISTED", &Item::layout, ITEMS.keys, listed};
  files::Connection c;
  Item item{};
  files::RecordFile older(c, itemsListed, &item);
  ASSERT_FALSE(older.attach(files::Connection::Mode::ReadWrite));
  older.set(0, false);
  ASSERT_FALSE(older.next());
  EXPECT_EQ(item.NAME.str(), "старый");
  item.NAME = "новый";
  ASSERT_FALSE(older.put());
  EXPECT_EQ(tableRows("ITEMS.DAT", "NUM, NAME"), (std::vector<std::string>{"7|новый"}));
  EXPECT_EQ(columnsOf("ITEMS.DAT"), "_id,_ver,NUM,NAME,PRICE,DAY,key_K1,key_K2");
  files::RecordFile made(c, newListed, &item);
  ASSERT_FALSE(made.attach(files::Connection::Mode::Create));
  ASSERT_FALSE(made.createTable());
  ASSERT_FALSE(made.add());
  EXPECT_EQ(columnsOf("LISTED.DAT"), "_id,_ver,DAY,NAME,NUM,PRICE,key_K1,key_K2");
  EXPECT_EQ(tableRows("LISTED.DAT", "NUM, NAME"), (std::vector<std::string>{"7|новый"}));
}

// What SQLite answers of a query, one line per row.
std::vector<std::string> answer(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  std::vector<std::string> lines;
  EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sql;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    std::string line;
    for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
      line += (c ? "|" : "") + std::string(text ? text : "");
    }
    lines.push_back(line);
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return lines;
}

std::vector<std::string> indexesOf(const std::string& path) {
  return answer(path, "SELECT name FROM sqlite_master WHERE type='index' ORDER BY name");
}

// The lists' reads (in a key's order, within a key value, every record) come from an
// index alone, in their order, without reading a row or sorting.
void expectListsReadFromIndexes(const std::string& path) {
  const char* const reads[][2] = {
      {"key_K1,DAY,NAME FROM records WHERE key_K1 IS NOT NULL ORDER BY key_K1,rowid", "K1_list"},
      {"key_K2,DAY,NAME FROM records WHERE key_K2 IS NOT NULL AND key_K2=x'41' ORDER BY key_K2,rowid", "K2_list"},
      {"DAY,NAME FROM records ORDER BY rowid", "_list"}};
  for (const auto& [read, index] : reads) {
    const std::vector<std::string> plan = answer(path, std::string("EXPLAIN QUERY PLAN SELECT rowid,_ver,") + read);
    ASSERT_EQ(plan.size(), 1u) << read;  // no sorting step
    EXPECT_NE(plan.front().find(std::string("COVERING INDEX ") + index), std::string::npos) << plan.front();
  }
}

const char* const kListed[] = {"DAY", "NAME"};

// A file whose lists' fields are declared gets an index per key and one over every
// record that hold those fields, so that a list never reads the long rows, and keeps
// its count of records; the key indexes stay as they were, so the file opens in a
// program that knows only them.
TEST_F(RecordStorage, ANewFileReadsItsListsFromIndexesBesideItsKeyIndexes) {
  const files::FileDesc listed{"LISTED", &Item::layout, ITEMS.keys, kListed};
  files::Connection c;
  Item item{};
  files::RecordFile made(c, listed, &item);
  bool created = false;
  ASSERT_FALSE(made.createFile(created));
  ASSERT_TRUE(created);
  EXPECT_EQ(columnsOf("LISTED.DAT"), "_id,_ver,DAY,NAME,NUM,PRICE,key_K1,key_K2");
  EXPECT_EQ(indexesOf("LISTED.DAT"), (std::vector<std::string>{"K1", "K1_list", "K2", "K2_list", "_list"}));
  expectListsReadFromIndexes("LISTED.DAT");
  EXPECT_EQ(answer("LISTED.DAT", "SELECT n FROM records_count"), (std::vector<std::string>{"0"}));
  ASSERT_FALSE(made.attach(files::Connection::Mode::ReadWrite));
  item.NUM = 4;
  item.NAME = "ёлка";
  ASSERT_FALSE(made.add());
  EXPECT_EQ(answer("LISTED.DAT", "SELECT NAME FROM records INDEXED BY K2_list WHERE key_K2 IS NOT NULL"),
            (std::vector<std::string>{"ёлка"}));
}

// A file made before the list indexes and the kept count is given them when opened for
// writing, and keeps its rows and orders; opened for reading only, it is left as it is
// and counted all the same.
TEST_F(RecordStorage, AnOlderFileGetsItsListIndexesWhenOpenedForWriting) {
  {
    Station before;
    before.addItem(2, "б");
    before.addItem(1, "а");
  }
  EXPECT_EQ(indexesOf("ITEMS.DAT"), (std::vector<std::string>{"K1", "K2"}));
  const files::FileDesc listed{"ITEMS", &Item::layout, ITEMS.keys, kListed};
  for (const bool readOnly : {true, false}) {
    files::FaultInjection::instance().refusedOpens = readOnly ? 2 : 0;
    files::Connection c;
    Item item{};
    services::ErrorClass errors;
    files::RecordFile file(c, listed, &item);
    files::FileManager manager;
    manager.Init(file, errors);
    manager.AddKey(ITM_K1, "itm:k1", true);
    manager.AddKey(ITM_K2, "itm:k2");
    ASSERT_EQ(manager.Open(), services::Benign);
    ASSERT_EQ(manager.UseFile(), services::Benign);
    EXPECT_EQ(indexesOf("ITEMS.DAT").size(), readOnly ? 2u : 5u);
    EXPECT_EQ(answer("ITEMS.DAT", "SELECT count(*) FROM sqlite_master WHERE name LIKE 'records_count%'"),
              (std::vector<std::string>{readOnly ? "0" : "3"}));
    EXPECT_EQ(manager.Records(), 2);
  }
  EXPECT_EQ(answer("ITEMS.DAT", "SELECT n FROM records_count"), (std::vector<std::string>{"2"}));
  expectListsReadFromIndexes("ITEMS.DAT");
  EXPECT_EQ(answer("ITEMS.DAT", "SELECT NAME FROM records INDEXED BY K1_list WHERE key_K1 IS NOT NULL ORDER BY key_K1"),
            (std::vector<std::string>{"а", "б"}));
}

// The count a file with lists keeps follows every insert and delete, of this program
// or of any other writing the file, and is what the file manager counts.
TEST_F(RecordStorage, AFileWithListsKeepsItsCountWhoeverWritesIt) {
  const files::FileDesc listed{"LISTED", &Item::layout, ITEMS.keys, kListed};
  files::Connection c;
  Item item{};
  services::ErrorClass errors;
  files::RecordFile file(c, listed, &item);
  files::FileManager manager;
  manager.Init(file, errors);
  ASSERT_EQ(manager.Open(), services::Benign);
  for (const int num : {1, 2, 3}) {
    item.NUM = num;
    ASSERT_EQ(manager.TryInsert(), services::Benign);
  }
  EXPECT_EQ(manager.Records(), 3);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open("LISTED.DAT", &other), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(other, "INSERT INTO records(NUM) VALUES(7),(8); DELETE FROM records WHERE NUM=1", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(other);
  EXPECT_EQ(manager.Records(), 4);
  item.NUM = 2;
  ASSERT_EQ(manager.TryFetch(ITM_K1), services::Benign);
  ASSERT_EQ(manager.TryDelete(), services::Benign);
  EXPECT_EQ(manager.Records(), 3);
  EXPECT_EQ(answer("LISTED.DAT", "SELECT n, (SELECT count(*) FROM records) FROM records_count"),
            (std::vector<std::string>{"3|3"}));
}

// A decimal of 17 digits with places would come back from a real with its last digits
// changed (999999999999999.99 reads back as 0), so such a declaration is refused.
using Dec9_2 = core::Decimal<9, 2>;
#define FILETEST_WIDE_FIELDS(X) X(AMOUNT, Dec9_2)
KESTROW_RECORD_STRUCT(Wide, FILETEST_WIDE_FIELDS)
KESTROW_RECORD_LAYOUT(Wide, "WID", FILETEST_WIDE_FIELDS)

TEST(RecordStorageDeathTest, ADecimalTooLongToStoreExactlyIsADeclarationError) {
  const files::FileDesc wide{"WIDE", &Wide::layout, {}};
  EXPECT_DEATH(
      {
        files::Connection c;
        Wide w;
        files::RecordFile f(c, wide, &w);
      },
      "field AMOUNT of WIDE cannot be stored exactly");
}

}  // namespace
}  // namespace filetest
