#include "platform/core/casefold.h"

#include <array>
#include <cstdint>
#include <utility>

#include "platform/core/text.h"

namespace core {

namespace {

using ByteTable = std::array<unsigned char, 256>;

// Windows-1251 letters outside the contiguous ranges, as {upper, lower} pairs:
// Ђ Ѓ Љ Њ Ќ Ћ Џ Ў Ј Ґ Ё Є Ї І Ѕ.
constexpr std::pair<unsigned char, unsigned char> kScatteredPairs[] = {
    {0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D},
    {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA1, 0xA2}, {0xA3, 0xBC}, {0xA5, 0xB4},
    {0xA8, 0xB8}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xB2, 0xB3}, {0xBD, 0xBE},
};

constexpr unsigned char kUpperYo = 0xA8;  // Ё
constexpr unsigned char kUpperA = 0xC0;   // А
constexpr unsigned char kUpperYe = 0xC5;  // Е
constexpr unsigned char kUpperYa = 0xDF;  // Я
constexpr unsigned char kLowerA = 0xE0;   // а

constexpr ByteTable identity() {
  ByteTable t{};
  for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
  return t;
}

constexpr ByteTable makeUpper() {
  ByteTable t = identity();
  for (int c = 'a'; c <= 'z'; ++c) t[c] = static_cast<unsigned char>(c - 'a' + 'A');
  for (int c = kLowerA; c <= 0xFF; ++c) t[c] = static_cast<unsigned char>(c - kLowerA + kUpperA);
  for (const auto& [upper, lower] : kScatteredPairs) t[lower] = upper;
  return t;
}

constexpr ByteTable makeLower() {
  ByteTable t = identity();
  for (int c = 'A'; c <= 'Z'; ++c) t[c] = static_cast<unsigned char>(c - 'A' + 'a');
  for (int c = kUpperA; c <= kUpperYa; ++c) t[c] = static_cast<unsigned char>(c - kUpperA + kLowerA);
  for (const auto& [upper, lower] : kScatteredPairs) t[upper] = lower;
  return t;
}

constexpr ByteTable kUpper = makeUpper();
constexpr ByteTable kLower = makeLower();

// The weight of a byte: its upper-case form, with Ё moved between Е and Ж. Ж..Я move
// up by one into the place of а, which no folded text holds; the other letters keep
// their upper-case byte.
constexpr ByteTable makeWeight() {
  ByteTable t{};
  for (int i = 0; i < 256; ++i) {
    const unsigned char u = kUpper[i];
    if (u == kUpperYo)
      t[i] = kUpperYe + 1;
    else if (u > kUpperYe && u <= kUpperYa)
      t[i] = static_cast<unsigned char>(u + 1);
    else
      t[i] = u;
  }
  return t;
}

constexpr ByteTable kWeight = makeWeight();

unsigned char byteOf(char c) { return static_cast<unsigned char>(c); }

std::string mapped(std::string_view s, const ByteTable& table) {
  std::string out(s.size(), '\0');
  for (std::size_t i = 0; i < s.size(); ++i) out[i] = static_cast<char>(table[byteOf(s[i])]);
  return out;
}

}  // namespace

char toUpper1251(char c) { return static_cast<char>(kUpper[byteOf(c)]); }
char toLower1251(char c) { return static_cast<char>(kLower[byteOf(c)]); }
std::string upper1251(std::string_view cp1251) { return mapped(cp1251, kUpper); }
std::string lower1251(std::string_view cp1251) { return mapped(cp1251, kLower); }

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (kUpper[byteOf(a[i])] != kUpper[byteOf(b[i])]) return false;
  return true;
}

std::string collationKey(std::string_view cp1251) { return mapped(trimRight(cp1251), kWeight); }

int compareIgnoreCase(std::string_view a, std::string_view b) {
  a = trimRight(a);
  b = trimRight(b);
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int d = int(kWeight[byteOf(a[i])]) - int(kWeight[byteOf(b[i])]);
    if (d != 0) return d < 0 ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

}  // namespace core
