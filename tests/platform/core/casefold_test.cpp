#include "platform/core/casefold.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/codepage.h"

namespace {

struct CasePair {
  const char* upper;
  const char* lower;
};

constexpr CasePair kCasePairs[] = {
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz"},
    {"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", "абвгдеёжзийклмнопрстуфхцчшщъыьэюя"},
    {"ҐЄЇІЎЈЉЊЋЌЏЂЃЅ", "ґєїіўјљњћќџђѓѕ"},
    {"ӘҒҚҢӨҰҮҺ", "әғқңөұүһ"},  // Kazakh
    {"ԱԲԳՄՆ", "աբգմն"},        // Armenian
    {"ÀÉÎÕÜŞĞ", "àéîõüşğ"},
};

TEST(CaseFold, UpperAndLowerMapEveryCasedLetter) {
  for (const auto& [upper, lower] : kCasePairs) {
    EXPECT_EQ(core::upper(lower), upper);
    EXPECT_EQ(core::lower(upper), lower);
    EXPECT_EQ(core::upper(upper), upper);
    EXPECT_EQ(core::lower(lower), lower);
  }
}

TEST(CaseFold, CharactersWithoutCaseStayAsTheyAre) {
  const std::string others = "0123456789 .,;:!?-+*/()[]{}_@#$%^&~`'\"\\|<>=№«»—–…°±§©®¤¶·😀\xC2\xA0";
  EXPECT_EQ(core::upper(others), others);
  EXPECT_EQ(core::lower(others), others);
  const std::string malformed = "a\xFF\xC3z";
  EXPECT_EQ(core::upper(malformed), "A\xFF\xC3Z") << "bytes that are no character stay";
}

TEST(CaseFold, EqualsIgnoreCase) {
  EXPECT_TRUE(core::equalsIgnoreCase("FRM", "frm"));
  EXPECT_TRUE(core::equalsIgnoreCase("Ёжик", "ЁЖИК"));
  EXPECT_TRUE(core::equalsIgnoreCase("Әбдірахманов Қайрат", "ӘБДІРАХМАНОВ ҚАЙРАТ"));
  EXPECT_FALSE(core::equalsIgnoreCase("Ёж", "Еж"));
  EXPECT_FALSE(core::equalsIgnoreCase("Қ", "К"));
  EXPECT_FALSE(core::equalsIgnoreCase("NOMSV", "NOMS"));
  EXPECT_FALSE(core::equalsIgnoreCase("NOMSV ", "NOMSV"));
}

TEST(Collation, RussianAlphabetOrderWithYoAfterYe) {
  const std::vector<std::string> alphabet = {"а", "Б", "в", "Г", "д", "Е", "ё", "Ж", "з", "И", "й",
                                             "К", "л", "М", "н", "О", "п", "Р", "с", "Т", "у", "Ф",
                                             "х", "Ц", "ч", "Ш", "щ", "Ъ", "ы", "Ь", "э", "Ю", "я"};
  for (std::size_t i = 0; i + 1 < alphabet.size(); ++i) {
    const std::string& a = alphabet[i];
    const std::string& b = alphabet[i + 1];
    EXPECT_LT(core::collationKey(a), core::collationKey(b)) << a << " " << b;
    EXPECT_LT(core::compareIgnoreCase(a, b), 0) << a << " " << b;
    EXPECT_GT(core::compareIgnoreCase(b, a), 0) << a << " " << b;
  }
  // Latin letters and digits come before Cyrillic.
  EXPECT_LT(core::collationKey("z"), core::collationKey("а"));
  EXPECT_LT(core::collationKey("9"), core::collationKey("a"));
}

TEST(Collation, SortsNamesIgnoringCaseAndTrailingBlanks) {
  std::vector<std::string> names = {"Яков", "ёж", "абрикос", "Ёж", "Ежевика", "Жук", "ель", "ЁЖ   "};
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return core::collationKey(a) < core::collationKey(b);
  });
  const std::vector<std::string> expected = {"абрикос", "Ежевика", "ель", "ёж", "Ёж", "ЁЖ   ", "Жук", "Яков"};
  EXPECT_EQ(names, expected);
  EXPECT_EQ(core::compareIgnoreCase("ёж", "ЁЖ   "), 0);
  EXPECT_EQ(core::collationKey("ёж"), core::collationKey("ЁЖ   "));
}

// Data files hold the keys of their texts: a text of Windows-1251 characters keeps
// the key it has always had, one byte a character.
TEST(Collation, TextsOfWindows1251KeepTheirKeys) {
  EXPECT_EQ(core::collationKey("Ёж"), "\xC6\xC7");
  EXPECT_EQ(core::collationKey("яков"), "\xE0\xCB\xCF\xC2");
  EXPECT_EQ(core::collationKey("Abc 1"), "ABC 1");
  for (int b = 0; b < 256; ++b)
    EXPECT_EQ(core::collationKey(core::cp1251ToUtf8(std::string{char(b), 'x'})).size(), 2u) << b;
}

TEST(Collation, LettersOfOtherAlphabetsFollowTheirBaseLetter) {
  std::vector<std::string> names = {"Өмірұлы", "Петров",   "Қайрат",       "Лебедев", "😀 Смайлик", "Ана", "Орлов",
                                    "Бек",     "Кузнецов", "Әбдірахманов", "Zoë",     "Zoe",       "Zof", "Ալեքսանյան"};
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return core::collationKey(a) < core::collationKey(b);
  });
  const std::vector<std::string> expected = {"Zoe",     "Zoë",      "Zof",        "Ана",      "Әбдірахманов",
                                             "Бек",     "Кузнецов", "Қайрат",     "Лебедев",  "Орлов",
                                             "Өмірұлы", "Петров",   "Ալեքսանյան", "😀 Смайлик"};
  EXPECT_EQ(names, expected);
  EXPECT_EQ(core::collationKey("әбдірахманов"), core::collationKey("ӘБДІРАХМАНОВ"));
  EXPECT_NE(core::collationKey("Қайрат"), core::collationKey("Кайрат"));
}

TEST(Collation, KeyOrderAgreesWithCompareForEveryPairOfCharacters) {
  EXPECT_EQ(core::collationKey("   "), "");
  EXPECT_EQ(core::compareIgnoreCase("", "   "), 0);
  EXPECT_LT(core::compareIgnoreCase("AB", "ab!"), 0);
  EXPECT_LT(core::collationKey("AB"), core::collationKey("ab!"));
  std::vector<std::string> characters;
  for (int b = 0; b < 256; ++b) characters.push_back(core::cp1251ToUtf8(std::string(1, char(b))));
  for (const char* c : {"Ә", "ә", "Қ", "Ұ", "Ү", "é", "É", "Ա", "😀"}) characters.push_back(c);
  for (const std::string& a : characters) {
    for (const std::string& b : characters) {
      const std::string x = a + "x", y = b + "x";
      const std::string kx = core::collationKey(x), ky = core::collationKey(y);
      const int keyOrder = (kx > ky) - (kx < ky);
      ASSERT_EQ(core::compareIgnoreCase(x, y), keyOrder) << a << " " << b;
      // Only letters that differ in case alone weigh the same.
      ASSERT_EQ(keyOrder == 0, core::upper(a) == core::upper(b)) << a << " " << b;
    }
  }
}

}  // namespace
