#pragma once
// Where the layout editor puts the X and Y spin boxes of every position pair of the
// layout record: beside the line of the blank's picture that the pair's item is
// printed on. One row per pair, in pair order; pairs 4 (header line 4) and 17
// (reserved) have none. The picture generator draws the blank round these places.

#include <span>

namespace layouts::nastr {

inline constexpr int kFrontPairs = 47;  // pairs 1 … 47 lie on the front tab, the rest on the back
inline constexpr int kSpinHeight = 9;

struct SpinPair {
  int pair;         // 1 … 104
  const char* item; // the printed item after "AX"/"AY" of its field names ("F2", "Z1", "DAY")
  int x, y;         // the X spin box's top left, in dialog units of the editor's window
  int width;        // of each spin box: 46 in the laboratory test table, 43 elsewhere
  int step;         // from the X spin box's left edge to the Y spin box's
  const char* tip;  // of the X spin box; "" for none
};

std::span<const SpinPair> spinPairs();

}  // namespace layouts::nastr
