#include "platform/core/utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, CountsAndCutsCharactersNotBytes) {
  struct Case {
    std::string text;
    std::size_t characters;
    std::string firstThree;
  };
  const Case cases[] = {
      {"", 0, ""},
      {"abcd", 4, "abc"},
      {"Әбдірахманов", 12, "Әбд"},
      {"😀😀😀😀", 4, "😀😀😀"},
      {"a№😀b", 4, "a№😀"},
      {"\xFF\xFE"
       "ab",
       4,
       "\xFF\xFE"
       "a"},                // each byte that is no character counts as one
      {"\xD0", 1, "\xD0"},  // a sequence cut short
      {"\xE2\x84"
       "ab",
       3,
       "\xE2\x84"
       "ab"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(core::characterCount(c.text), c.characters) << c.text;
    EXPECT_EQ(core::firstCharacters(c.text, 3), c.firstThree) << c.text;
    const std::vector<std::size_t> offsets = core::characterOffsets(c.text);
    EXPECT_EQ(offsets.size(), c.characters + 1) << c.text;
    EXPECT_EQ(offsets.back(), c.text.size()) << c.text;
  }
}

TEST(Utf8, EncodesWhatItDecodes) {
  for (const char32_t c : {U'a', U'ё', U'Ә', U'№', U'😀', char32_t(0x10FFFF)}) {
    std::string s;
    core::appendUtf8(s, c);
    std::size_t i = 0;
    EXPECT_EQ(core::decodeUtf8(s, i), c);
    EXPECT_EQ(i, s.size());
  }
}

}  // namespace
