#pragma once
// The layout list: the layout records of LAST in key order, with one command, change,
// which opens the layout editor.

namespace printing {

// The procedure: runs the list's window on the calling thread until it closes; the
// answer is left in GlobalResponse. The frame starts it on a thread of its own.
void BrowseNastr();

// Puts the layout list and the layout editor into the procedure registry
// ("BrowseNastr", "UpdateNastr").
void registerLayoutProcedures();

}  // namespace printing
