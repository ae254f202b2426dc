// The page model a report prints: placement in millimetres with run-time positions and
// fonts and the origin shift, page headers and footers, groups with their breaks,
// count totals, continuation pages.

#include <gtest/gtest.h>

#include "platform/core/codepage.h"
#include "platform/report/report.h"

namespace report {
namespace {

using ui::FontLayout;

core::Text<20> name;
core::Text<10> town;

constexpr ReportControl kHeader[] = {
    {.kind = ControlKind::String, .use = "?TITLE", .at = {10, 2, 100, 5}, .text = "Список"},
    {.kind = ControlKind::Text, .use = "?FIRST", .at = {120, 2, 60, 5}, .picture = "s20"}};
constexpr ReportControl kTownHeader[] = {
    {.kind = ControlKind::Text, .use = "?TOWN", .at = {10, 0, 50, 5}, .picture = "s10"}};
constexpr ReportControl kDetail[] = {
    {.kind = ControlKind::Text,
     .use = "?NAME",
     .at = {20, 1, 80, 5},
     .picture = "s20",
     .font = {.face = "Arial CYR", .size = 10, .style = ui::fontstyle::Bold}},
    {.kind = ControlKind::Line, .use = "?RULE", .at = {0, 0, 0, 6}},
};
constexpr ReportControl kTownFooter[] = {
    {.kind = ControlKind::Text,
     .use = "?TOWNCOUNT",
     .at = {10, 0, 20, 5},
     .picture = "n_4",
     .total = Total::Count,
     .resetOn = "town"},
    {.kind = ControlKind::Text, .use = "?TOWNEND", .at = {40, 0, 50, 5}, .picture = "s10"},
};
constexpr ReportControl kFooter[] = {
    {.kind = ControlKind::Text, .use = "?ALLCOUNT", .at = {10, 1, 20, 5}, .picture = "n_4", .total = Total::Count},
    {.kind = ControlKind::Box, .use = "?FRAME", .at = {0, 0, 190, 8}},
};
constexpr BandLayout kBands[] = {
    {.kind = BandKind::PageHeader, .use = "?HEADER", .height = 10, .controls = kHeader},
    {.kind = BandKind::GroupHeader, .use = "?GH", .height = 6, .breakOn = "town", .controls = kTownHeader},
    {.kind = BandKind::Detail, .use = "?DETAIL", .height = 7, .controls = kDetail},
    {.kind = BandKind::GroupFooter, .use = "?GF", .height = 6, .breakOn = "town", .controls = kTownFooter},
    {.kind = BandKind::PageFooter, .use = "?FOOTER", .height = 10, .controls = kFooter},
};
// Page area: 100 mm tall from 10 mm; header 10 and footer 10 leave 80 mm for the body.
constexpr ReportLayout kList{
    .title = "list", .area = {5, 10, 200, 100}, .font = {.face = "Times New Roman CYR", .size = 9}, .bands = kBands};

class ReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    report.bind("?NAME", ui::Var::of(name));
    report.bind("?FIRST", ui::Var::of(name));
    report.bind("?TOWN", ui::Var::of(town));
    report.bind("?TOWNEND", ui::Var::of(town));
    report.bindBreak("town", ui::Var::of(town));
    report.open();
  }
  void detail(const char* n, const char* t) {
    name = std::string(n);
    town = std::string(t);
    ASSERT_TRUE(report.print("?DETAIL"));
  }
  static std::vector<std::string> uses(const Page& p) {
    std::vector<std::string> out;
    for (const PlacedText& t : p.texts) out.push_back(t.use + "=" + t.text.toStdString());
    return out;
  }
  Report report{kList};
};

TEST_F(ReportTest, PlacesControlsInMillimetresFromTheAreaAndBand) {
  detail("Иванов", "Тверь");
  report.end();
  ASSERT_EQ(report.pageCount(), 1u);
  const Page& p = report.document().pages[0];
  // Header at the area's top (10), the group header under it (20), the detail at 26.
  const PlacedText* n = p.text("?NAME");
  ASSERT_NE(n, nullptr);
  EXPECT_DOUBLE_EQ(n->box.x, 25.0);
  EXPECT_DOUBLE_EQ(n->box.y, 27.0);
  EXPECT_EQ(n->text, QString::fromUtf8("Иванов"));
  EXPECT_EQ(n->font.face, "Arial CYR");
  EXPECT_EQ(n->font.size, 10);
  EXPECT_EQ(p.text("?TITLE")->font.face, "Times New Roman CYR");  // the report's font
  ASSERT_EQ(p.lines.size(), 1u);
  EXPECT_DOUBLE_EQ(p.lines[0].y1, 26.0);
  EXPECT_DOUBLE_EQ(p.lines[0].y2, 32.0);
  // The footer sits at the bottom of the area: 110 − 10.
  EXPECT_DOUBLE_EQ(p.text("?ALLCOUNT")->box.y, 101.0);
  ASSERT_EQ(p.boxes.size(), 1u);
  EXPECT_DOUBLE_EQ(p.boxes[0].box.y, 100.0);
}

