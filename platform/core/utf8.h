#pragma once
// Characters of UTF-8 text: reading them one by one, counting them and cutting text
// after a number of them. A malformed sequence counts as one character (U+FFFD) and
// keeps its bytes.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// The most bytes UTF-8 takes for one character.
inline constexpr std::size_t kBytesPerCharacter = 4;

// Decodes the character at s[i] and moves i past it; U+FFFD for a malformed sequence,
// which is passed over by its longest well-formed beginning, at least one byte.
char32_t decodeUtf8(std::string_view s, std::size_t& i);
void appendUtf8(std::string& out, char32_t c);
std::size_t characterCount(std::string_view s);
// The first `count` characters (all of them when there are fewer).
std::string_view firstCharacters(std::string_view s, std::size_t count);
// Byte offsets of every character's start, and the length of `s` last.
std::vector<std::size_t> characterOffsets(std::string_view s);

}  // namespace core
