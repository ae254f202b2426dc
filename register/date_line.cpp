#include "register/date_line.h"

#include "layouts/month_names.h"
#include "platform/core/date.h"

namespace reg {

namespace {

constexpr core::Date kFirstIssueDate = 4;  // 1 January 1801

}  // namespace

void deriveDateLine(data::Forma1Record& certificate) {
  const core::Date issued = certificate.DATAVV;
  if (issued < kFirstIssueDate || issued > core::kLastDate) {
    certificate.DAY = 0;
    certificate.GOD = 0;
    return;
  }
  const core::Ymd date = core::ymdOf(issued);
  certificate.DAY = date.day;
  certificate.GOD = date.year;  // the packed field keeps the low-order digits
  certificate.MES = layouts::monthName(date.month);
}

}  // namespace reg
