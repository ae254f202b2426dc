#pragma once
// The query report on A4: a page header with the authority lines of the page's first
// certificate, the title and the query's text; the certificates grouped by
// counterparty, each group with its heading and its count, every certificate with a
// running number across the groups.

#include "platform/report/report_layout.h"

namespace layouts {

extern const report::ReportLayout kRepInput11;

}  // namespace layouts
