#pragma once
// The layout editor's pictures of the blank: every printed item as a cell on its
// line of the blank, drawn round the place of the item's X and Y spin boxes in the
// editor's window (layouts/layout_editor_spins.h). Positions are dialog units of the
// editor's window.

#include <QString>
#include <utility>
#include <vector>

#include "layouts/layout_editor_spins.h"
#include "unit_grid.h"

namespace pictures::calibration {

inline constexpr UnitBox kFrontPicture{9, 20, 415, 439};  // ?IMAGE1 "s1_nstr.jpg"
inline constexpr UnitBox kBackPicture{9, 21, 417, 439};   // ?IMAGE2 "Forma_1_2.jpg"

struct Item {
  int pair;      // position pair of the layout record
  UnitBox cell;  // the item's place on its line
  QString tag;   // what the item holds, written small in the cell left of its spin boxes
};

enum class TextKind { Lead, Heading, Head };

// Words of the blank printed round the items, so each line can be recognised.
struct Caption {
  UnitBox box;
  QString text;
  TextKind kind;
};

struct Side {
  UnitBox picture;
  std::vector<Item> items;
  std::vector<Caption> captions;
};

// The editor's spin boxes of a pair; nullptr for a pair without them.
const layouts::nastr::SpinPair* spinsOf(int pair);
// The X and Y spin boxes of a pair, in that order.
std::pair<UnitBox, UnitBox> spinBoxes(const layouts::nastr::SpinPair& spins);

Side front();  // pairs 1 to 3 and 5 to 47
Side back();   // pairs 48 to 104

}  // namespace pictures::calibration
