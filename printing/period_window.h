#pragma once
// The period window: the user chooses the first and last day of a period and the
// status sought; each press of "Печать" starts one more period report on a thread of
// its own and leaves the window open. The choices live in the process-wide D1, D2 and
// COMMENT, so a reopened window shows the last ones.

namespace printing {

// The procedure: runs the window on the calling thread until "Выйти"; the answer is
// left in GlobalResponse. The frame starts it on a thread of its own.
void Rep_data();

}  // namespace printing
