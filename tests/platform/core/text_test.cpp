#include "platform/core/text.h"

#include <gtest/gtest.h>

#include "tests/support/cp1251.h"

namespace {

std::string raw(const core::Text<6>& t) { return std::string(t.bytes, 6); }

TEST(Text, AssignmentCutsToTheWidthAndPadsWithBlanks) {
  struct Case {
    std::string assigned;
    std::string stored;
  };
  const Case cases[] = {
      {"", "      "},
      {"ab", "ab    "},
      {"abcdef", "abcdef"},
      {"abcdefgh", "abcdef"},
      {cp("Выдано"), cp("Выдано")},
      {cp("Испорчено"), cp("Испорч")},
      {"  lead", "  lead"},
      {std::string("a\0b", 3), std::string("a\0b   ", 6)},
  };
  for (const Case& c : cases) {
    core::Text<6> t;
    t = c.assigned;
    EXPECT_EQ(raw(t), c.stored) << c.assigned;
    EXPECT_EQ(core::Text<6>(c.assigned).view(), core::trimRight(c.stored));
  }
}

TEST(Text, AssignmentBetweenWidthsAndFromItself) {
  core::Text<84> wide("Counterparty with a long name");
  core::Text<6> narrow;
  narrow = wide;
  EXPECT_EQ(raw(narrow), "Counte");
  wide = narrow;
  EXPECT_EQ(wide.str(), "Counte");
  EXPECT_EQ(std::string(wide.bytes + 6, 78), std::string(78, ' '));

  core::Text<6> t("abcdef");
  t = t.view().substr(2);  // overlapping source and target
  EXPECT_EQ(raw(t), "cdef  ");
  core::Text<6> shifted("abcd");
  shifted.ref().assign(std::string_view(shifted.bytes, 6).substr(0, 4));
  EXPECT_EQ(raw(shifted), "abcd  ");
}

TEST(Text, ComparisonIgnoresTrailingBlanksOnly) {
  struct Case {
    std::string a, b;
    int order;
  };
  const Case cases[] = {
      {"abc", "abc   ", 0},
      {"", "   ", 0},
      {"", "", 0},
      {" abc", "abc", -1},          // leading blanks count
      {"ab", "abc", -1},
      {"abd", "abc", 1},
      {"ABC", "abc", -1},           // case counts here
      {cp("я"), "z", 1},              // bytes compare unsigned
      {"a\tb", "a b", -1},
  };
  for (const Case& c : cases) {
    const int r = core::compareBlankPadded(c.a, c.b);
    EXPECT_EQ((r > 0) - (r < 0), c.order) << c.a << "|" << c.b;
    const int s = core::compareBlankPadded(c.b, c.a);
    EXPECT_EQ((s > 0) - (s < 0), -c.order) << c.a << "|" << c.b;
  }
  EXPECT_EQ(core::compareBlankPadded(std::string_view{}, std::string_view{}), 0);

  const core::Text<9> status(cp("Выдано"));
  const core::Text<20> same(cp("Выдано"));
  EXPECT_TRUE(status == same);
  EXPECT_TRUE(status == cp("Выдано   "));
  EXPECT_FALSE(status == cp("Выдан"));
  EXPECT_TRUE(core::Text<3>("ab") < core::Text<5>("abc"));
  EXPECT_TRUE(core::Text<3>().blank());
}

}  // namespace
