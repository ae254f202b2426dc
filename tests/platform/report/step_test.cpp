// The progress estimators: the percentage of a pass from the value field between the
// view's first and last values.

#include <gtest/gtest.h>

#include "platform/core/codepage.h"
#include "platform/report/step.h"

namespace report {
namespace {

struct RealCase {
  const char* name;
  double low, high, value;
  int percent;
};
void PrintTo(const RealCase& c, std::ostream* out) { *out << c.name; }

class StepReal : public ::testing::TestWithParam<RealCase> {};

TEST_P(StepReal, GivesTheShareOfTheWayCutToAWholeNumber) {
  StepRealClass step;
  step.SetLimit(GetParam().low, GetParam().high);
  EXPECT_EQ(step.GetPercentile(GetParam().value), GetParam().percent);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StepReal,
    ::testing::Values(RealCase{"OneRecordEqualLimits", 15, 15, 15, 50}, RealCase{"NoughtShowsAsOne", 10, 20, 10, 1},
                      RealCase{"CutNotRounded", 10, 20, 13, 30}, RealCase{"CutJustBelowTheNext", 10, 20, 13.99, 39},
                      RealCase{"TheLastValue", 10, 20, 20, 100}, RealCase{"NeverAboveAHundred", 10, 20, 35, 100},
                      RealCase{"ADescendingOrder", 20, 10, 15, 50}),
    ::testing::PrintToStringParamName());

TEST(StepString, WeighsTextsByTheirFirstCharactersIgnoringCase) {
  StepStringClass step;
  step.SetLimit("Абрамов", "Яковлев");
  const int early = step.GetPercentile("Борисов");
  const int middle = step.GetPercentile("петров");
  const int late = step.GetPercentile("Юдин");
  EXPECT_LT(early, middle);
  EXPECT_LT(middle, late);
  EXPECT_EQ(step.GetPercentile("абрамов"), 1);
  EXPECT_EQ(step.GetPercentile("ЯКОВЛЕВ"), 100);
}

}  // namespace
}  // namespace report
