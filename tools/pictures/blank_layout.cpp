#include "blank_layout.h"

#include <array>

namespace pictures::blank {
namespace {

constexpr double kLine = 9;  // height of a line entry

constexpr std::array kFrontLines{
    UnitBox{48, 81, 245, kLine},    // Z1
    UnitBox{48, 111, 245, kLine},   // Z3
    UnitBox{80, 146, 85, 10},       // number
    UnitBox{180, 146, 55, 10},      // issue date
    UnitBox{322, 143, 20, kLine},   // date line: day
    UnitBox{366, 143, 57, kLine},   //            month
    UnitBox{443, 143, 18, kLine},   //            year
    UnitBox{372, 158, 90, kLine},   // F1
    UnitBox{60, 173, 402, kLine},   // F2
    UnitBox{60, 188, 402, kLine},   // F3
    UnitBox{324, 201, 138, kLine},  // F4
    UnitBox{60, 216, 130, kLine},   // F5
    UnitBox{249, 216, 123, kLine},  // F6
    UnitBox{167, 245, 295, kLine},  // F7
    UnitBox{63, 259, 399, kLine},   // F8
    UnitBox{63, 273, 399, kLine},   // F9
    UnitBox{63, 330, 399, kLine},   // F11
    UnitBox{63, 345, 399, kLine},   // F12
    UnitBox{166, 373, 150, kLine},  // F13
    UnitBox{269, 388, 193, kLine},  // F14
    UnitBox{61, 404, 401, kLine},   // F15
    UnitBox{115, 460, 347, kLine},  // F16
};

constexpr std::array kTestRows{503.0, 517.0, 531.0, 545.0, 560.0, 575.0};
constexpr std::array kTestColumns{TestColumn{54, 108}, TestColumn{164, 64}, TestColumn{249, 103}, TestColumn{355, 109}};

// Immunisation rows 23 to 28, then treatment rows 29 to 31.
constexpr std::array kBackRows{72.0, 88.0, 105.0, 121.0, 137.0, 153.0, 187.0, 203.0, 219.0};
constexpr std::array kSpecialMarks{403.0, 418.0, 433.0, 447.0, 461.0, 476.0};

constexpr std::array kBackSingleLines{
    UnitBox{174, 258, 301, kLine},  // F32
    UnitBox{68, 274, 407, kLine},   // F33
    UnitBox{310, 288, 166, kLine},  // F34
    UnitBox{87, 317, 389, kLine},   // F36
    UnitBox{116, 332, 360, kLine},  // F37
    UnitBox{69, 346, 407, kLine},   // F38
    UnitBox{129, 360, 347, kLine},  // F39
    UnitBox{69, 374, 407, kLine},   // F40
    UnitBox{58, 548, 214, kLine},   // F47
    UnitBox{58, 565, 214, kLine},   // F48
    UnitBox{278, 548, 214, kLine},  // F49
    UnitBox{278, 565, 214, kLine},  // F50
};

}  // namespace

std::span<const UnitBox> frontLines() { return kFrontLines; }
std::span<const double> testRows() { return kTestRows; }
std::span<const TestColumn> testColumns() { return kTestColumns; }

std::vector<UnitBox> testEntries() {
  std::vector<UnitBox> entries;
  for (const double y : kTestRows)
    for (const TestColumn& c : kTestColumns) entries.push_back({c.x, y, c.width, kTestRowHeight});
  return entries;
}

std::vector<UnitBox> backLines() {
  std::vector<UnitBox> lines;
  for (const double y : kBackRows) lines.push_back({67, y, 205, kLine});  // disease of the row
  for (const double y : kSpecialMarks) lines.push_back({68, y, 410, kLine});
  lines.insert(lines.end(), kBackSingleLines.begin(), kBackSingleLines.end());
  return lines;
}

std::vector<DateFrame> backDateFrames() {
  std::vector<DateFrame> frames;
  for (const double y : kBackRows) {
    frames.push_back({{294, y, 17, kLine}, false});
    frames.push_back({{333, y, 83, 10}, false});
    frames.push_back({{444, y, 15, kLine}, true});
  }
  frames.push_back({{307, 303, 19, kLine}, false});  // date of the accompanying document
  frames.push_back({{336, 302, 83, 10}, false});
  frames.push_back({{429, 303, 32, kLine}, false});
  return frames;
}

}  // namespace pictures::blank
