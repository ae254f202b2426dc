#include "platform/report/step.h"

#include <algorithm>

#include "platform/core/casefold.h"

namespace report {

void StepRealClass::SetLimit(double low, double high) {
  low_ = low;
  high_ = high;
}

int StepRealClass::GetPercentile(double value) const {
  if (high_ == low_) return 50;
  const int pct = int((value - low_) * 100 / (high_ - low_));
  if (pct <= 0) return 1;
  return std::min(pct, 100);
}

double StepStringClass::weight(std::string_view text) {
  const std::string key = core::collationKey(text);
  double w = 0, unit = 1;
  for (std::size_t i = 0; i < 6; ++i) {
    unit /= 256;
    w += (i < key.size() ? static_cast<unsigned char>(key[i]) : 0) * unit;
  }
  return w;
}

void StepStringClass::SetLimit(std::string_view low, std::string_view high) {
  real_.SetLimit(weight(low), weight(high));
}

int StepStringClass::GetPercentile(std::string_view value) const { return real_.GetPercentile(weight(value)); }

}  // namespace report