TEST_F(ReportTest, RunTimePositionFontAndOriginShiftMoveTheItem) {
  const int c = report.control("?NAME");
  report.setX(c, 117.5);
  report.setY(c, 2.0);
  report.setFontFace(c, "Courier New");
  report.setFontSize(c, 12);
  report.setFontStyle(c, ui::fontstyle::Normal | ui::fontstyle::Italic);
  report.setOrigin(-2.0, 1.5);
  detail("Петров", "Тверь");
  report.end();
  const PlacedText* n = report.document().pages[0].text("?NAME");
  EXPECT_DOUBLE_EQ(n->box.x, 5 + 117.5 - 2.0);
  EXPECT_DOUBLE_EQ(n->box.y, 26 + 2.0 + 1.5);
  EXPECT_EQ(n->font.face, "Courier New");
  EXPECT_EQ(n->font.size, 12);
  EXPECT_EQ(n->font.style, ui::fontstyle::Normal | ui::fontstyle::Italic);
}

// A face left empty and a size of 0 take the designed ones; a style without a weight is
// the normal weight, not the designed bold.
TEST_F(ReportTest, EmptyFaceAndSizeFallBackToTheDesignedFontAWeightOfNoughtIsNormal) {
  const std::pair<int, int> styles[] = {
      {0, ui::fontstyle::Normal},
      {ui::fontstyle::Italic | ui::fontstyle::Underline,
       ui::fontstyle::Normal | ui::fontstyle::Italic | ui::fontstyle::Underline},
      {ui::fontstyle::Bold, ui::fontstyle::Bold},
  };
  const int c = report.control("?NAME");
  report.setFontFace(c, "");
  report.setFontSize(c, 0);
  for (const auto& [set, printed] : styles) {
    report.setFontStyle(c, set);
    detail("Петров", "Тверь");
  }
  report.end();
  std::vector<int> seen;
  for (const PlacedText& t : report.document().pages[0].texts) {
    if (t.use != "?NAME") continue;
    EXPECT_EQ(t.font.face, "Arial CYR");
    EXPECT_EQ(t.font.size, 10);
    seen.push_back(t.font.style);
  }
  EXPECT_EQ(seen, (std::vector<int>{styles[0].second, styles[1].second, styles[2].second}));
}

// The footer of a group shows its own town, though the next group's record is in hand.
TEST_F(ReportTest, GroupsBreakWithFootersAndHeadersAndCountTotals) {
  detail("А", "Тверь");
  detail("Б", "Тверь");
  detail("В", "Клин");
  report.end();
  ASSERT_EQ(report.pageCount(), 1u);
  EXPECT_EQ(uses(report.document().pages[0]),
            (std::vector<std::string>{"?TITLE=Список", "?FIRST=А", "?TOWN=Тверь", "?NAME=А", "?NAME=Б",
                                      "?TOWNCOUNT=   2", "?TOWNEND=Тверь", "?TOWN=Клин", "?NAME=В", "?TOWNCOUNT=   1",
                                      "?TOWNEND=Клин", "?ALLCOUNT=   3"}));
}

TEST_F(ReportTest, ABandThatDoesNotFitGoesOnAContinuationPageWithHeaderAndFooter) {
  // Body room 80 mm: group header 6, then details of 7: 10 fit (76), the 11th does not.
  for (int i = 0; i < 11; ++i) detail(std::to_string(i).c_str(), "Тверь");
  report.end();
  ASSERT_EQ(report.pageCount(), 2u);
  const Page& second = report.document().pages[1];
  EXPECT_EQ(uses(second).front(), "?TITLE=Список");
  EXPECT_EQ(second.text("?FIRST")->text, "10");  // the values in hand when the page began
  EXPECT_DOUBLE_EQ(second.text("?NAME")->box.y, 21.0);
  EXPECT_NE(report.document().pages[0].text("?ALLCOUNT"), nullptr);
  EXPECT_EQ(second.text("?ALLCOUNT")->text, "  11");
}

TEST_F(ReportTest, BlankTextsPrintNothingAndDiscardDropsEveryPage) {
  detail("", "Тверь");
  EXPECT_EQ(report.document().pages[0].text("?NAME"), nullptr);
  report.discard();
  EXPECT_EQ(report.pageCount(), 0u);
  EXPECT_FALSE(report.print("?DETAIL"));
  EXPECT_FALSE(Report(kList).print("?DETAIL"));
}

TEST(ReportStructure, ATotalResetOnAnUnknownBreakIsRefused) {
  static constexpr ReportControl kBad[] = {{.use = "?C", .total = Total::Count, .resetOn = "nowhere"}};
  static constexpr BandLayout kBandsBad[] = {{.use = "?DETAIL", .height = 5, .controls = kBad}};
  EXPECT_THROW(Report(ReportLayout{.bands = kBandsBad}), std::invalid_argument);
}

}  // namespace
}  // namespace report
