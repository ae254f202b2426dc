#include "layouts/period_window.h"

namespace layouts {

using namespace ui;

// A plain window with a fixed frame without a system menu: the dialog closes with
// "Выйти" only; grey under the wallpaper.
const WindowLayout kRepData{
    .kind = WindowKind::Plain,
    .caption = "За период",
    .at = {0, 0, 213, 75},
    .font = {.face = "MS Sans Serif", .size = 8},
    .color = rgb(192, 192, 192),
    .flags = wflag::Center | wflag::Tiled,
    .icon = "kestrow.ico",
    .wallpaper = "fon_nnn.jpg",
    .controls = period_window::kControls,
};

}  // namespace layouts
