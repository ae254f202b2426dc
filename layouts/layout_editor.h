#pragma once
// The layout editor "Изменить настройку": the blank's front and back as pictures on
// two tabs, beside every printed line the X and Y spin boxes of its position pair, the
// layout's name, the print font with its sample lines, and the Save, Cancel and font
// buttons.

#include <string>

#include "platform/ui/window_layout.h"

namespace layouts {

// Built once, on first use, from the table of the spin boxes (layout_editor_spins.h).
const ui::WindowLayout& updateNastr();

namespace nastr {

// The tip of a Y spin box: its X spin box's tip with "Y" for the axis letter (the
// Latin "X" or the Cyrillic "Х" after the bracketed words); pair 9's reads
// "выдал]  Y строка 2". An empty tip stays empty.
std::string yTip(int pair, const char* xTip);

}  // namespace nastr

}  // namespace layouts
