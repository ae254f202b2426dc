#include "test_record.h"

namespace expr_test {

KESTROW_RECORD_LAYOUT(TestRecord, "TST", EXPR_TEST_FIELDS)

}  // namespace expr_test
