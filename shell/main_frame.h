#pragma once
// The application frame: menu bar, toolbar and status bar; starts every top-level
// window on a thread of its own, hands the record and navigation buttons to the active
// window, switches tool tips, and holds the two display switches of the entry form.

namespace shell {

// Runs the frame on the calling thread until the user leaves it.
void Main();

}  // namespace shell
