#pragma once
// The layout editor's pictures of the blank: every printed item as a cell on its
// line of the blank, with room at the cell's right end for the item's X and Y spin
// boxes. Positions are dialog units of the editor's window, so the editor's spin
// boxes can be placed from the same figures.

#include <QString>
#include <vector>

#include "unit_grid.h"

namespace pictures::calibration {

inline constexpr UnitBox kFrontPicture{9, 20, 415, 439};  // ?IMAGE1 "s1_nstr.jpg"
inline constexpr UnitBox kBackPicture{9, 21, 417, 439};   // ?IMAGE2 "Forma_1_2.jpg"

inline constexpr double kSpinHeight = 9;

struct Item {
  int pair;           // position pair of the layout record
  UnitBox cell;       // the item's place on its line
  double spinX;       // the X spin box's left edge; its top is `spinY`
  double spinY;
  double spinWidth;   // 43, or 46 in the laboratory test table
  double spinYStep;   // from the X spin box's left edge to the Y spin box's
  QString tag;        // what the item holds, written small in the cell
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

Side front();  // pairs 1 to 3 and 5 to 47
Side back();   // pairs 48 to 104

}  // namespace pictures::calibration
