#pragma once
// The certificate form "Форма №1": both sides of the blank line by line, every entry at
// the place where its text is printed, over a picture of the blank and between the
// blank's own printed captions; above them the print-shift line.

#include "platform/ui/window_layout.h"

namespace layouts {

// Built once, on first use, from the tables of the blank's lines.
const ui::WindowLayout& updateForma1();

}  // namespace layouts
