#include "layouts/about_window.h"

namespace layouts {

using namespace ui;

const WindowLayout kZast{
    .kind = WindowKind::Plain,
    .caption = "",
    .at = {0, 0, 187, 213},
    .font = {.face = "Arial CYR", .size = 9},
    .color = rgb(224, 224, 239),
    .flags = wflag::Center | wflag::Tiled,
    .wallpaper = "fon_nnn.jpg",
    .msg = "Продолжение работы с программой - левая кнопка мыши",
    .controls = about_window::kControls,
};

}  // namespace layouts
