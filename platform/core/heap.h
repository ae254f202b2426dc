#pragma once
// How the C library's heap treats large blocks. A list of every certificate sorts
// through temporaries of several megabytes (its sort values, a view's copy of its
// rows). The C library maps such blocks apart and unmaps them when freed, but after the
// first one is freed it raises that limit to the freed size, so every later temporary
// of that size is cut from the heap and its memory is kept after it is freed. Fixing
// the limit keeps the program's size what its rows need.

namespace core {

// Blocks of 256 KB and more are mapped apart and go back to the system when freed.
// Called once at process start, before the first list is filled.
void returnLargeBlocksWhenFreed();

// The process's resident memory in megabytes (0 where the system does not say).
double residentMegabytes();
// The largest resident memory since resetPeakResident (or the process's start), in
// megabytes (0 where the system does not say).
double peakResidentMegabytes();
// Starts the peak again from the present resident memory (where the system allows).
void resetPeakResident();

}  // namespace core
