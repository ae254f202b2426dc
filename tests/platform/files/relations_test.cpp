// Updates and deletes with the relations' cascades, restrictions and clears.
#include <filesystem>

#include "files_fixture.h"
#include "platform/files/fault_injection.h"

namespace filetest {
namespace {

class Relations : public FilesTest {
 protected:
  std::vector<std::string> components() { return tableRows("COMPONENTS.DAT", "OWNER, LABEL"); }
  std::vector<std::string> items() { return tableRows("ITEMS.DAT", "NUM, NAME"); }
};

TEST_F(Relations, ChangingTheLinkCarriesItToEveryRelatedRecord) {
  Station s;
  s.addItem(15, "a", {"p1", "p2"});
  s.addItem(16, "b", {"q1"});
  ASSERT_TRUE(s.findItem(15));
  s.relItems.Save();
  s.item.NUM = 16;
  ASSERT_EQ(s.relItems.Update(), services::Benign);
  EXPECT_EQ(components(), (std::vector<std::string>{"16|p1", "16|p2", "16|q1"}));
  EXPECT_EQ(s.componentOwnersInOrder(), (std::vector<int>{16, 16, 16}));
}

TEST_F(Relations, DeletingCascadesRestrictsOrClears) {
  struct Case {
    files::RelationMode mode;
    services::Level result;
    std::vector<std::string> messages, items, components;
  };
  for (const Case& c : {Case{files::RI_Cascade, services::Benign, {}, {"2|b"}, {"2|q"}},
                        Case{files::RI_Restrict,
                             services::Failed,
                             {"Ошибка удаления. Контрагент получал документы."},
                             {"1|a", "2|b"},
                             {"1|p1", "1|p2", "2|q"}},
                        Case{files::RI_Clear, services::Benign, {}, {"2|b"}, {"0|p1", "0|p2", "2|q"}}}) {
    SCOPED_TRACE(int(c.mode));
    std::filesystem::remove("ITEMS.DAT");
    std::filesystem::remove("COMPONENTS.DAT");
    shown.clear();
    Station s(c.mode);
    watched = {&s.connection};
    s.addItem(1, "a", {"p1", "p2"});
    s.addItem(2, "b", {"q"});
    ASSERT_TRUE(s.findItem(1));
    EXPECT_EQ(s.relItems.Delete(false), c.result);
    EXPECT_EQ(shown, c.messages);
    EXPECT_FALSE(messageInTransaction);
    EXPECT_EQ(items(), c.items);
    EXPECT_EQ(components(), c.components);
  }
}

TEST_F(Relations, AnEmptyLinkHasNoRelatedRecords) {
  Station s(files::RI_Restrict);
  s.addItem(0, "zero", {"p"});
  ASSERT_TRUE(s.namesInOrder(ITM_K1).empty());
  s.items.Set(ITM_K2);
  ASSERT_EQ(s.items.TryNext(), services::Benign);
  EXPECT_EQ(s.relItems.Delete(false), services::Benign) << "components with owner 0 do not restrict";
  EXPECT_EQ(components(), (std::vector<std::string>{"0|p"}));
}

TEST_F(Relations, AFailureHalfwayLeavesEveryFileAsItWas) {
  {
    Station s;
    s.addItem(1, "a", {"p1", "p2", "p3", "p4"});
    s.addItem(2, "b", {"q"});
  }
  for (int failAt : {1, 2, 4, 5}) {
    SCOPED_TRACE(failAt);
    shown.clear();
    const std::string itemBytes = fileBytes("ITEMS.DAT"), componentBytes = fileBytes("COMPONENTS.DAT");
    Station s;
    watched = {&s.connection};
    ASSERT_TRUE(s.findItem(1));
    s.relItems.Save();
    s.item.NUM = 3;
    files::FaultInjection::instance() = {0, failAt - 1, 1};
    EXPECT_EQ(s.relItems.Update(), services::Failed);
    EXPECT_EQ(shown, (std::vector<std::string>{"Record was not updated"}));
    EXPECT_FALSE(messageInTransaction) << "messages come after the rollback";
    EXPECT_EQ(items(), (std::vector<std::string>{"1|a", "2|b"}));
    EXPECT_EQ(components(), (std::vector<std::string>{"1|p1", "1|p2", "1|p3", "1|p4", "2|q"}));
    EXPECT_TRUE(fileBytes("ITEMS.DAT") == itemBytes);
    EXPECT_TRUE(fileBytes("COMPONENTS.DAT") == componentBytes);
    // The failed update left the record as read: trying again succeeds.
    files::FaultInjection::instance() = {};
    EXPECT_EQ(s.item.NUM.toInt(), 3);
    EXPECT_EQ(s.relItems.Update(), services::Benign);
    s.item.NUM = 1;
    EXPECT_EQ(s.relItems.Update(), services::Benign);
  }
}

TEST_F(Relations, AFailedDeleteOfTheOwnerAsksToTryAgain) {
  Station s;
  s.addItem(1, "a", {"p1", "p2"});
  ASSERT_TRUE(s.findItem(1));
  // The components go, then the item's own delete (the third write) fails.
  files::FaultInjection::instance() = {0, 2, 1};
  answers = {services::Yes, services::Yes};
  EXPECT_EQ(s.relItems.Delete(true), services::Benign);
  EXPECT_EQ(shown, (std::vector<std::string>{"Confirm Delete", "Record was not deleted", "Record Delete Error"}));
  EXPECT_TRUE(items().empty());
  EXPECT_TRUE(components().empty());
}

TEST_F(Relations, AFailedDeleteGivenUpWritesNothingAndNoCancelsFirst) {
  Station s;
  s.addItem(1, "a", {"p1"});
  ASSERT_TRUE(s.findItem(1));
  answers = {services::No};
  EXPECT_EQ(s.relItems.Delete(true), services::Failed);
  EXPECT_EQ(shown, (std::vector<std::string>{"Confirm Delete"}));
  files::FaultInjection::instance() = {0, 1, 1};
  answers = {services::No};
  shown.clear();
  EXPECT_EQ(s.relItems.Delete(false), services::Failed);
  EXPECT_EQ(shown, (std::vector<std::string>{"Record was not deleted", "Record Delete Error"}));
  EXPECT_EQ(items(), (std::vector<std::string>{"1|a"}));
  EXPECT_EQ(components(), (std::vector<std::string>{"1|p1"}));
}

}  // namespace
}  // namespace filetest

namespace filetest {
namespace {

// Quick scan reaches the files of look-up relations with propagation 1, and no others.
TEST_F(Relations, QuickScanPropagatesThroughLookUpRelationsOnly) {
  Station s;
  s.relItems.SetQuickScan(true, 1);  // its relation to the components has a key: not followed
  EXPECT_TRUE(s.itemFile.quickScan());
  EXPECT_FALSE(s.componentFile.quickScan());
  s.relItems.SetQuickScan(false, 1);
  s.relComponents.SetQuickScan(true);  // without propagation: the file alone
  EXPECT_TRUE(s.componentFile.quickScan());
  EXPECT_FALSE(s.itemFile.quickScan());
  s.relComponents.SetQuickScan(true, 1);  // the components look their item up
  EXPECT_TRUE(s.itemFile.quickScan());
  s.relComponents.SetQuickScan(false, 1);
  EXPECT_FALSE(s.componentFile.quickScan());
  EXPECT_FALSE(s.itemFile.quickScan());
}

}  // namespace
}  // namespace filetest
