#pragma once
// Helpers for the report structures of the period and query reports and the animal
// inventories: texts, fixed strings, count totals, rules and boxes, in millimetres.

#include "platform/report/report_layout.h"

namespace layouts::report_items {

using report::Align;
using report::MmRect;
using report::ReportControl;

constexpr ui::FontLayout arialCyr(int size, int style = 0, std::int32_t color = ui::kNoColor) {
  return {.face = "Arial CYR", .size = size, .style = style, .color = color};
}
inline constexpr int kBold = ui::fontstyle::Bold;

// A variable shown through its picture.
constexpr ReportControl text(const char* use, MmRect at, const char* picture, ui::FontLayout font,
                             Align align = Align::Left, bool transparent = true) {
  return {.kind = report::ControlKind::Text, .use = use, .at = at, .picture = picture, .font = font, .align = align,
          .transparent = transparent};
}

// A fixed text.
constexpr ReportControl label(const char* use, MmRect at, const char* caption, ui::FontLayout font,
                              Align align = Align::Left) {
  return {.kind = report::ControlKind::String, .use = use, .at = at, .text = caption, .font = font, .align = align};
}

// The number of details printed, since the start or since its group began.
constexpr ReportControl count(const char* use, MmRect at, const char* picture, ui::FontLayout font,
                              const char* resetOn = "") {
  return {.kind = report::ControlKind::Text, .use = use, .at = at, .picture = picture, .font = font,
          .align = Align::Right, .total = report::Total::Count, .resetOn = resetOn};
}

// Black rules from (x, y): across by `length`, or down by `length`.
constexpr ReportControl across(double x, double y, double length, const char* use = "") {
  return {.kind = report::ControlKind::Line, .use = use, .at = {x, y, length, 0}};
}
constexpr ReportControl down(double x, double y, double length) {
  return {.kind = report::ControlKind::Line, .at = {x, y, 0, length}};
}

// A box with a black border, its corners square or rounded.
constexpr ReportControl box(const char* use, MmRect at, bool rounded = false) {
  return {.kind = report::ControlKind::Box, .use = use, .at = at, .rounded = rounded};
}

}  // namespace layouts::report_items
