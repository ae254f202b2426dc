#include "platform/core/casefold.h"

#include <QChar>
#include <QString>
#include <array>
#include <cstdint>
#include <utility>

#include "platform/core/codepage.h"
#include "platform/core/text.h"
#include "platform/core/utf8.h"

namespace core {

namespace {

using ByteTable = std::array<unsigned char, 256>;

// Windows-1251 letters outside the contiguous ranges, as {upper, lower} pairs:
// Ђ Ѓ Љ Њ Ќ Ћ Џ Ў Ј Ґ Ё Є Ї І Ѕ.
constexpr std::pair<unsigned char, unsigned char> kScatteredPairs[] = {
    {0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D}, {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA1, 0xA2},
    {0xA3, 0xBC}, {0xA5, 0xB4}, {0xA8, 0xB8}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xB2, 0xB3}, {0xBD, 0xBE},
};

constexpr unsigned char kUpperYo = 0xA8;  // Ё
constexpr unsigned char kUpperA = 0xC0;   // А
constexpr unsigned char kUpperYe = 0xC5;  // Е
constexpr unsigned char kLowerA = 0xE0;   // а

constexpr ByteTable makeUpper() {
  ByteTable t{};
  for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
  for (int c = 'a'; c <= 'z'; ++c) t[c] = static_cast<unsigned char>(c - 'a' + 'A');
  for (int c = kLowerA; c <= 0xFF; ++c) t[c] = static_cast<unsigned char>(c - kLowerA + kUpperA);
  for (const auto& [upper, lower] : kScatteredPairs) t[lower] = upper;
  return t;
}

// The weight of a Windows-1251 byte: its upper-case form, with Ё moved between Е and
// Ж. Ж..Я move up by one into the place of а, which no folded text holds; the other
// letters keep their upper-case byte. No weight is above 0xE0, so the bytes above it
// mark the characters that Windows-1251 has not.
constexpr ByteTable makeWeight() {
  const ByteTable upper = makeUpper();
  ByteTable t{};
  for (int i = 0; i < 256; ++i) {
    const unsigned char u = upper[i];
    if (u == kUpperYo)
      t[i] = kUpperYe + 1;
    else if (u > kUpperYe && u < kLowerA)
      t[i] = static_cast<unsigned char>(u + 1);
    else
      t[i] = u;
  }
  return t;
}

constexpr ByteTable kWeight = makeWeight();

// After the base letter's weight: a letter of another Cyrillic alphabet (its rank in
// the table below follows), a letter with a mark (its code point follows); before
// any other character (its code point follows).
constexpr char kCyrillicVariant = char(0xF0);
constexpr char kMarkedLetter = char(0xF1);
constexpr char kOtherCharacter = char(0xFF);

// Letters of the Kazakh, Kyrgyz, Tajik, Bashkir and Tatar alphabets that Windows-1251
// has not, upper case, in the order they follow their base letter.
constexpr std::pair<char16_t, char16_t> kCyrillicVariants[] = {
    {u'Ә', u'А'}, {u'Ғ', u'Г'}, {u'Ҙ', u'З'}, {u'Қ', u'К'}, {u'Ҡ', u'К'}, {u'Ң', u'Н'}, {u'Ө', u'О'},
    {u'Ҫ', u'С'}, {u'Ұ', u'У'}, {u'Ү', u'У'}, {u'Һ', u'Х'}, {u'Ҳ', u'Х'}, {u'Ҷ', u'Ч'}, {u'Ӯ', u'У'},
    {u'Ӣ', u'И'}, {u'Ӈ', u'Н'}, {u'Ӓ', u'А'}, {u'Ӧ', u'О'}, {u'Ӱ', u'У'}, {u'Ӵ', u'Ч'}, {u'Ӹ', u'Ы'},
};

void appendCodePoint(std::string& key, char32_t c) {
  key += char((c >> 16) & 0xFF);
  key += char((c >> 8) & 0xFF);
  key += char(c & 0xFF);
}

bool inCp1251(char32_t c, char& byte) {
  byte = cp1251Of(c);
  return byte != kUnmappable || c == U'?';
}

void appendWeight(std::string& key, char32_t c) {
  char byte;
  if (inCp1251(c, byte)) {
    key += char(kWeight[static_cast<unsigned char>(byte)]);
    return;
  }
  const char32_t u = upperOf(c);
  for (std::size_t rank = 0; rank < std::size(kCyrillicVariants); ++rank)
    if (kCyrillicVariants[rank].first == u) {
      key += char(kWeight[static_cast<unsigned char>(cp1251Of(kCyrillicVariants[rank].second))]);
      key += kCyrillicVariant;
      key += char(rank + 1);
      return;
    }
  const QString parts = QChar::decomposition(u);
  if (!parts.isEmpty() && !parts[0].isSurrogate() && inCp1251(parts[0].unicode(), byte)) {
    key += char(kWeight[static_cast<unsigned char>(byte)]);
    key += kMarkedLetter;
  } else {
    key += kOtherCharacter;
  }
  appendCodePoint(key, u);
}

template <typename Map>
std::string mapped(std::string_view s, Map map) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      out += char(map(char32_t(s[i++])));
      continue;
    }
    const std::size_t start = i;
    const char32_t c = decodeUtf8(s, i);
    if (c == 0xFFFD)
      out.append(s.substr(start, i - start));  // malformed bytes stay as they are
    else
      appendUtf8(out, map(c));
  }
  return out;
}

char32_t lowerOf(char32_t c) {
  if (c < 0x80) return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
  return QChar::toLower(c);
}

}  // namespace

char32_t upperOf(char32_t c) {
  if (c < 0x80) return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;  // а..я
  return QChar::toUpper(c);
}

std::string upper(std::string_view utf8) { return mapped(utf8, upperOf); }
std::string lower(std::string_view utf8) { return mapped(utf8, lowerOf); }

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size())
    if (upperOf(decodeUtf8(a, i)) != upperOf(decodeUtf8(b, j))) return false;
  return i == a.size() && j == b.size();
}

std::string collationKey(std::string_view utf8) {
  utf8 = trimRight(utf8);
  std::string key;
  key.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) {
      key += char(kWeight[b]);
      ++i;
    } else {
      appendWeight(key, decodeUtf8(utf8, i));
    }
  }
  return key;
}

int compareIgnoreCase(std::string_view a, std::string_view b) {
  const int c = collationKey(a).compare(collationKey(b));
  return (c > 0) - (c < 0);
}

}  // namespace core
