#pragma once
// The period window "За период": the first and last day of the period with their date
// pickers, the status sought, and the button that prints the period report.

#include "platform/ui/window_layout.h"

namespace layouts {

extern const ui::WindowLayout kRepData;

}  // namespace layouts

// The controls, in this header so that the code that names them has its use names
// checked against them when it compiles (platform/ui/use_name.h).
namespace layouts::period_window {

using namespace ui;

constexpr FontLayout arial(int size, int style = 0) { return {.face = "Arial CYR", .size = size, .style = style}; }

constexpr ControlLayout prompt(const char* use, Rect at, const char* text, int size) {
  return {.kind = ControlKind::Prompt, .use = use, .at = at, .text = text, .font = arial(size),
          .flags = flag::Transparent};
}

constexpr ControlLayout dateEntry(const char* use, int x) {
  return {.kind = ControlKind::Entry, .use = use, .at = {x, 14, 60, 10}, .font = arial(9), .picture = "@d6.b",
          .flags = flag::Right};
}

constexpr ControlLayout calendarButton(const char* use, int x) {
  return {.kind = ControlKind::Button, .use = use, .at = {x, 13, 12, 12}, .font = arial(8), .icon = "calendarn.ico",
          .flags = flag::Flat};
}

inline constexpr ControlLayout kControls[] = {
    prompt("?D1:PROMPT", {9, 13, 7, 11}, "С", 9),
    dateEntry("?D1", 26),
    calendarButton("?CALENDAR", 91),
    prompt("?D2:PROMPT", {114, 13}, "по", 9),
    dateEntry("?D2", 131),
    calendarButton("?CALENDAR:2", 195),
    prompt("?COMMENT:PROMPT", {10, 33}, "С каким комментарием", 8),
    {.kind = ControlKind::Combo, .use = "?COMMENT", .at = {115, 34, 92, 10}, .font = arial(9), .picture = "@s9",
     .from = "Выдано|Испорчено|Образец", .drop = 5},
    {.kind = ControlKind::Button, .use = "?OKBUTTON", .at = {91, 55, 45, 14}, .text = "Печать", .font = arial(9),
     .tip = "Распечатать отчет за период", .msg = "Распечатать отчет за период", .flags = flag::Flat | flag::Default},
    {.kind = ControlKind::Button, .use = "?CANCELBUTTON", .at = {142, 55, 45, 14}, .text = "Выйти", .font = arial(9),
     .tip = "Закрыть окно", .msg = "Закрыть окно", .flags = flag::Flat, .std = StdAction::Close},
    {.kind = ControlKind::Button, .use = "?BUTTON5", .at = {195, 56, 12, 12}, .text = "?",
     .font = arial(10, fontstyle::Bold), .color = rgb(255, 255, 128), .tip = "Инструкция [отёт за период]",
     .flags = flag::Flat},
};

}  // namespace layouts::period_window
