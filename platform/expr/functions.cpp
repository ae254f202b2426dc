#include "platform/expr/functions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/casefold.h"
#include "platform/core/utf8.h"

namespace expr::detail {

namespace {

constexpr FunctionDesc kFunctions[] = {
    {"UPPER", Op::kUpper, 1, 1}, {"INSTRING", Op::kInstring, 2, 4},     {"SUB", Op::kSub, 3, 3},
    {"LEFT", Op::kLeft, 1, 2},   {"FUZZYMATCH", Op::kFuzzyMatch, 2, 2},
};

constexpr double kWholeLimit = 1e15;

}  // namespace

const FunctionDesc* findFunction(std::string_view name) {
  for (const FunctionDesc& f : kFunctions)
    if (core::equalsIgnoreCase(f.name, name)) return &f;
  return nullptr;
}

long long wholeOf(double n) {
  if (!std::isfinite(n)) return 0;
  return static_cast<long long>(std::clamp(std::trunc(n), -kWholeLimit, kWholeLimit));
}

void upperInto(std::string& out, std::string_view text) { out = core::upper(text); }

// Positions count characters, from 1.
double instring(std::string_view sub, std::string_view text, double step, double start) {
  const long long by = wholeOf(step);
  long long at = std::max(1LL, wholeOf(start));
  if (sub.empty() || by <= 0) return 0;
  const std::vector<std::size_t> offsets = core::characterOffsets(text);
  const long long characters = static_cast<long long>(offsets.size()) - 1;
  for (; at <= characters; at += by)
    if (text.compare(offsets[std::size_t(at - 1)], sub.size(), sub) == 0) return double((at - 1) / by + 1);
  return 0;
}

std::string_view substring(std::string_view text, double start, double length) {
  const std::vector<std::size_t> offsets = core::characterOffsets(text);
  const long long size = static_cast<long long>(offsets.size()) - 1;
  long long from = wholeOf(start);
  if (from < 0) from = size + from + 1;
  if (from < 1) from = 1;
  const long long count = wholeOf(length);
  if (from > size || count <= 0) return {};
  const long long to = from - 1 + std::min(count, size - from + 1);
  return text.substr(offsets[std::size_t(from - 1)], offsets[std::size_t(to)] - offsets[std::size_t(from - 1)]);
}

void leftInto(std::string& out, std::string_view text, std::size_t width) {
  const std::size_t blanks = std::min(text.find_first_not_of(' '), text.size());
  text.remove_prefix(blanks);
  width = std::min(width, kMaxWidth);
  out.assign(core::firstCharacters(text, width));
  out.append(width - std::min(width, core::characterCount(out)), ' ');
}

}  // namespace expr::detail
