#pragma once
// The application frame's window: menu bar, toolbar with its check boxes, status bar.

#include "platform/ui/window_layout.h"

namespace layouts {

extern const ui::WindowLayout kMainFrame;

}  // namespace layouts
