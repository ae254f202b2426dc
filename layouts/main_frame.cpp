#include "layouts/main_frame.h"

#include <algorithm>

#include "platform/ui/toolbar_buttons.h"

namespace layouts {

namespace {

using namespace ui;

constexpr int kStatusZones[] = {-1, 136};

// The toolbar has every standard button, which the platform numbers by its name.
static_assert(std::ranges::all_of(toolbar::buttons, [](const toolbar::Button& b) {
  return hasUse(main_frame::kControls, b.use);
}));

}  // namespace

const WindowLayout kMainFrame{
    .kind = WindowKind::AppFrame,
    .caption = "Таможенный союз. Telvarin",
    .at = {0, 0, 529, 319},
    .font = {.face = "Arial CYR", .size = 8},
    .flags = wflag::Center | wflag::Resizable | wflag::Maximize | wflag::SystemMenu | wflag::Maximized,
    .icon = "kestrow.ico",
    .statusZones = kStatusZones,
    .controls = main_frame::kControls,
};

}  // namespace layouts
