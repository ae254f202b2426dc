#include "platform/core/text.h"

#include <gtest/gtest.h>

namespace {

// The field's bytes: a six-character field has room for six characters of four bytes.
std::string raw(const core::Text<6>& t) { return std::string(t.bytes, sizeof t.bytes); }
std::string padded(std::string text) { return text.append(24 - text.size(), ' '); }

TEST(Text, AssignmentCutsToTheWidthAndPadsWithBlanks) {
  struct Case {
    std::string assigned;
    std::string stored;
  };
  const Case cases[] = {
      {"", ""},
      {"ab", "ab"},
      {"abcdef", "abcdef"},
      {"abcdefgh", "abcdef"},
      {"Выдано", "Выдано"},
      {"Испорчено", "Испорч"},
      {"  lead", "  lead"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
      {"Әбдірахманов", "Әбдіра"},
      {"😀😀😀😀😀😀😀", "😀😀😀😀😀😀"},
      {"ab\xFF\xFE"
       "cdef",
       "ab\xFF\xFE"
       "cd"},  // a byte that is no character counts as one
  };
  for (const Case& c : cases) {
    core::Text<6> t;
    t = c.assigned;
    EXPECT_EQ(raw(t), padded(c.stored)) << c.assigned;
    EXPECT_EQ(core::Text<6>(c.assigned).view(), core::trimRight(c.stored));
  }
}

// Trailing blanks go at every length and wherever the last other byte stands, in
// the sixteen- and eight-byte steps and the bytes after them; blanks inside stay.
TEST(Text, TrimRightDropsOnlyTheTrailingBlanks) {
  for (std::size_t kept = 0; kept <= 40; ++kept)
    for (std::size_t blanks = 0; blanks <= 40; ++blanks) {
      std::string text(kept, ' ');
      for (std::size_t i = 0; i < kept; i += 3) text[i] = char('a' + i % 26);
      if (kept) text[kept - 1] = '\xD0';  // a byte of a character, not a blank
      const std::string whole = text + std::string(blanks, ' ');
      EXPECT_EQ(core::trimRight(whole), text) << kept << " kept, " << blanks << " blanks";
    }
}

TEST(Text, AssignmentBetweenWidthsAndFromItself) {
  core::Text<84> wide("Counterparty with a long name");
  core::Text<6> narrow;
  narrow = wide;
  EXPECT_EQ(raw(narrow), padded("Counte"));
  wide = narrow;
  EXPECT_EQ(wide.str(), "Counte");
  EXPECT_EQ(std::string(wide.bytes + 6, sizeof wide.bytes - 6), std::string(sizeof wide.bytes - 6, ' '));

  core::Text<6> t("abcdef");
  t = t.view().substr(2);  // overlapping source and target
  EXPECT_EQ(raw(t), padded("cdef"));
  core::Text<6> shifted("abcd");
  shifted.ref().assign(std::string_view(shifted.bytes, 6).substr(0, 4));
  EXPECT_EQ(raw(shifted), padded("abcd"));
}

TEST(Text, ComparisonIgnoresTrailingBlanksOnly) {
  struct Case {
    std::string a, b;
    int order;
  };
  const Case cases[] = {
      {"abc", "abc   ", 0}, {"", "   ", 0},    {"", "", 0},        {" abc", "abc", -1},  // leading blanks count
      {"ab", "abc", -1},    {"abd", "abc", 1}, {"ABC", "abc", -1},                       // case counts here
      {"я", "z", 1},                                                                     // bytes compare unsigned
      {"a\tb", "a b", -1},
  };
  for (const Case& c : cases) {
    const int r = core::compareBlankPadded(c.a, c.b);
    EXPECT_EQ((r > 0) - (r < 0), c.order) << c.a << "|" << c.b;
    const int s = core::compareBlankPadded(c.b, c.a);
    EXPECT_EQ((s > 0) - (s < 0), -c.order) << c.a << "|" << c.b;
  }
  EXPECT_EQ(core::compareBlankPadded(std::string_view{}, std::string_view{}), 0);

  const core::Text<9> status("Выдано");
  const core::Text<20> same("Выдано");
  EXPECT_TRUE(status == same);
  EXPECT_TRUE(status == "Выдано   ");
  EXPECT_FALSE(status == "Выдан");
  EXPECT_TRUE(core::Text<3>("ab") < core::Text<5>("abc"));
  EXPECT_TRUE(core::Text<3>().blank());
}

}  // namespace
