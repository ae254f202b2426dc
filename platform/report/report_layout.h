#pragma once
// Declarative report structures, in millimetres. The layouts fill these as constant
// tables, one per report, as they do for windows. A report has a page area on its
// paper and bands; a band holds controls placed relative to the band's top-left.
//
// Bands:
//   Detail       printed when the report procedure prints it (one per record, say)
//   PageHeader   printed at the top of every page, with the values in hand when the
//                page begins
//   PageFooter   printed at the bottom of every page's area
//   GroupHeader  printed before the first detail of each group
//   GroupFooter  printed after the last detail of each group
// A group is named by its break: the name of a variable whose change starts a new
// group (bound like a control's variable). Breaks nest in the order of their first
// band in the structure: the first is the outermost.
//
// Controls: a string (fixed text), a text bound to a variable shown through a picture,
// a line (from its corner by its width and height), a box. A text may count: a count
// total counts the details printed since it was reset (never, or at its group's start).

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/ui/window_layout.h"

namespace report {

// A rectangle in millimetres; a width or height of 0 is "the text's own size".
struct MmRect {
  double x = 0, y = 0, width = 0, height = 0;
};

enum class ControlKind : std::uint8_t { String, Text, Line, Box };
enum class Align : std::uint8_t { Left, Center, Right };
enum class Total : std::uint8_t { None, Count };

struct ReportControl {
  ControlKind kind = ControlKind::Text;
  const char* use = "";  // "?FRM:F2"; the variable it prints is bound by this name
  MmRect at{};
  const char* text = "";     // a string's text (UTF-8)
  const char* picture = "";  // a text's display picture ("s84", "P##Pb", "d06.b")
  ui::FontLayout font{};     // empty parts come from the band's, then the report's font
  Align align = Align::Left;
  bool transparent = true;
  bool rounded = false;               // a box with rounded corners
  std::int32_t color = ui::kNoColor;  // a box's fill, a line's or box's pen (-1 black)
  double penWidth = 0.2;              // lines and box borders, millimetres
  Total total = Total::None;
  const char* resetOn = "";  // a count total's group break; empty: never reset
};

enum class BandKind : std::uint8_t { Detail, PageHeader, PageFooter, GroupHeader, GroupFooter };

struct BandLayout {
  BandKind kind = BandKind::Detail;
  const char* use = "";      // "?DETAIL"
  double height = 0;         // millimetres
  const char* breakOn = "";  // group bands: the variable whose change starts a group
  ui::FontLayout font{};
  std::span<const ReportControl> controls = {};
};

// Whether one of the bands or one of their controls has the use name, written as in the
// table (for the names the code checks when it compiles, ui/use_name.h).
constexpr bool hasUse(std::span<const BandLayout> bands, std::string_view use) {
  for (const BandLayout& band : bands) {
    if (use == band.use) return true;
    for (const ReportControl& c : band.controls)
      if (use == c.use) return true;
  }
  return false;
}

inline constexpr int kPaperA4 = 9;

struct ReportLayout {
  const char* title = "";       // the print job's name
  MmRect area{0, 0, 210, 297};  // the page area on the paper
  int paper = kPaperA4;
  double paperWidth = 210, paperHeight = 297;
  ui::FontLayout font{};
  std::span<const BandLayout> bands = {};
};

}  // namespace report
