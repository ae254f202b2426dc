#include "platform/core/picture.h"

#include <gtest/gtest.h>

#include <QDate>
#include <limits>

#include "platform/core/date.h"
#include "platform/core/text.h"

namespace {

using core::Picture;
using Kind = core::Picture::Kind;

Picture pic(std::string_view text) {
  const std::optional<Picture> p = Picture::parse(text);
  if (!p) ADD_FAILURE() << "not a picture: " << text;
  return p.value_or(*Picture::parse("s1"));
}

TEST(Picture, ParsesThePicturesInUse) {
  struct Case {
    const char* text;
    Kind kind;
    int width;
    int places;
    bool isSigned;
    bool blankWhenZero;
  };
  const Case cases[] = {
      {"s25", Kind::kText, 25, 0, false, false},     {"@s80", Kind::kText, 80, 0, false, false},
      {"S255", Kind::kText, 255, 0, false, false},   {"n_8b", Kind::kNumber, 8, 0, false, true},
      {"@n_9b", Kind::kNumber, 9, 0, false, true},   {"N_5B", Kind::kNumber, 5, 0, false, true},
      {"n_9", Kind::kNumber, 9, 0, false, false},    {"n2b", Kind::kNumber, 2, 0, false, true},
      {"n-10.1", Kind::kNumber, 10, 1, true, false}, {"n-6.1", Kind::kNumber, 6, 1, true, false},
      {"n-5.1", Kind::kNumber, 5, 1, true, false},   {"P##P", Kind::kPattern, 2, 0, false, false},
      {"P##Pb", Kind::kPattern, 2, 0, false, true},  {"@P####Pb", Kind::kPattern, 4, 0, false, true},
      {"d06.b", Kind::kDate, 10, 0, false, true},    {"@d6.b", Kind::kDate, 10, 0, false, true},
      {"d6", Kind::kDate, 10, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<Picture> p = Picture::parse(c.text);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->kind(), c.kind);
    EXPECT_EQ(p->width(), c.width);
    EXPECT_EQ(p->places(), c.places);
    EXPECT_EQ(p->isSigned(), c.isSigned);
    EXPECT_EQ(p->blankWhenZero(), c.blankWhenZero);
  }
  EXPECT_TRUE(pic("d06.b").dayLeadingZero());
  EXPECT_FALSE(pic("d6.b").dayLeadingZero());
  EXPECT_EQ(pic("d6.b").separator(), '.');
  EXPECT_EQ(pic("d6").separator(), '/');
}

TEST(Picture, RejectsTextsThatAreNoPicture) {
  for (const char* text : {"",         "@",      "s",   "s0", "sx",    "s12b",  "n",  "n-",     "n_", "n2.2", "n5x",
                           "n-10.1.2", "n12345", "P##", "PP", "P#a#P", "P##Px", "d5", "d06.bx", "d",  "x12",  "@@s5"})
    EXPECT_FALSE(Picture::parse(text).has_value()) << text;
}

struct FormatCase {
  const char* picture;
  std::int64_t scaled;
  int places;
  const char* shown;
};

TEST(Picture, FormatsNumbersAndDates) {
  const FormatCase cases[] = {
      {"n_8b", 0, 0, ""},
      {"n_8b", 5, 0, "       5"},
      {"n_8b", 5, -1, "       5"},  // no places below zero
      {"n_8b", 12345678, 0, "12345678"},
      {"n_8b", 123456789, 0, "123456789"},  // too wide: shown whole, never cut
      {"n_9", 0, 0, "        0"},
      {"n_5b", 25, 1, "    3"},  // 2.5 rounds half away from zero
      {"n2b", 7, 0, " 7"},
      {"n2b", -3, 0, "-3"},  // a count below zero keeps its sign
      {"n2b", 123, 0, "123"},
      {"n-6.1", 125, 1, "  12.5"},
      {"n-6.1", -9999, 1, "-999.9"},
      {"n-6.1", 99999, 1, "9999.9"},
      {"n-6.1", 0, 1, "   0.0"},
      {"n-6.1", 7, 0, "   7.0"},
      {"n-6.1", 1234, 2, "  12.3"},
      {"n-6.1", 1235, 2, "  12.4"},
      {"n-6.1", -1235, 2, " -12.4"},
      {"n-6.1", -4, 2, "   0.0"},    // no negative zero
      {"n-6.1", 9996, 3, "  10.0"},  // rounding carries
      {"n-10.1", 12, 0, "      12.0"},
      {"n-10.1", 99999, 0, "   99999.0"},
      {"P##P", 5, 0, "05"},
      {"P##P", 0, 0, "00"},
      {"P##P", 13, 0, "13"},
      {"P##P", 113, 0, "113"},
      {"P##P", -5, 0, "-05"},
      {"P##Pb", 0, 0, ""},
      {"P##Pb", 7, 0, "07"},
      {"P####Pb", 2013, 0, "2013"},
      {"P####Pb", 5, 0, "0005"},
      {"d06.b", 77467, 0, "01.02.2013"},
      {"d06.b", 0, 0, ""},
      {"d06.b", 4, 0, "01.01.1801"},
      {"d06.b", 2994626, 0, "31.12.9999"},
      {"d06.b", 81818, 0, "31.12.2024"},
      {"d06.b", 2994627, 0, "##########"},  // no valid date: never a wrong one
      {"d06.b", -1, 0, "##########"},
      {"@d6.b", 77467, 0, " 1.02.2013"},
      {"d6.b", 81818, 0, "31.12.2024"},
      {"d6", 77467, 0, " 1/02/2013"},
      {"s8", 123, 0, "123"},
      {"s8", -125, 1, "-12.5"},
      {"s2", 12345, 0, "12"},
  };
  for (const FormatCase& c : cases)
    EXPECT_EQ(pic(c.picture).format(c.scaled, c.places), c.shown) << c.picture << " " << c.scaled << "/" << c.places;
  EXPECT_EQ(pic("n_8b").format(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(Picture, FormatsTextFields) {
  struct Case {
    const char* picture;
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"s5", "Привет мир", "Приве"},
      {"s5", "ab   ", "ab"},
      {"s5", "", ""},
      // Texts through other pictures are read as numbers: test dates hold day numbers,
      // the day and year texts of the back digits.
      {"d06.b", "77467            ", "01.02.2013"},
      {"d06.b", "                 ", ""},
      {"d06.b", "нет даты", ""},
      {"d6.b", " 77467", " 1.02.2013"},
      {"P##Pb", "5 ", "05"},
      {"P##Pb", "  ", ""},
      {"P##Pb", "x", ""},
      {"P####Pb", "2013", "2013"},
      {"n_8b", " 42", "      42"},
      {"n_8b", "99999999999999999999999", "99999999999999999999999"},
  };
  for (const Case& c : cases) EXPECT_EQ(pic(c.picture).formatText(c.text), c.shown) << c.picture << " " << c.text;
}

struct ParseCase {
  const char* picture;
  std::string typed;
  int places;
  std::optional<std::int64_t> value;
};

TEST(Picture, ParsesTypedNumbers) {
  const std::nullopt_t no = std::nullopt;
  const ParseCase cases[] = {
      {"n_8b", "42", 0, 42},
      {"n_8b", "  42  ", 0, 42},
      {"n_8b", "", 0, 0},
      {"n_8b", "   ", 0, 0},
      {"n_8b", "12345678", 0, 12345678},
      {"n_8b", "123456789", 0, no},  // wider than the picture
      {"n_8b", "-5", 0, no},         // the picture shows no sign
      {"n_8b", "4x", 0, no},
      {"n_8b", "4 2", 0, no},
      {"n_8b", "1.5", 0, 2},              // the picture has no decimals
      {"n_9b", "1234567", 2, 123456700},  // into a field with places
      {"n-6.1", "12.34", 1, 123},
      {"n-6.1", "-999.9", 1, -9999},
      {"n-6.1", "9999.9", 1, 99999},
      {"n-6.1", "10000", 1, no},
      {"n-6.1", "-1000", 1, no},
      {"n-6.1", "1,5", 1, 15},
      {"n-6.1", "+3", 1, 30},
      {"n-6.1", "-", 1, no},
      {"n-6.1", ".", 1, no},
      {"n-6.1", "1.2.3", 1, no},
      {"n-6.1", ".5", 1, 5},
      {"n-6.1", "1.25", 2, 130},  // taken to the picture's one decimal
      {"n-10.1", "10.5", 0, 11},
      {"s8", "123", 0, 123},
      {"s8", "12.5", 1, 125},
      {"s8", "abc", 0, no},
      {"s8", "123456789012345678901", 0, no},  // beyond the numbers a field can hold
      {"P##P", "5", 0, 5},
      {"P##P", "05", 0, 5},
      {"P##P", " 7 ", 0, 7},
      {"P##P", "", 0, 0},
      {"P##P", "123", 0, no},
      {"P##P", "-5", 0, no},
      {"P##P", "5a", 0, no},
      {"P####Pb", "2013", 0, 2013},
      {"P####Pb", "0002013", 0, 2013},
  };
  for (const ParseCase& c : cases)
    EXPECT_EQ(pic(c.picture).parseNumber(c.typed, c.places), c.value) << c.picture << " '" << c.typed << "'";
}

// Day, month and year are parted by a point, a slash, a hyphen, a comma (the keypad's
// point in a Russian layout) or a blank.
TEST(Picture, ParsesTypedDatesAndRejectsInvalidOnes) {
  const std::nullopt_t no = std::nullopt;
  const ParseCase cases[] = {
      {"d06.b", "01.02.2013", 0, 77467}, {"d06.b", "1.2.2013", 0, 77467},     {"d06.b", " 1.02.2013", 0, 77467},
      {"d06.b", "01/02/2013", 0, 77467}, {"d06.b", "01-02-2013", 0, 77467},   {"d06.b", "01022013", 0, 77467},
      {"d06.b", "01.02.13", 0, 77467},   {"d06.b", "010213", 0, 77467},       {"d06.b", "", 0, 0},
      {"d06.b", "29.02.2000", 0, 72746}, {"d06.b", "31.12.9999", 0, 2994626}, {"d06.b", "01.01.1801", 0, 4},
      {"d06.b", "31.02.2013", 0, no},    {"d06.b", "29.02.1900", 0, no},      {"d06.b", "29.02.2013", 0, no},
      {"d06.b", "32.01.2013", 0, no},    {"d06.b", "01.13.2013", 0, no},      {"d06.b", "00.00.0000", 0, no},
      {"d06.b", "01.01.1700", 0, no},    {"d06.b", "01.01.10000", 0, no},     {"d06.b", "01.02.201", 0, no},
      {"d06.b", "1.2", 0, no},           {"d06.b", "1.2.3.4", 0, no},         {"d06.b", "1..2013", 0, no},
      {"d06.b", "01.02.2013.", 0, no},   {"d06.b", "0102201", 0, no},         {"d06.b", "abc", 0, no},
      {"d06.b", "01,02,2013", 0, 77467}, {"d06.b", "1 2 2013", 0, 77467},     {"d06.b", "01,02.13", 0, 77467},
      {"d06.b", "01,,02,2013", 0, no},   {"d06.b", "01 02  2013", 0, no},     {"d06.b", "31,02,2013", 0, no},
      {"d06.b", "77467", 0, no},  // a day number is not a typed date
      {"d6.b", "1.02.2013", 0, 77467},
  };
  for (const ParseCase& c : cases)
    EXPECT_EQ(pic(c.picture).parseNumber(c.typed, c.places), c.value) << c.picture << " '" << c.typed << "'";
}

TEST(Picture, TwoDigitYearsFallWithinTwentyYearsAhead) {
  const int year = QDate::currentDate().year();
  const auto typed = [](int yy) { return "15.06." + std::to_string(100 + yy).substr(1); };
  const Picture d = pic("d06.b");
  EXPECT_EQ(d.parseNumber(typed((year + 20) % 100)), core::dateFromYmd(year + 20, 6, 15));
  EXPECT_EQ(d.parseNumber(typed((year + 21) % 100)), core::dateFromYmd(year - 79, 6, 15));
  EXPECT_EQ(d.parseNumber(typed(year % 100)), core::dateFromYmd(year, 6, 15));
}

TEST(Picture, ParsesTypedTextForTextFields) {
  struct Case {
    const char* picture;
    std::string typed;
    std::optional<std::string> text;
  };
  const Case cases[] = {
      {"s5", "Привет", "Приве"},
      {"s5", "ab", "ab"},
      {"P##Pb", "5", "5"},
      {"P##Pb", "05", "5"},
      {"P##Pb", "0", ""},
      {"P##Pb", "", ""},
      {"P##P", "0", "0"},
      {"P##Pb", "100", std::nullopt},
      {"d06.b", "01.02.2013", "77467"},
      {"d06.b", "", ""},
      {"d06.b", "31.02.2013", std::nullopt},
      {"n-6.1", "2.25", "2.3"},
      {"n-6.1", "-0.01", "0.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(pic(c.picture).parseText(c.typed), c.text) << c.picture << " " << c.typed;
}

TEST(Picture, WhatIsShownReadsBackToTheSameValue) {
  for (const char* date : {"d06.b", "d6.b", "d6"}) {
    const Picture p = pic(date);
    for (core::Date d = core::kFirstDate; d <= core::kLastDate; d += 997)
      ASSERT_EQ(p.parseNumber(p.format(d)), d) << date << " " << p.format(d);
    EXPECT_EQ(p.parseNumber(p.format(core::kLastDate)), core::kLastDate);
  }
  for (const char* number : {"n-6.1", "n-5.1", "n-10.1"}) {
    const Picture p = pic(number);
    for (std::int64_t v = -9999; v <= 99999; v += 7) {
      const std::string shown = p.format(v, 1);
      if (shown.size() > std::size_t(p.width())) continue;  // shown wider than it can be typed
      ASSERT_EQ(p.parseNumber(shown, 1), v) << number << " " << shown;
    }
  }
  const Picture twoDigits = pic("P##Pb");
  for (std::int64_t v = 0; v <= 99; ++v) ASSERT_EQ(twoDigits.parseNumber(twoDigits.format(v)), v);
}

TEST(Picture, TestDateTextRoundTripsThroughItsField) {
  // A test date typed into its entry is kept as the digits of its day number in a
  // 17-character text, and shown back as typed.
  const Picture d = pic("d06.b");
  core::Text<17> field;
  field = *d.parseText("01.02.2013");
  EXPECT_EQ(std::string_view(field.bytes, 17), "77467            ");
  EXPECT_EQ(d.formatText({field.bytes, 17}), "01.02.2013");
}

}  // namespace
