#pragma once
// The layout editor "Изменить настройку": the blank's front and back as pictures on
// two tabs, beside every printed line the X and Y spin boxes of its position pair, the
// layout's name, the print font with its sample lines, and the Save, Cancel and font
// buttons.

#include <string>

#include "platform/ui/window_layout.h"

namespace layouts {

// Built once, on first use, from the table of the spin boxes (layout_editor_spins.h).
const ui::WindowLayout& updateNastr();

namespace nastr {

// The tip of a Y spin box: its X spin box's tip with "Y" for the axis letter (the
// Latin "X" or the Cyrillic "Х" after the bracketed words); pair 9's reads
// "выдал]  Y строка 2". An empty tip stays empty.
std::string yTip(int pair, const char* xTip);

}  // namespace nastr

}  // namespace layouts

// The editor's controls besides its spin boxes, in this header so that the code that names
// them has its use names checked against them when it compiles (platform/ui/use_name.h).
// The code finds the spin boxes by the fields they edit.
namespace layouts::nastr {

using namespace ui;

inline constexpr const char* kFrontTab = "?TAB:1";
inline constexpr std::int32_t kEntryColor = 0xC2FEFE;
inline constexpr std::int32_t kButtonText = 0x800080;

constexpr ControlLayout textButton(const char* use, int x, const char* text, const char* tip, unsigned flags = 0) {
  return {.kind = ControlKind::Button, .use = use, .at = {x, 40, 54, 12}, .text = text, .parent = kFrontTab,
          .font = {.color = kButtonText}, .tip = tip, .flags = flag::Flat | flags};
}
constexpr ControlLayout sampleLine(const char* use, int y) {
  return {.kind = ControlKind::Entry, .use = use, .at = {31, y, 172, 8}, .parent = "?GROUP2", .picture = "@s60",
          .flags = flag::ReadOnly | flag::Transparent | flag::Flat};
}

// The first tab's own controls besides its spin boxes.
inline constexpr ControlLayout kFrontControls[] = {
    textButton("?OK", 261, "[Сохранить]", "[Сохранить настройку]", flag::Default),
    textButton("?CANCEL", 318, "[Отменить]", "[Выйти без сохранения]"),
    {.kind = ControlKind::Button, .use = "?BUTTON3", .at = {375, 40, 16, 12}, .parent = kFrontTab,
     .tip = "[Установить шрифт]", .icon = "ttffont.ico", .flags = flag::Flat},
    {.kind = ControlKind::Group, .use = "?GROUP2", .at = {29, 47, 177, 47}, .text = "Техт", .parent = kFrontTab,
     .font = {.color = 0x408000}, .flags = flag::Boxed | flag::Transparent},
    sampleLine("?Z1", 62),
    sampleLine("?Z2", 72),
    sampleLine("?Z3", 82),
    {.kind = ControlKind::Group, .use = "?GROUP1", .at = {303, 60, 116, 40}, .text = "Установлен шрифт",
     .parent = kFrontTab, .flags = flag::Boxed | flag::Transparent},
    {.kind = ControlKind::Prompt, .use = "?LAS:TYPEFACE:PROMPT", .at = {308, 71}, .text = "Шрифт:",
     .parent = "?GROUP1", .flags = flag::Transparent},
    {.kind = ControlKind::Entry, .use = "?LAS:TYPEFACE", .at = {337, 71, 76, 12}, .parent = "?GROUP1",
     .color = kEntryColor, .picture = "@s31", .flags = flag::Flat},
    {.kind = ControlKind::Prompt, .use = "?LAS:TYPEFACE:PROMPT:2", .at = {308, 84}, .text = "Размер:",
     .parent = "?GROUP1", .flags = flag::Transparent},
    // No range and no step of its own: its arrows step by 1.
    {.kind = ControlKind::Spin, .use = "?LAS:FONTSIZE", .at = {337, 85, 36, 9}, .parent = "?GROUP1",
     .color = kEntryColor, .picture = "@n-10.1", .flags = flag::Immediate},
    {.kind = ControlKind::Prompt, .use = "?LAS:NAME:PROMPT", .at = {207, 26}, .text = "Наименование настройки:",
     .parent = kFrontTab, .font = {.color = 0x404080}, .flags = flag::Transparent},
    {.kind = ControlKind::Entry, .use = "?LAS:NAME", .at = {301, 26, 117, 10}, .parent = kFrontTab,
     .color = kEntryColor, .picture = "@s30", .flags = flag::Flat},
};

}  // namespace layouts::nastr
