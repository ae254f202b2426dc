#pragma once
// Signed 32-bit record fields (day-number dates and longs), stored byte-wise so that
// records need no packing pragmas and have exactly the sizes of their files.

#include <cstdint>
#include <cstring>

namespace core {

// A day number counted from 28 December 1800 (1 January 1801 is day 4); 0 means no date.
using Date = std::int32_t;

template <typename Tag>
struct Int32Field {
  unsigned char raw[4] = {0, 0, 0, 0};

  Int32Field() = default;
  Int32Field(std::int32_t v) { *this = v; }  // NOLINT: fields assign like numbers
  Int32Field& operator=(std::int32_t v) {
    std::memcpy(raw, &v, sizeof v);
    return *this;
  }
  std::int32_t get() const {
    std::int32_t v;
    std::memcpy(&v, raw, sizeof v);
    return v;
  }
  operator std::int32_t() const { return get(); }  // NOLINT
};

struct DateTag {};
struct LongTag {};
using DateField = Int32Field<DateTag>;
using LongField = Int32Field<LongTag>;

}  // namespace core
