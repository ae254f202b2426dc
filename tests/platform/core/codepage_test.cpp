#include "platform/core/codepage.h"

#include <gtest/gtest.h>

#include "platform/core/qt_text.h"

namespace {

std::string allBytes() {
  std::string s(256, '\0');
  for (int b = 0; b < 256; ++b) s[b] = char(b);
  return s;
}

TEST(CodePage, EveryCp1251ByteRoundTripsThroughUtf8AndQString) {
  const std::string bytes = allBytes();
  const std::string utf8 = core::cp1251ToUtf8(bytes);
  EXPECT_EQ(core::utf8ToCp1251(utf8), bytes);
  EXPECT_EQ(core::fromQString(core::toQString(utf8)), utf8);
  for (int b = 0; b < 256; ++b) EXPECT_EQ(core::cp1251Of(core::unicodeOfCp1251(char(b))), char(b)) << b;
}

TEST(CodePage, EveryCp866ByteRoundTripsThroughUtf8) {
  const std::string bytes = allBytes();
  EXPECT_EQ(core::utf8ToCp866(core::cp866ToUtf8(bytes)), bytes);
  for (int b = 0; b < 256; ++b) EXPECT_EQ(core::cp866Of(core::unicodeOfCp866(char(b))), char(b)) << b;
}

struct Sample {
  const char* utf8;
  const char* cp1251;
  const char* cp866;
};

constexpr Sample kSamples[] = {
    {"Форма №1",
     "\xD4\xEE\xF0\xEC\xE0 \xB9"
     "1",
     "\x94\xAE\xE0\xAC\xA0 \xFC"
     "1"},
    {"АЯаяЁё", "\xC0\xDF\xE0\xFF\xA8\xB8", "\x80\x9F\xA0\xEF\xF0\xF1"},
    {"пр", "\xEF\xF0", "\xAF\xE0"},  // the gap of 866 between п and р
    {"ЄєЇїЎў°·", "\xAA\xBA\xAF\xBF\xA1\xA2\xB0\xB7", "\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xFA"},
    {"«€»", "\xAB\x88\xBB", "???"},  // not in 866
    {"Plain ASCII ~", "Plain ASCII ~", "Plain ASCII ~"},
};

TEST(CodePage, ConvertsBetweenAllThreeEncodings) {
  for (const Sample& s : kSamples) {
    SCOPED_TRACE(s.utf8);
    EXPECT_EQ(core::utf8ToCp1251(s.utf8), s.cp1251);
    EXPECT_EQ(core::utf8ToCp866(s.utf8), s.cp866);
    EXPECT_EQ(core::cp1251ToCp866(s.cp1251), s.cp866);
    EXPECT_EQ(core::cp1251ToUtf8(s.cp1251), s.utf8);
  }
}

TEST(CodePage, Cp866CyrillicAndBackTo1251) {
  // All 66 Russian letters survive 1251 → 866 → 1251.
  const std::string letters = core::utf8ToCp1251("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя");
  ASSERT_EQ(letters.size(), 66u);
  EXPECT_EQ(core::cp866ToCp1251(core::cp1251ToCp866(letters)), letters);
  // Box drawing of 866 has no place in 1251.
  EXPECT_EQ(core::cp866ToCp1251("\xB0\xC4\xDB"), "???");
  EXPECT_EQ(core::cp866ToUtf8("\xC4\xDB"), "─█");
}

TEST(CodePage, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  struct Case {
    const char* utf8;
    const char* cp1251;
  };
  const Case cases[] = {
      {"日本", "??"},  // three-byte characters, one mark each
      {"a😀b", "a?b"},  // four-byte character
      {"Ω≈ß", "???"},
      {"ĀĒ", "??"},
  };
  for (const Case& c : cases) EXPECT_EQ(core::utf8ToCp1251(c.utf8), c.cp1251) << c.utf8;
}

TEST(CodePage, MalformedUtf8GivesOneMarkPerBrokenSequence) {
  struct Case {
    std::string utf8;
    std::string cp1251;
  };
  const Case cases[] = {
      {"a\x80z", "a?z"},  // stray continuation byte
      {"a\xD0", "a?"},    // truncated at the end
      {"\xD0"
       "A",
       "?A"},             // missing continuation; A read anew
      {"\xE2\x84", "?"},  // truncated three-byte sequence
      {"\xE2\x84"
       "A",
       "?A"},
      {"\xC0\xAF", "??"},            // overlong '/'
      {"\xE0\x80\xAF", "???"},       // overlong, caught at the second byte
      {"\xED\xA0\x80", "???"},       // surrogate U+D800
      {"\xF4\x90\x80\x80", "????"},  // beyond U+10FFFF
      {"\xF5\x80", "??"},            // lead byte never used
      {"\xFF\xFE", "??"},
      {"\xD0\x81\xD1\x91", "\xA8\xB8"},  // Ё ё, well formed
  };
  for (const Case& c : cases) EXPECT_EQ(core::utf8ToCp1251(c.utf8), c.cp1251) << c.cp1251;
}

TEST(QtText, EveryCharacterRoundTripsThroughQString) {
  const std::string text = "Әбдірахманов Қайрат Өмірұлы 😀 «№»";
  EXPECT_EQ(core::toQString(text), QString::fromUtf8("Әбдірахманов Қайрат Өмірұлы 😀 «№»"));
  EXPECT_EQ(core::fromQString(core::toQString(text)), text);
}

}  // namespace
