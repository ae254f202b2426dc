#pragma once
// Fixed-width, blank-padded text: the text field type of every record. A field of
// width N holds up to N characters of any script as UTF-8, in room for the longest
// such text (four bytes a character), padded with blanks.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/core/utf8.h"

namespace core {

// The part of a blank-padded text before its trailing blanks. A field has room for
// four bytes a character and is mostly blanks: they are passed sixteen at a time, and
// the last byte that is not a blank is found within its eight bytes at once.
inline std::string_view trimRight(std::string_view s) {
  constexpr std::uint64_t kEightBlanks = 0x2020202020202020u;
  std::size_t n = s.size();
  for (std::uint64_t low, high; n >= 16; n -= 16) {
    std::memcpy(&low, s.data() + n - 16, 8);
    std::memcpy(&high, s.data() + n - 8, 8);
    if (((low ^ kEightBlanks) | (high ^ kEightBlanks)) != 0) break;
  }
  for (std::uint64_t word; n >= 8; n -= 8) {
    std::memcpy(&word, s.data() + n - 8, 8);
    if (const std::uint64_t differs = word ^ kEightBlanks; differs != 0) {
      if constexpr (std::endian::native == std::endian::little)
        return s.substr(0, n - 8 + std::size_t(63 - std::countl_zero(differs)) / 8 + 1);
      break;
    }
  }
  while (n > 0 && s[n - 1] == ' ') --n;
  return s.substr(0, n);
}

// Texts compare equal when they differ only in trailing blanks; otherwise in the
// order of their bytes, which for UTF-8 is the order of the characters' code points.
inline int compareBlankPadded(std::string_view a, std::string_view b) {
  a = trimRight(a);
  b = trimRight(b);
  const std::size_t n = std::min(a.size(), b.size());
  const int c = n == 0 ? 0 : std::memcmp(a.data(), b.data(), n);  // no null pointers into memcmp
  if (c != 0) return c;
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// A mutable view of a text field of any width inside a record buffer.
struct TextRef {
  char* data;
  std::size_t size;  // bytes: kBytesPerCharacter for each character of the field

  std::size_t width() const { return size / kBytesPerCharacter; }
  // Takes UTF-8 text, cut to the field's width in characters and padded with blanks.
  void assign(std::string_view utf8) const {
    const std::string_view kept = firstCharacters(utf8, width());
    if (!kept.empty()) std::memmove(data, kept.data(), kept.size());  // the source may be part of this field
    std::memset(data + kept.size(), ' ', size - kept.size());
  }
  std::string_view view() const { return trimRight({data, size}); }
};

template <std::size_t N>
struct Text {
  static_assert(N > 0);
  static constexpr std::size_t width = N;  // characters
  char bytes[N * kBytesPerCharacter];

  Text() { clear(); }
  Text(std::string_view utf8) { assign(utf8); }  // NOLINT: texts convert like the blank's fields

  void clear() { std::memset(bytes, ' ', sizeof bytes); }
  // Takes UTF-8 text, cut to the width in characters and padded with blanks.
  void assign(std::string_view utf8) { ref().assign(utf8); }
  Text& operator=(std::string_view utf8) {
    assign(utf8);
    return *this;
  }
  template <std::size_t M>
  Text& operator=(const Text<M>& other) {
    assign(other.view());
    return *this;
  }

  // The text without its trailing blanks (UTF-8).
  std::string_view view() const { return trimRight({bytes, sizeof bytes}); }
  std::string str() const { return std::string(view()); }
  bool blank() const { return view().empty(); }
  TextRef ref() { return {bytes, sizeof bytes}; }

  friend bool operator==(const Text& a, std::string_view b) { return compareBlankPadded(a.view(), b) == 0; }
  template <std::size_t M>
  friend bool operator==(const Text& a, const Text<M>& b) {
    return compareBlankPadded(a.view(), b.view()) == 0;
  }
  template <std::size_t M>
  friend auto operator<=>(const Text& a, const Text<M>& b) {
    return compareBlankPadded(a.view(), b.view()) <=> 0;
  }
};

}  // namespace core
