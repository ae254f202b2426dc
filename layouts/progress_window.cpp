#include "layouts/progress_window.h"

#include <algorithm>

#include "platform/report/progress_controls.h"

namespace layouts {

namespace {

using namespace ui;

constexpr std::int32_t kGrey = rgb(192, 192, 192);

constexpr ControlLayout kThermometer{.kind = ControlKind::Progress, .use = "?PROGRESS:THERMOMETER",
                                     .at = {15, 15, 111, 12}, .rangeLow = 0, .rangeHigh = 100};
constexpr ControlLayout kUserString{.kind = ControlKind::String, .use = "?PROGRESS:USERSTRING", .at = {0, 3, 141, 10},
                                    .flags = flag::Center | flag::Transparent};
constexpr ControlLayout kPercentText{.kind = ControlKind::String, .use = "?PROGRESS:PCTTEXT", .at = {0, 30, 141, 10},
                                     .flags = flag::Center | flag::Transparent};

constexpr ControlLayout kControls[] = {
    kThermometer,
    kUserString,
    kPercentText,
    {.kind = ControlKind::Button, .use = "?PROGRESS:CANCEL", .at = {46, 42, 49, 15}, .text = "Отмена",
     .font = {.face = "Arial CYR", .size = 8}, .tip = "Cancel Report", .msg = "Cancel Report", .flags = flag::Flat},
};

constexpr ControlLayout kPlainControls[] = {
    kThermometer,
    kUserString,
    kPercentText,
    {.kind = ControlKind::Button, .use = "?PROGRESS:CANCEL", .at = {45, 42, 50, 15}, .text = "Отмена",
     .font = {.face = "Arial CYR", .size = 8}},
};

// The report frame finds the controls by these names.
static_assert(std::ranges::all_of(report::progress::kUses, [](const char* use) {
  return hasUse(kControls, use) && hasUse(kPlainControls, use);
}));

constexpr WindowLayout window(FontLayout font, std::span<const ControlLayout> controls) {
  return {.kind = WindowKind::Plain, .caption = "Готовность...", .at = {0, 0, 142, 59}, .font = font, .color = kGrey,
          .flags = wflag::Center | wflag::Tiled, .wallpaper = "fon_nnn.jpg", .controls = controls};
}

}  // namespace

const WindowLayout kProgressWindow =
    window({.face = "Arial CYR", .size = 7, .style = fontstyle::Normal, .color = rgb(0, 0, 0), .charset = 204}, kControls);
const WindowLayout kProgressWindowPlain = window({.face = "Arial CYR", .size = 7}, kPlainControls);

}  // namespace layouts
