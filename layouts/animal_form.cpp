#include "layouts/animal_form.h"

namespace layouts {

using namespace ui;

// The background stays the system's grey face; the wallpaper is tiled over it.
const WindowLayout kUpdateAnim1{
    .kind = WindowKind::MdiChild,
    .caption = "Информация о животном",
    .at = {0, 0, 273, 225},
    .font = {.face = "Arial CYR", .size = 8, .style = fontstyle::Normal},
    .flags = wflag::Center | wflag::SystemMenu | wflag::Tiled,
    .wallpaper = "fon_nnn.jpg",
    .controls = animal_form::kControls,
};

}  // namespace layouts
