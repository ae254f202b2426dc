#include "platform/expr/value.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/core/text.h"

namespace expr {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return core::trimRight(s);
}

// Integers print exactly up to this size; larger numbers print in the shortest form.
constexpr double kWholeLimit = 1e17;
constexpr int kPlaces = 10;

}  // namespace

double Value::toNumber() const { return isText_ ? numberOfText(text_) : number_; }

bool Value::isTrue() const { return isText_ ? !core::trimRight(text_).empty() : number_ != 0; }

double numberOfText(std::string_view text) {
  text = trimBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  std::size_t digits = 0, points = 0;
  for (const char c : text) {
    if (isDigit(c))
      ++digits;
    else if (c == '.')
      ++points;
    else
      return 0;
  }
  if (digits == 0 || points > 1) return 0;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return 0;
  return negative ? -value : value;
}

std::string_view formatNumber(double n, NumberChars& room) {
  char* const first = room.chars;
  char* const last = room.chars + sizeof room.chars;
  if (!std::isfinite(n)) n = 0;
  if (std::fabs(n) >= kWholeLimit) {
    const auto r = std::to_chars(first, last, n);
    return {first, std::size_t(r.ptr - first)};
  }
  if (n == std::trunc(n)) {
    const auto r = std::to_chars(first, last, static_cast<std::int64_t>(n));
    return {first, std::size_t(r.ptr - first)};
  }
  const auto r = std::to_chars(first, last, n, std::chars_format::fixed, kPlaces);
  std::string_view s(first, std::size_t(r.ptr - first));
  while (s.back() == '0') s.remove_suffix(1);
  if (s.back() == '.') s.remove_suffix(1);
  if (s == "-0") s = "0";
  return s;
}

std::string_view textOf(const Value& v, NumberChars& room) {
  return v.isText() ? v.textView() : formatNumber(v.toNumber(), room);
}

std::string toText(const Value& v) {
  NumberChars room;
  return std::string(textOf(v, room));
}

int compare(const Value& a, const Value& b) {
  if (a.isText() && b.isText()) return core::compareBlankPadded(a.textView(), b.textView());
  return compareNumbers(a.toNumber(), b.toNumber());
}

int compareNumbers(double x, double y) {
  if (x == y) return 0;
  const double scale = std::fmax(std::fabs(x), std::fabs(y));
  if (std::fabs(x - y) <= scale * 1e-12) return 0;
  return x < y ? -1 : 1;
}

}  // namespace expr
