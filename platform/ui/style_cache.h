#pragma once
// Qt's widget styles keep the pixmaps they draw (gradients of headers, buttons, tabs) in
// a process-wide cache keyed by size, state and palette, so that every window opened
// adds its own until the cache is full: by default ten megabytes, held for good. The
// program's windows are small and few at a time, so a far smaller cache serves them.

namespace ui {

// Called once at process start, before the first window is drawn.
void limitStyleCache();

}  // namespace ui
