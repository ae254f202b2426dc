#pragma once
// The page model: what a report pass produces. For every page, the texts placed on it
// (box and position in millimetres from the paper's top-left corner, font, text,
// alignment, and the room the text may take), its lines and its boxes. Tests read it;
// one renderer paints it on any device (report/renderer.h).

#include <QString>
#include <limits>
#include <string>
#include <vector>

#include "platform/report/report_layout.h"
#include "platform/ui/fonts.h"

namespace report {

struct PlacedText {
  std::string use;  // the control's use name
  MmRect box;       // width or height 0: the text's own size, from (x, y)
  QString text;
  ui::Font font;  // face as named (mapped to an installed face when painted), points
  Align align = Align::Left;
  // The right edge (millimetres from the paper's left edge) the text may reach, from
  // its box's left edge: where its box ends, the next item on its line begins or the
  // page's area ends (report/text_room.h). Painted, it also ends where the printer's
  // printable area does (report/renderer.h).
  double room = std::numeric_limits<double>::infinity();
};

struct PlacedLine {
  std::string use;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double penWidth = 0.2;
  std::int32_t color = ui::kNoColor;  // -1: black
};

struct PlacedBox {
  std::string use;
  MmRect box;
  double penWidth = 0.2;
  std::int32_t pen = ui::kNoColor;   // -1: black
  std::int32_t fill = ui::kNoColor;  // -1: none
  bool rounded = false;              // corners rounded with kCornerRadius
};

// The radius of a rounded box's corners, millimetres.
inline constexpr double kCornerRadius = 2.0;

struct Page {
  std::vector<PlacedText> texts;
  std::vector<PlacedLine> lines;
  std::vector<PlacedBox> boxes;
  // The placed text of a control, or nullptr.
  const PlacedText* text(std::string_view use) const;
};

struct Document {
  QString title;
  double paperWidth = 210, paperHeight = 297;  // millimetres
  std::vector<Page> pages;
};

}  // namespace report
