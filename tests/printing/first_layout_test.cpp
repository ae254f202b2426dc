// The layout file created because it was missing starts with one layout record: the
// designed places and font. A layout file that already exists is never written to.

#include "tests/printing/printout_fixture.h"

namespace printing::testing {
namespace {

using FirstLayout = PrintoutTest;

TEST_F(FirstLayout, ANewLayoutFileHoldsTheDesignedLayoutAsRecordOne) {
  onRegisterThread([] {
    withFiles([] {
      Access_LAST->Set(data::LAS_K1);
      ASSERT_EQ(Access_LAST->Next(), services::Benign);
      EXPECT_EQ(LAS.NFORM.scaled(), 1);
      EXPECT_EQ(std::string(LAS.NAME.view()), "Настройка по бланку");
      EXPECT_EQ(LAS.AXF2.scaled(), 220);  // the recipient line's designed box
      EXPECT_EQ(LAS.AYF2.scaled(), 760);
      EXPECT_EQ(LAS.AZF1.scaled(), 1510);  // FRM:F1 through its X field of another name
      EXPECT_EQ(LAS.AXF251.scaled(), 11700);
      EXPECT_EQ(LAS.AXF47.scaled(), 240);  // the stub's own items from the stub's structure
      EXPECT_EQ(LAS.AYF49.scaled(), 2490);
      EXPECT_EQ(LAS.AXF10.scaled(), 0);  // the reserved pair places nothing
      EXPECT_EQ(LAS.TYPEFACE.str(), "Times New Roman CYR");
      EXPECT_EQ(int(LAS.FONTSIZE), 11);
      EXPECT_EQ(int(LAS.FONTSTYLE), ui::fontstyle::Bold);
      EXPECT_EQ(int(LAS.CHARSET), 204);
      EXPECT_EQ(Access_LAST->Next(), services::Failed);  // and nothing else
    });
  });
  EXPECT_EQ(reg::testing::storedRows("LAST.DAT", "NFORM").size(), 1u);
}

TEST_F(FirstLayout, AnExistingEmptyLayoutFileStaysEmpty) {
  onRegisterThread([] {
    withFiles([] {
      Access_LAST->Set(data::LAS_K1);
      ASSERT_EQ(Access_LAST->Next(), services::Benign);
      ASSERT_EQ(Access_LAST->Delete(), services::Benign);
    });
    withFiles([] {});  // opened again: it exists
  });
  EXPECT_TRUE(reg::testing::storedRows("LAST.DAT", "NFORM").empty());
}

}  // namespace
}  // namespace printing::testing
