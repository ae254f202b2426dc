#include "platform/expr/functions.h"

#include <algorithm>
#include <cmath>

#include "platform/core/casefold.h"

namespace expr::detail {

namespace {

constexpr FunctionDesc kFunctions[] = {
    {"UPPER", Op::kUpper, 1, 1},          {"INSTRING", Op::kInstring, 2, 4},
    {"SUB", Op::kSub, 3, 3},              {"LEFT", Op::kLeft, 1, 2},
    {"FUZZYMATCH", Op::kFuzzyMatch, 2, 2},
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

void upperInto(std::string& out, std::string_view text) {
  out.resize(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) out[i] = core::toUpper1251(text[i]);
}

double instring(std::string_view sub, std::string_view text, double step, double start) {
  const long long by = wholeOf(step);
  long long at = std::max(1LL, wholeOf(start));
  if (sub.empty() || by <= 0) return 0;
  const long long lastStart = static_cast<long long>(text.size()) - static_cast<long long>(sub.size()) + 1;
  for (; at <= lastStart; at += by)
    if (text.compare(std::size_t(at - 1), sub.size(), sub) == 0) return double((at - 1) / by + 1);
  return 0;
}

std::string_view substring(std::string_view text, double start, double length) {
  const long long size = static_cast<long long>(text.size());
  long long from = wholeOf(start);
  if (from < 0) from = size + from + 1;
  if (from < 1) from = 1;
  const long long count = wholeOf(length);
  if (from > size || count <= 0) return {};
  return text.substr(std::size_t(from - 1), std::size_t(std::min(count, size - from + 1)));
}

void leftInto(std::string& out, std::string_view text, std::size_t width) {
  const std::size_t blanks = std::min(text.find_first_not_of(' '), text.size());
  text.remove_prefix(blanks);
  width = std::min(width, kMaxWidth);
  out.assign(text.substr(0, width));
  out.resize(width, ' ');
}

}  // namespace expr::detail
