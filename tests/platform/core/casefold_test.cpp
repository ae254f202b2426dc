#include "platform/core/casefold.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/support/cp1251.h"

namespace {

struct CasePair {
  const char* upper;
  const char* lower;
};

// Every Windows-1251 letter that has a case, as UTF-8.
constexpr CasePair kCasePairs[] = {
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz"},
    {"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", "абвгдеёжзийклмнопрстуфхцчшщъыьэюя"},
    {"ҐЄЇІЎЈЉЊЋЌЏЂЃЅ", "ґєїіўјљњћќџђѓѕ"},
};

TEST(CaseFold, UpperAndLowerMapEveryCasedLetter) {
  for (const auto& [upper, lower] : kCasePairs) {
    const std::string u = cp(upper), l = cp(lower);
    ASSERT_EQ(u.size(), l.size()) << upper;
    ASSERT_EQ(u.find('?'), std::string::npos) << upper;
    EXPECT_EQ(core::upper1251(l), u) << upper;
    EXPECT_EQ(core::lower1251(u), l) << upper;
    EXPECT_EQ(core::upper1251(u), u) << upper;
    EXPECT_EQ(core::lower1251(l), l) << upper;
    for (std::size_t i = 0; i < u.size(); ++i) {
      EXPECT_EQ(core::toUpper1251(l[i]), u[i]);
      EXPECT_EQ(core::toLower1251(u[i]), l[i]);
    }
  }
}

TEST(CaseFold, CharactersWithoutCaseStayAsTheyAre) {
  const std::string others = cp("0123456789 .,;:!?-+*/()[]{}_@#$%^&~`'\"\\|<>=№«»—–…°±§©®¤µ¶·") +
                             std::string("\x98\xA0\xAD", 3);
  EXPECT_EQ(core::upper1251(others), others);
  EXPECT_EQ(core::lower1251(others), others);
  // Exactly 2 * 66 letters change case: 26 Latin and 33 + 14 Cyrillic pairs.
  int changed = 0;
  for (int b = 0; b < 256; ++b) changed += core::toUpper1251(char(b)) != char(b);
  for (int b = 0; b < 256; ++b) changed += core::toLower1251(char(b)) != char(b);
  EXPECT_EQ(changed, 2 * (26 + 33 + 14));
}

TEST(CaseFold, EqualsIgnoreCase) {
  EXPECT_TRUE(core::equalsIgnoreCase("FRM", "frm"));
  EXPECT_TRUE(core::equalsIgnoreCase(cp("Ёжик"), cp("ЁЖИК")));
  EXPECT_FALSE(core::equalsIgnoreCase(cp("Ёж"), cp("Еж")));
  EXPECT_FALSE(core::equalsIgnoreCase("NOMSV", "NOMS"));
  EXPECT_FALSE(core::equalsIgnoreCase("NOMSV ", "NOMSV"));
}

TEST(Collation, RussianAlphabetOrderWithYoAfterYe) {
  const std::vector<std::string> alphabet = {
      "а", "Б", "в", "Г", "д", "Е", "ё", "Ж", "з", "И", "й", "К", "л", "М", "н", "О", "п",
      "Р", "с", "Т", "у", "Ф", "х", "Ц", "ч", "Ш", "щ", "Ъ", "ы", "Ь", "э", "Ю", "я"};
  for (std::size_t i = 0; i + 1 < alphabet.size(); ++i) {
    const std::string a = cp(alphabet[i]), b = cp(alphabet[i + 1]);
    EXPECT_LT(core::collationKey(a), core::collationKey(b)) << alphabet[i] << " " << alphabet[i + 1];
    EXPECT_LT(core::compareIgnoreCase(a, b), 0) << alphabet[i] << " " << alphabet[i + 1];
    EXPECT_GT(core::compareIgnoreCase(b, a), 0) << alphabet[i] << " " << alphabet[i + 1];
  }
  // Latin letters and digits come before Cyrillic.
  EXPECT_LT(core::collationKey("z"), core::collationKey(cp("а")));
  EXPECT_LT(core::collationKey("9"), core::collationKey("a"));
}

TEST(Collation, SortsNamesIgnoringCaseAndTrailingBlanks) {
  std::vector<std::string> names = {cp("Яков"), cp("ёж"), cp("абрикос"), cp("Ёж"), cp("Ежевика"),
                                    cp("Жук"),  cp("ель"), cp("ЁЖ   ")};
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return core::collationKey(a) < core::collationKey(b);
  });
  const std::vector<std::string> expected = {cp("абрикос"), cp("Ежевика"), cp("ель"), cp("ёж"),
                                             cp("Ёж"),      cp("ЁЖ   "),   cp("Жук"), cp("Яков")};
  EXPECT_EQ(names, expected);
  EXPECT_EQ(core::compareIgnoreCase(cp("ёж"), cp("ЁЖ   ")), 0);
  EXPECT_EQ(core::collationKey(cp("ёж")), core::collationKey(cp("ЁЖ   ")));
}

TEST(Collation, KeyOrderAgreesWithCompareForEveryPairOfBytes) {
  EXPECT_EQ(core::collationKey("   "), "");
  EXPECT_EQ(core::compareIgnoreCase("", "   "), 0);
  EXPECT_LT(core::compareIgnoreCase("AB", "ab!"), 0);
  EXPECT_LT(core::collationKey("AB"), core::collationKey("ab!"));
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      const std::string x{char(a), 'x'}, y{char(b), 'x'};
      const std::string kx = core::collationKey(x), ky = core::collationKey(y);
      const int keyOrder = (kx > ky) - (kx < ky);
      ASSERT_EQ(core::compareIgnoreCase(x, y), keyOrder) << a << " " << b;
      // Only letters that differ in case alone weigh the same.
      ASSERT_EQ(keyOrder == 0, core::toUpper1251(char(a)) == core::toUpper1251(char(b))) << a << " " << b;
    }
  }
}

}  // namespace
