#pragma once
// The about window: a small picture card with the program's name and the form it serves.

#include "platform/ui/window_layout.h"

namespace layouts {

extern const ui::WindowLayout kZast;

}  // namespace layouts
