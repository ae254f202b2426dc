#pragma once
// The progress window of every report procedure ("Готовность..."): the bar, the
// percentage line and Cancel. Two variants: the certificate printouts and the
// inventories (black type, flat Cancel with its tip), and the period and query
// reports (plain Cancel without a tip).

#include "platform/ui/window_layout.h"

namespace layouts {

extern const ui::WindowLayout kProgressWindow;
extern const ui::WindowLayout kProgressWindowPlain;

}  // namespace layouts
