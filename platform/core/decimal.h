#pragma once
// Packed decimals of B bytes and P places: 2B-1 digits and a sign, as stored in the
// record files. A value too long for the field keeps its low-order digits, so a
// two-byte year field holds 13 for 2013.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace core {

inline constexpr std::int64_t pow10(int n) {
  std::int64_t r = 1;
  while (n-- > 0) r *= 10;
  return r;
}

// Operations on the packed bytes of a decimal of any size; the first nibble is the
// sign (0 positive, 0xD negative), then the digits from the most significant.
struct DecimalRef {
  unsigned char* data;
  int bytes;
  int places;

  int digits() const { return 2 * bytes - 1; }
  // The value times 10^places.
  std::int64_t scaled() const;
  // Stores a value given times 10^places, keeping its low-order digits.
  void setScaled(std::int64_t v) const;
  double toDouble() const { return double(scaled()) / double(pow10(places)); }
  // Rounds to the field's places, then keeps the low-order digits (reduced while still
  // a double, so that no value is too large to convert; not a number stores 0).
  void setDouble(double v) const {
    const double kept = std::fmod(std::round(v * double(pow10(places))), double(pow10(digits())));
    setScaled(std::isfinite(kept) ? std::int64_t(kept) : 0);
  }
};

template <int B, int P>
struct Decimal {
  static_assert(B >= 1 && B <= 9, "at most 17 digits");
  static_assert(P >= 0 && P < 2 * B);
  static constexpr int byteSize = B;
  static constexpr int places = P;
  static constexpr int digits = 2 * B - 1;
  unsigned char bcd[B];

  Decimal() { setScaled(0); }
  Decimal(std::int64_t whole) { *this = whole; }  // NOLINT: numbers assign like integers

  DecimalRef ref() { return {bcd, B, P}; }
  std::int64_t scaled() const { return DecimalRef{const_cast<unsigned char*>(bcd), B, P}.scaled(); }
  void setScaled(std::int64_t v) { ref().setScaled(v); }
  double toDouble() const { return double(scaled()) / double(pow10(P)); }
  void setDouble(double v) { ref().setDouble(v); }
  // The whole part, fractions dropped.
  std::int64_t toInt() const { return scaled() / pow10(P); }
  bool isZero() const { return scaled() == 0; }

  Decimal& operator=(std::int64_t whole) {
    // Keep the low-order digits of the whole part before scaling so it cannot overflow.
    setScaled((whole % pow10(digits - P)) * pow10(P));
    return *this;
  }
  Decimal& operator=(int whole) { return *this = std::int64_t(whole); }
  template <int B2, int P2>
  Decimal& operator=(const Decimal<B2, P2>& o) {
    // More places: keep the low-order digits before scaling up, so it cannot overflow.
    setScaled(P >= P2 ? (o.scaled() % pow10(digits - (P - P2))) * pow10(P - P2) : o.scaled() / pow10(P2 - P));
    return *this;
  }

  friend bool operator==(const Decimal& a, const Decimal& b) { return a.scaled() == b.scaled(); }
  friend bool operator==(const Decimal& a, std::int64_t b) { return a.scaled() == b * pow10(P); }
  friend auto operator<=>(const Decimal& a, const Decimal& b) { return a.scaled() <=> b.scaled(); }
};

}  // namespace core
