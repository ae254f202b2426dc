#pragma once
// The period report on A4: a page header with the authority lines of the page's first
// certificate, the title, status and period and the column titles; a block of five
// lines per certificate; the closing line with the number of certificates.

#include "platform/report/report_layout.h"

namespace layouts {

extern const report::ReportLayout kRepInput1;

}  // namespace layouts
