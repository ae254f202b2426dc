#pragma once
// A small record for the expression tests: a number, a date, a decimal with places,
// two texts and a long, under the prefix "TST".

#include "platform/core/field.h"

namespace expr_test {

using Number = core::Decimal<4, 0>;
using Amount = core::Decimal<5, 2>;

#define EXPR_TEST_FIELDS(X) \
  X(NUM, Number)            \
  X(DAT, core::DateField) X(SUM, Amount) X(NAME, core::Text<20>) X(NOTE, core::Text<30>) X(CNT, core::LongField)

KESTROW_RECORD_STRUCT(TestRecord, EXPR_TEST_FIELDS)

}  // namespace expr_test
