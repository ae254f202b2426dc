#pragma once
// Progress estimators of a report pass: the percentage of the pass worked out from the
// value field of the record read, between the values of the view's first and last
// records (the limits). StepRealClass works on numbers, StepStringClass on texts.

#include <string>
#include <string_view>

namespace report {

class StepClass {
 public:
  virtual ~StepClass() = default;
  void Init(int controls) { Controls = controls; }
  void Kill() {}
  int Controls = 0;  // the estimator's control flags, as the procedure gives them
};

// (value − low) × 100 / (high − low), cut to a whole number; 50 when the limits are
// equal; 1 for a result of 0; never above 100.
class StepRealClass : public StepClass {
 public:
  void SetLimit(double low, double high);
  int GetPercentile(double value) const;

 private:
  double low_ = 0, high_ = 0;
};

// Texts weighed by their first characters (case ignored), then as StepRealClass.
class StepStringClass : public StepClass {
 public:
  void SetLimit(std::string_view low, std::string_view high);
  int GetPercentile(std::string_view value) const;

 private:
  static double weight(std::string_view text);
  StepRealClass real_;
};

}  // namespace report
