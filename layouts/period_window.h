#pragma once
// The period window "За период": the first and last day of the period with their date
// pickers, the status sought, and the button that prints the period report.

#include "platform/ui/window_layout.h"

namespace layouts {

extern const ui::WindowLayout kRepData;

}  // namespace layouts
