#pragma once
// The format of a browse list as a layout declares it: its columns (the queue field
// each shows, header, widths and indents in dialog units, picture, fixed, per-cell
// colours and style) and the list's own look (selected colours, grid colour, line
// height, list styles). Colours are COLORREF values, -1 meaning the list's own.

#include <cstdint>

#include "platform/ui/fonts.h"
#include "platform/ui/window_layout.h"

namespace ui {

enum class Align : std::uint8_t { Left, Center, Right };

// One column of a list: it shows one field of the row queue.
struct ListColumn {
  const char* field = "";        // the queue field, named like its record field ("FRM:NOMSV")
  const char* header = nullptr;  // UTF-8; nullptr: no header text
  Align headerAlign = Align::Left;
  int headerIndent = 0;  // dialog units
  int width = 40;        // dialog units
  Align align = Align::Left;
  int indent = 0;            // dialog units, from the aligned edge
  const char* picture = "";  // display picture ("@s80", "@d6.b", "@n_9b")
  bool fixed = false;        // stays in place when the list scrolls sideways
  bool colors = false;       // the queue holds the four colours of each cell
  bool style = false;        // the queue holds a style number for each cell
  bool rightBorder = true;
  bool underline = true;
  bool resizable = true;
};

// A list style: the font and colours of the cells whose style number it is. Empty font
// parts and -1 colours are the list's own.
struct ListStyle {
  FontLayout font{};
  std::int32_t text = kNoColor;
  std::int32_t background = kNoColor;
  std::int32_t selectedText = kNoColor;
  std::int32_t selectedBackground = kNoColor;
};

// The list's own look beside the font and background of its control.
struct ListLook {
  std::int32_t selectedText = kNoColor;        // -1: the system's
  std::int32_t selectedBackground = kNoColor;  // -1: the system's
  std::int32_t grid = kNoColor;                // -1: light grey
  int lineHeight = 0;                          // dialog units; 0: the font's height
  bool selectColumn = false;                   // the highlight marks one cell, not the row
};

}  // namespace ui
