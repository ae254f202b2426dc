// Two program instances on the same files.
#include "files_fixture.h"
#include "platform/files/busy_wait.h"

namespace filetest {
namespace {

class TwoStations : public FilesTest {};

TEST_F(TwoStations, AChangeByOneIsSeenByTheOther) {
  Station a, b;
  a.addItem(1, "first");
  ASSERT_TRUE(b.findItem(1));
  b.item.NAME = "changed";
  ASSERT_EQ(b.relItems.Update(), services::Benign);
  ASSERT_TRUE(a.findItem(1));
  EXPECT_EQ(a.item.NAME.str(), "changed");
  EXPECT_EQ(a.namesInOrder(ITM_K1), (std::vector<std::string>{"changed"}));
}

// The count is kept between calls (counting walks the whole file) and taken again
// whenever either station changed the file.
TEST_F(TwoStations, TheCountFollowsChangesByEitherStation) {
  Station a, b;
  a.addItem(1, "first");
  EXPECT_EQ(a.items.Records(), 1);
  EXPECT_EQ(a.items.Records(), 1);
  b.addItem(2, "by b");
  EXPECT_EQ(a.items.Records(), 2);
  a.addItem(3, "by a");
  EXPECT_EQ(a.items.Records(), 3);
  ASSERT_TRUE(b.findItem(1));
  ASSERT_EQ(b.relItems.Delete(false), services::Benign);
  EXPECT_EQ(a.items.Records(), 2);
  EXPECT_EQ(b.items.Records(), 2);
}

TEST_F(TwoStations, AStaleChangeIsRefusedAndAFormIsShownTheStoredRecord) {
  Station a, b;
  a.addItem(1, "first");
  ASSERT_TRUE(b.findItem(1));
  ASSERT_TRUE(a.findItem(1));
  a.item.NAME = "by a";
  ASSERT_EQ(a.relItems.Update(), services::Benign);
  b.relItems.Save();
  b.item.NAME = "by b";
  EXPECT_EQ(b.items.TryUpdate(), services::Failed);
  EXPECT_EQ(b.items.GetError(), files::RecordChanged);
  EXPECT_EQ(b.relItems.Update(true), services::Failed);
  EXPECT_EQ(shown, (std::vector<std::string>{"Record Was Not Updated"}));
  EXPECT_EQ(b.item.NAME.str(), "by a") << "the stored record is shown";
  b.item.NAME = "by b again";
  EXPECT_EQ(b.relItems.Update(true), services::Benign) << "a change of the record as shown succeeds";
  EXPECT_EQ(tableRows("ITEMS.DAT", "NAME"), (std::vector<std::string>{"by b again"}));
}

TEST_F(TwoStations, AChangeOfARecordDeletedByAnotherStationFails) {
  Station a, b;
  a.addItem(1, "first");
  ASSERT_TRUE(b.findItem(1));
  ASSERT_TRUE(a.findItem(1));
  ASSERT_EQ(a.relItems.Delete(false), services::Benign);
  EXPECT_EQ(b.items.Update(), services::Failed);
  EXPECT_EQ(b.items.GetError(), files::RecordNotAvailable);
  EXPECT_EQ(shown, (std::vector<std::string>{"Record was not updated"}));
  EXPECT_TRUE(tableRows("ITEMS.DAT", "NAME").empty());
}

TEST_F(TwoStations, AWriterWaitsForALockHeldByTheOtherWhileOthersRun) {
  Station a, b;
  a.addItem(1, "first");
  b.findItem(1);
  files::Transaction held(a.connection);
  ASSERT_FALSE(held.start());
  int waits = 0;
  files::setBusyWait([&] {
    if (++waits == 3) held.commit();  // the other thread gets to run and finishes
  });
  b.item.NAME = "waited";
  EXPECT_EQ(b.items.TryUpdate(), services::Benign);
  EXPECT_EQ(waits, 3);
  files::setBusyWait({});
}

TEST_F(TwoStations, ATransactionThatCannotStartWritesNothing) {
  Station a, b;
  a.addItem(1, "first", {"p"});
  b.findItem(1);
  b.components.LockRecover = 0;
  b.connection.setLockRecovery(0);
  files::Transaction held(a.connection);
  ASSERT_FALSE(held.start());
  b.relItems.Save();
  b.item.NUM = 2;
  EXPECT_EQ(b.relItems.Update(), services::Failed);
  EXPECT_EQ(shown, (std::vector<std::string>{"Transaction cancelled"}));
  held.commit();
  EXPECT_EQ(tableRows("ITEMS.DAT", "NUM"), (std::vector<std::string>{"1"}));
  EXPECT_EQ(tableRows("COMPONENTS.DAT", "OWNER"), (std::vector<std::string>{"1"}));
}

}  // namespace
}  // namespace filetest
