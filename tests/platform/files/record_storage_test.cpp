// Records as rows and the order of keys.
#include "files_fixture.h"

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
  EXPECT_EQ(s.items.Fetch(ITM_K1), services::Notify);
  EXPECT_EQ(s.items.GetError(), files::RecordNotFound);
  s.item.NUM = 0;
  EXPECT_EQ(s.items.Fetch(ITM_K1), services::Notify);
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
