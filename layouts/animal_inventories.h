#pragma once
// The two animal inventories on A4: the authority's lines, the title with the
// certificate's number and date, a ruled table with one row per animal, and the
// issuer's lines under the last row. Commodity animals: line number, name and
// inventory number; breeding animals: sex, breed and age besides.

#include "platform/report/report_layout.h"

namespace layouts {

extern const report::ReportLayout kOpisT;
extern const report::ReportLayout kOpisP;

}  // namespace layouts
