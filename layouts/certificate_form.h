#pragma once
// The certificate form "Форма №1": both sides of the blank line by line, every entry at
// the place where its text is printed, over a picture of the blank and between the
// blank's own printed captions; above them the print-shift line.

#include "platform/ui/window_layout.h"

namespace layouts {

// Its controls are put together when the program compiles (certificate_form_controls.h).
const ui::WindowLayout& updateForma1();

}  // namespace layouts
