#pragma once
// The period report: the certificates issued from D1 to D2 (both days included) whose
// status is COMMENT, by issue date and number, five lines each, with the number of
// certificates at the end.

namespace printing {

// The procedure, started on a thread of its own by the period window. It works on the
// period and status as they stand when it begins; the answer is left in
// GlobalResponse.
void Rep_input1();

}  // namespace printing
