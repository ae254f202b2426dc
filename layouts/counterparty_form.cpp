#include "layouts/counterparty_form.h"

namespace layouts {

using namespace ui;

// The background stays the system's grey face.
const WindowLayout kUpdateAgent{
    .kind = WindowKind::MdiChild,
    .caption = "Контрагент [в родительном падеже]",
    .at = {0, 0, 358, 70},
    .font = {.face = "Arial CYR", .size = 8, .style = fontstyle::Normal},
    .flags = wflag::Center | wflag::SystemMenu,
    .controls = counterparty_form::kControls,
};

}  // namespace layouts
