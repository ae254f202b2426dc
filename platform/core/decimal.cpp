#include "platform/core/decimal.h"

namespace core {

namespace {
constexpr unsigned char kNegative = 0xD;

int nibble(const unsigned char* data, int i) {
  const unsigned char b = data[i / 2];
  return (i % 2 == 0) ? (b >> 4) : (b & 0x0F);
}

void setNibble(unsigned char* data, int i, int v) {
  unsigned char& b = data[i / 2];
  b = (i % 2 == 0) ? static_cast<unsigned char>((b & 0x0F) | (v << 4)) : static_cast<unsigned char>((b & 0xF0) | v);
}
}  // namespace

std::int64_t DecimalRef::scaled() const {
  std::int64_t v = 0;
  for (int i = 1; i < 2 * bytes; ++i) {
    const int d = nibble(data, i);
    v = v * 10 + (d <= 9 ? d : 0);  // a damaged nibble reads as 0, never as garbage
  }
  return nibble(data, 0) == kNegative ? -v : v;
}

void DecimalRef::setScaled(std::int64_t v) const {
  const bool negative = v < 0;
  // The magnitude, kept to the field's digits (low-order digits survive).
  std::uint64_t m = negative ? std::uint64_t(0) - std::uint64_t(v) : std::uint64_t(v);
  m %= std::uint64_t(pow10(digits()));
  setNibble(data, 0, negative && m != 0 ? kNegative : 0);
  for (int i = 2 * bytes - 1; i >= 1; --i) {
    setNibble(data, i, int(m % 10));
    m /= 10;
  }
}

}  // namespace core
