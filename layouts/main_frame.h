#pragma once
// The application frame's window: menu bar, toolbar with its check boxes, status bar.

#include "platform/ui/window_spec.h"

namespace layouts {

extern const ui::WindowSpec kMainFrame;

}  // namespace layouts
