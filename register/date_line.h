#pragma once
// The date line printed on the blank ("«05» января 2013 г."), derived from the
// certificate's issue date.

#include "data/records.h"

namespace reg {

// FRM:DAY, FRM:MES and FRM:GOD from FRM:DATAVV: the day of the month, the genitive
// month name and the year's low-order digits (2013 gives 13). A blank or invalid issue
// date gives day 0 and year 0 and leaves the month word as it was.
void deriveDateLine(data::Forma1Record& certificate);

}  // namespace reg
