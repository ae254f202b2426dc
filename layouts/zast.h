#pragma once
// The about window: a small picture card with the program's name and the form it serves.

#include "platform/ui/window_spec.h"

namespace layouts {

extern const ui::WindowSpec kZast;

}  // namespace layouts
