#pragma once
// The room of the texts of a page: how far right each may reach without leaving its
// box, running into the next item on its line or leaving the page's area. (Where the
// printer's printable area ends is known when the page is painted: renderer.h.)
//
// A text's line is its font's height (ascent and descent) from its top. The next item
// on a text's line is the nearest one that begins to the right of the text's start:
// another text whose line shares more than half of the lower of the two lines, or a
// vertical rule or a box's side across more than half of the text's line (the text
// stops before the rule's stroke). A text without a width of its own may take the room
// up to that item or the area's edge; a text with a box no more than its box.

#include <utility>
#include <vector>

#include "platform/ui/fonts.h"

namespace report {

struct Page;

class TextRooms {
 public:
  // Sets the room of every text of `page`; `rightEdge` is the right edge of the page's
  // area, millimetres from the paper's left edge.
  void set(Page& page, double rightEdge);

 private:
  double lineHeight(const ui::Font& font);

  std::vector<std::pair<ui::Font, double>> heights_;  // millimetres, of the fonts met so far
};

}  // namespace report
