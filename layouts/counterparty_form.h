#pragma once
// The counterparty form: the automatically numbered identifier and the name, in the
// genitive case, under which certificates are issued to the counterparty.

#include "platform/ui/window_layout.h"

namespace layouts {

extern const ui::WindowLayout kUpdateAgent;

}  // namespace layouts
