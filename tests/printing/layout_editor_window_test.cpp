// The layout editor's window: one X and one Y spin box per position pair, on the right
// tab, with the right picture, range and tip; and the face name the font dialog stores.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/records.h"
#include "layouts/layout_editor.h"
#include "printing/layout_editor.h"

namespace printing {
namespace {

using ui::ControlKind;
using ui::ControlLayout;

// The spin boxes of the pairs by the record field they edit.
std::map<std::string, const ControlLayout*> pairSpins() {
  std::map<std::string, const ControlLayout*> found;
  for (const ControlLayout& c : layouts::updateNastr().controls)
    if (c.kind == ControlKind::Spin && std::string(c.use) != "?LAS:FONTSIZE") found[std::string(c.use).substr(5)] = &c;
  return found;
}

TEST(LayoutEditorWindow, HasAnXAndAYSpinBoxForEveryPairButTheFourthAndTheReserved) {
  const auto spins = pairSpins();
  EXPECT_EQ(spins.size(), 204u);
  const core::RecordLayout& record = data::LastRecord::layout();
  for (std::size_t n = 3; n <= 210; n += 2) {
    const int pair = int(n - 1) / 2;
    const std::string x = record.field(n).name, y = record.field(n + 1).name;
    const bool none = pair == 4 || pair == 17;
    ASSERT_EQ(spins.count(x), none ? 0u : 1u) << x;
    ASSERT_EQ(spins.count(y), none ? 0u : 1u) << y;
    if (none) continue;
    const ControlLayout& sx = *spins.at(x);
    const ControlLayout& sy = *spins.at(y);
    EXPECT_STREQ(sx.parent, pair <= 47 ? "?TAB:1" : "?TAB:2") << x;
    EXPECT_STREQ(sy.parent, sx.parent) << y;
    EXPECT_EQ(sy.at.y, sx.at.y) << y;  // the same row
    EXPECT_GE(sy.at.x - sx.at.x, 44) << y;
    EXPECT_LE(sy.at.x - sx.at.x, 48) << y;
    const int width = pair >= 24 && pair <= 47 ? 46 : 43;
    EXPECT_EQ(sx.at.width, width) << x;
    EXPECT_EQ(sy.at.width, width) << y;
    EXPECT_EQ(sx.at.height, 9) << x;
    EXPECT_DOUBLE_EQ(sx.step, 0.1) << x;
    EXPECT_TRUE(sx.flags & ui::flag::Across) << x;  // arrows left and right
    EXPECT_FALSE(sy.flags & ui::flag::Across) << y;
    EXPECT_TRUE(sx.flags & ui::flag::Right) << x;
    EXPECT_TRUE(sx.flags & ui::flag::Flat) << x;
  }
}

TEST(LayoutEditorWindow, PicturesAndRangesFollowTheirPairs) {
  const auto spins = pairSpins();
  const struct {
    const char* field;
    const char* picture;
    double low, high;  // both 0: none
  } cases[] = {
      {"AXZ1", "@n-10.1", 5, 100}, {"AYZ3", "@n-10.1", 5, 100}, {"AXDAY", "@n-10.1", 0, 0}, {"AYGOD", "@n-10.1", 0, 0},
      {"AZF1", "@n-6.1", 0, 0},    {"AYF1", "@n-10.1", 0, 0},   {"AXF2", "@n-10.1", 0, 0},  {"AYF2", "@n-6.1", 0, 0},
      {"AXF251", "@n-6.1", 0, 0},  {"AYF50", "@n-6.1", 0, 0},
  };
  for (const auto& c : cases) {
    const ControlLayout& s = *pairSpins().at(c.field);
    EXPECT_STREQ(s.picture, c.picture) << c.field;
    EXPECT_DOUBLE_EQ(s.rangeLow, c.low) << c.field;
    EXPECT_DOUBLE_EQ(s.rangeHigh, c.high) << c.field;
  }
  int wide = 0;
  for (const auto& [field, s] : spins) wide += std::string(s->picture) == "@n-10.1";
  EXPECT_EQ(wide, 14);  // the other 190 are "n-6.1"
}

TEST(LayoutEditorWindow, TheYSpinBoxCarriesTheXTipWithItsOwnLetter) {
  const auto spins = pairSpins();
  const struct {
    const char* x;
    const char* y;
    const char* xTip;
    const char* yTip;
  } cases[] = {
      {"AXZ1", "AYZ1", "[Субъект РФ]  X строка 1", "[Субъект РФ]  Y строка 1"},
      {"AZF1", "AYF1", "[выдал]  X строка 1", "[выдал]  Y строка 1"},
      {"AXF2", "AYF2", "[выдал]  X строка 2", "выдал]  Y строка 2"},
      {"AXF6", "AYF6", "[в количестве]  X", "[в количестве]  Y"},
      {"AXF14", "AYF14", "[карантинировались]  Х строка 1", "[карантинировались]  Y строка 1"},  // Cyrillic
      {"AXF16", "AYF16", "[в лаборатории]  X  строка 1", "[в лаборатории]  Y  строка 1"},
      {"AXF173", "AYF173", "[Результаты исследования]  X строка 1", "[Результаты исследования]  Y строка 1"},
      {"AXF18", "AYF18", "", ""},
      {"AXF251", "AYF251", "", ""},
      {"AXF293", "AYF293", "[Животные обработаны против, год]  X строка 1",
       "[Животные обработаны против, год]  Y строка 1"},
      {"AXF50", "AYF50", "[Ф. И. О., выдал]  X строка 1", "[Ф. И. О., выдал]  Y строка 1"},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(spins.at(c.x)->tip, c.xTip) << c.x;
    EXPECT_STREQ(spins.at(c.y)->tip, c.yTip) << c.y;
  }
}

TEST(LayoutEditorFont, AChosenFaceIsStoredWithTheCyrillicSuffix) {
  const std::string longName(29, 'A');
  const struct {
    std::string chosen, stored;
  } cases[] = {
      {"Arial", "Arial Cyr"},
      {"Arial   ", "Arial Cyr"},
      {"Times New Roman Cyr", "Times New Roman Cyr"},
      {"Liberation Sans", "Liberation Sans Cyr"},
      {"Courier CYR", "Courier CYR Cyr"},  // the case counts
      {longName, longName + " C"},         // cut to the field's 31 characters
      {"", " Cyr"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(storedFaceName(c.chosen).str(), std::string(c.stored).substr(0, 31)) << c.chosen;
}

}  // namespace
}  // namespace printing
