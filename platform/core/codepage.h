#pragma once
// Conversions between Windows-1251 (the bytes of record texts), the OEM code page 866
// (DOS text) and UTF-8, in every direction.
//
// A character with no place in the target code page becomes '?', and so does each
// malformed part of UTF-8 input (one '?' for each broken sequence). The one byte that
// Windows-1251 leaves unassigned, 0x98, stands for U+0098 so that every byte value
// survives a round trip through UTF-8.

#include <string>
#include <string_view>

namespace core {

inline constexpr char kUnmappable = '?';

// Single characters.
char32_t unicodeOfCp1251(char c);
char32_t unicodeOfCp866(char c);
char cp1251Of(char32_t u);  // kUnmappable when there is none
char cp866Of(char32_t u);   // kUnmappable when there is none

std::string cp1251ToUtf8(std::string_view cp1251);
std::string utf8ToCp1251(std::string_view utf8);
std::string cp866ToUtf8(std::string_view cp866);
std::string utf8ToCp866(std::string_view utf8);
std::string cp1251ToCp866(std::string_view cp1251);
std::string cp866ToCp1251(std::string_view cp866);

}  // namespace core
