#pragma once
// The about window: a small picture card with the program's name and the form it serves.

#include "platform/ui/window_layout.h"

namespace layouts {

extern const ui::WindowLayout kZast;

}  // namespace layouts

// The controls, in this header so that the code that names them has its use names
// checked against them when it compiles (platform/ui/use_name.h).
namespace layouts::about_window {

using namespace ui;

inline constexpr std::int32_t kGrey = rgb(128, 128, 128);
inline constexpr FontLayout kSmallGrey{.face = "Arial CYR", .size = 7, .color = kGrey};

constexpr ControlLayout text(const char* use, Rect at, const char* caption, FontLayout font, int angle = 0,
                           const char* parent = "") {
  return {.kind = ControlKind::String, .use = use, .at = at, .text = caption, .parent = parent, .font = font,
          .flags = flag::Transparent, .angle = angle};
}

inline constexpr ControlLayout kControls[] = {
    {.kind = ControlKind::Region, .use = "?REGION1", .at = {4, 3, 178, 191}, .bevel = {1, -1}},
    {.kind = ControlKind::Image, .use = "?IMAGE1", .at = {33, 27, 18, 16}, .icon = "kestrow.ico"},
    text("?STRING1", {50, 12}, "Рекомендации, заполнение и печать", kSmallGrey),
    text("?STRING2", {25, 6, 140, 10}, "Telvarin",
         {.face = "Arial CYR", .size = 8, .style = fontstyle::Normal | fontstyle::Underline,
          .color = rgb(0, 128, 64)}),
    {.kind = ControlKind::Image, .use = "?IMAGE2", .at = {45, 36, 94, 111}, .icon = "Forma_1_zast.jpg"},
    text("?STRING3", {78, 27}, "ФОРМА №1", {.face = "Times New Roman CYR", .size = 7, .color = rgb(0, 64, 128)}),
    // Shows the issuing authority's region (Z1), bound by the procedure.
    text("?STRING11:2", {5, 16, 15, 86}, "", kSmallGrey, 270),
    text("?STRING1:2", {68, 17}, "Таможенный союз", {.face = "Arial CYR", .size = 8, .color = rgb(0, 128, 0)}),
    text("?STRING6", {57, 147}, "\"Ветеринарный сертификат\"", kSmallGrey),
    {.kind = ControlKind::Group, .use = "?GROUP1", .at = {8, 154, 171, 38}, .text = "info Разработчика",
     .font = kSmallGrey, .flags = flag::Boxed | flag::Transparent},
    text("?INFO1", {14, 163}, "Telvarin: подготовка, учёт и печать сертификатов", kSmallGrey, 0, "?GROUP1"),
    text("?INFO2", {14, 171}, "Сопровождение: специалист вашего учреждения", kSmallGrey, 0, "?GROUP1"),
    text("?INFO3", {14, 179}, "Справка по работе с программой: клавиша F12", kSmallGrey, 0, "?GROUP1"),
    text("?STRING11", {31, 43, 14, 104}, "Разработка: группа Telvarin", kSmallGrey, 90),
};

}  // namespace layouts::about_window
