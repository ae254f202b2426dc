#pragma once
// The animal form: one animal of a certificate's inventory, the fields of the commodity
// inventory in the first group and those of the breeding inventory in the second.

#include "platform/ui/window_layout.h"

namespace layouts {

extern const ui::WindowLayout kUpdateAnim1;

}  // namespace layouts

// The controls, in this header so that the code that names them has its use names
// checked against them when it compiles (platform/ui/use_name.h).
namespace layouts::animal_form {

using namespace ui;

inline constexpr FontLayout kEntryFont{.face = "Arial CYR", .size = 9, .style = fontstyle::Bold};
inline constexpr const char* kCommodity = "?GROUP1";
inline constexpr const char* kBreeding = "?GROUP1:2";

constexpr ControlLayout prompt(const char* use, Rect at, const char* text, const char* group) {
  return {.kind = ControlKind::Prompt, .use = use, .at = at, .text = text, .parent = group};
}

constexpr ControlLayout entry(const char* use, Rect at, const char* picture, const char* group, unsigned flags = 0) {
  return {.kind = ControlKind::Entry, .use = use, .at = at, .parent = group, .font = kEntryFont, .picture = picture,
          .flags = flags};
}

constexpr ControlLayout group(const char* use, Rect at, const char* title) {
  return {.kind = ControlKind::Group, .use = use, .at = at, .text = title, .parent = "?TAB:1",
          .flags = flag::Boxed | flag::Transparent};
}

inline constexpr ControlLayout kControls[] = {
    {.kind = ControlKind::Sheet, .use = "?CURRENTTAB", .at = {4, 4, 264, 194}},
    {.kind = ControlKind::Tab, .use = "?TAB:1", .text = "Для описи", .parent = "?CURRENTTAB"},
    group(kCommodity, {11, 21, 249, 82}, "Товарные животные"),
    prompt("?ANI:NFORM:PROMPT", {27, 34}, "№ ветеринарной справки", kCommodity),
    entry("?ANI:NFORM", {134, 34, 63, 10}, "@n_9b", kCommodity, flag::ReadOnly | flag::Right | flag::Skip),
    prompt("?ANI:NPP:PROMPT", {27, 50, 25, 11}, "№ п/п", kCommodity),
    entry("?ANI:NPP", {134, 51, 49, 10}, "@n_5b", kCommodity, flag::Right),
    prompt("?ANI:KICHKA:PROMPT", {27, 68}, "Кличка", kCommodity),
    entry("?ANI:KICHKA", {134, 68, 60, 10}, "@s15", kCommodity),
    prompt("?ANI:INVENT:PROMPT", {27, 85}, "Инвентарный №", kCommodity),
    entry("?ANI:INVENT", {134, 85, 60, 10}, "@s15", kCommodity),
    // The "+" between the two groups: a breeding inventory lists both.
    {.kind = ControlKind::Prompt, .use = "?ANI:POL:PROMPT:2", .at = {125, 102, 13, 13}, .text = "+",
     .parent = "?TAB:1", .font = {.face = "Arial CYR", .size = 14, .style = fontstyle::Bold}},
    group(kBreeding, {12, 109, 249, 82}, "Племенные животные"),
    prompt("?ANI:POL:PROMPT", {28, 121}, "Пол", kBreeding),
    entry("?ANI:POL", {124, 121, 94, 10}, "@s10", kBreeding),
    prompt("?ANI:PORODA:PROMPT", {28, 137}, "Порода", kBreeding),
    entry("?ANI:PORODA", {124, 137, 93, 10}, "@s20", kBreeding),
    prompt("?ANI:VOSRAST:PROMPT", {28, 153}, "Возраст", kBreeding),
    entry("?ANI:VOSRAST", {124, 153, 95, 10}, "@s12", kBreeding),
    prompt("?ANI:PRIM:PROMPT", {28, 169}, "Примечание", kBreeding),
    entry("?ANI:PRIM", {124, 169, 125, 10}, "@s30", kBreeding),
    {.kind = ControlKind::Button, .use = "?OK", .at = {115, 206, 55, 14}, .text = "Сохранить",
     .tip = "Сохранить и выйти", .flags = flag::Default | flag::Flat},
    {.kind = ControlKind::Button, .use = "?CANCEL", .at = {175, 206, 55, 14}, .text = "Отменить",
     .tip = "Оменить введенную информацию", .flags = flag::Flat},
    {.kind = ControlKind::Button, .use = "?HELP", .at = {250, 206, 16, 14}, .text = "i",
     .font = {.face = "Book Antiqua", .size = 14, .style = fontstyle::Bold | fontstyle::Italic,
              .color = rgb(0, 128, 255)},
     .tip = "Инструкция по заполнению [форма №1]", .flags = flag::Flat},
};

}  // namespace layouts::animal_form
