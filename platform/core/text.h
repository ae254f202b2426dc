#pragma once
// Fixed-width, blank-padded Windows-1251 text: the text field type of every record.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace core {

// The part of a blank-padded text before its trailing blanks.
inline std::string_view trimRight(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return s.substr(0, n);
}

// Texts compare equal when they differ only in trailing blanks.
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
  std::size_t width;

  void assign(std::string_view cp1251) const {
    const std::size_t n = std::min(cp1251.size(), width);
    if (n > 0) std::memmove(data, cp1251.data(), n);  // the source may be part of this field
    std::memset(data + n, ' ', width - n);
  }
  std::string_view view() const { return trimRight({data, width}); }
};

template <std::size_t N>
struct Text {
  static_assert(N > 0);
  static constexpr std::size_t width = N;
  char bytes[N];

  Text() { clear(); }
  Text(std::string_view cp1251) { assign(cp1251); }  // NOLINT: texts convert like the blank's fields

  void clear() { std::memset(bytes, ' ', N); }
  // Takes Windows-1251 bytes, cut to the width and padded with blanks.
  void assign(std::string_view cp1251) { TextRef{bytes, N}.assign(cp1251); }
  Text& operator=(std::string_view cp1251) {
    assign(cp1251);
    return *this;
  }
  template <std::size_t M>
  Text& operator=(const Text<M>& other) {
    assign(other.view());
    return *this;
  }

  // The text without its trailing blanks (Windows-1251).
  std::string_view view() const { return trimRight({bytes, N}); }
  std::string str() const { return std::string(view()); }
  bool blank() const { return view().empty(); }
  TextRef ref() { return {bytes, N}; }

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
