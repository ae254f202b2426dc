// Priming new records with an automatic number.
#include <filesystem>

#include "files_fixture.h"
#include "platform/files/fault_injection.h"

namespace filetest {
namespace {

class AutoNumber : public FilesTest {};

TEST_F(AutoNumber, NumbersFromOneAndReusesTheHighestAfterItsDeletion) {
  Station s;
  ASSERT_EQ(s.items.PrimeRecord(), services::Benign);
  EXPECT_EQ(s.item.NUM.toInt(), 1);
  EXPECT_TRUE(s.item.NAME.blank());
  s.item.NAME = "one";
  ASSERT_EQ(s.items.Insert(), services::Benign);
  ASSERT_EQ(s.items.PrimeRecord(), services::Benign);
  EXPECT_EQ(s.item.NUM.toInt(), 2);
  s.item.NAME = "two";
  ASSERT_EQ(s.items.Insert(), services::Benign);
  EXPECT_EQ(tableRows("ITEMS.DAT", "NUM, NAME"), (std::vector<std::string>{"1|one", "2|two"}))
      << "the insert fills the record that held the number";
  ASSERT_EQ(s.relItems.Delete(false), services::Benign);
  ASSERT_EQ(s.items.PrimeRecord(), services::Benign);
  EXPECT_EQ(s.item.NUM.toInt(), 2);
}

TEST_F(AutoNumber, TheNumberIsHeldAtOnceAndGivenBackByCancel) {
  Station first, second;
  ASSERT_EQ(first.items.PrimeRecord(), services::Benign);
  ASSERT_EQ(second.items.PrimeRecord(), services::Benign);
  EXPECT_EQ(first.item.NUM.toInt(), 1);
  EXPECT_EQ(second.item.NUM.toInt(), 2) << "another station never gets a held number";
  EXPECT_TRUE(second.items.HoldsAutoInc());
  EXPECT_EQ(second.relItems.CancelAutoInc(), services::Benign);
  EXPECT_FALSE(second.items.HoldsAutoInc());
  EXPECT_EQ(tableRows("ITEMS.DAT", "NUM"), (std::vector<std::string>{"1"}));
  EXPECT_EQ(second.relItems.CancelAutoInc(), services::Benign) << "nothing held: nothing to do";
  EXPECT_TRUE(shown.empty());
}

TEST_F(AutoNumber, ThreeFailuresAskWhetherToTryAgain) {
  struct Case {
    services::Button answer;
    int failing;  // writes that fail in a row
    services::Level result;
    std::vector<std::string> rows;
  };
  for (const Case& c : {Case{services::No, 3, services::Failed, {}}, Case{services::Yes, 4, services::Benign, {"1"}}}) {
    std::filesystem::remove("ITEMS.DAT");
    shown.clear();
    answers = {c.answer};
    Station s;
    files::FaultInjection::instance() = {0, 0, c.failing};
    EXPECT_EQ(s.items.PrimeRecord(), c.result);
    EXPECT_EQ(shown, (std::vector<std::string>{"Auto Increment Error"}));
    EXPECT_EQ(shownLines.front()[2], "Key: itm:k1");
    EXPECT_EQ(s.items.HoldsAutoInc(), c.result == services::Benign);
    EXPECT_EQ(tableRows("ITEMS.DAT", "NUM"), c.rows);
  }
}

}  // namespace
}  // namespace filetest
