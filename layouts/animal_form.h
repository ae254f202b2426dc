#pragma once
// The animal form: one animal of a certificate's inventory, the fields of the commodity
// inventory in the first group and those of the breeding inventory in the second.

#include "platform/ui/window_layout.h"

namespace layouts {

extern const ui::WindowLayout kUpdateAnim1;

}  // namespace layouts
