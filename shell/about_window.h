#pragma once
// The about window: shown until the first click in it or until another window is
// activated.

namespace shell {

// Runs the about window on the calling thread (the frame starts it on a new one).
void Zast();

}  // namespace shell
