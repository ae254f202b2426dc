#include "platform/views/link_value.h"

#include <cstdint>
#include <cstdlib>

namespace views {

namespace {

// The most digits a number field holds: packed decimals 2b - 1; dates and longs are
// 32-bit numbers, checked by range afterwards.
int digitsOf(const core::FieldDesc& f) { return f.type == core::FieldType::kDecimal ? 2 * f.size - 1 : 10; }
bool fits(const core::FieldDesc& f, std::int64_t v) {
  return f.type == core::FieldType::kDecimal || (v >= INT32_MIN && v <= INT32_MAX);
}

// `scaled` at `from` places as a value at `to` places with at most `digits` digits.
bool rescale(std::int64_t scaled, int from, int to, int digits, std::int64_t& out) {
  if (to >= from) {
    const std::int64_t factor = core::pow10(to - from);
    if (std::llabs(scaled) >= core::pow10(digits) / factor) return false;
    out = scaled * factor;
    return true;
  }
  const std::int64_t divisor = core::pow10(from - to);
  if (scaled % divisor != 0) return false;
  out = scaled / divisor;
  return std::llabs(out) < core::pow10(digits);
}

}  // namespace

bool keyValueAs(const void* record, const core::FieldDesc& source, const core::FieldDesc& target,
                files::KeyValue& out) {
  out = files::KeyValue{};
  if (core::isText(source) != core::isText(target)) return false;
  if (core::isText(source)) {
    out = files::keyValueOf(record, source, core::textWidth(target));
    return true;
  }
  if (!rescale(core::scaledOf(record, source), source.places, target.places, digitsOf(target), out.number) ||
      !fits(target, out.number))
    return false;
  out.null = out.number == 0;
  return true;
}

}  // namespace views
