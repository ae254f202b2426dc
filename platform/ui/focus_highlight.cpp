#include "platform/ui/focus_highlight.h"

#include <array>

#include "platform/ui/window.h"

namespace ui {

void FocusHighlight::select(Window& window, int control) {
  if (SCFIELD != 0 && window.has(SCFIELD)) {
    window.set(SCFIELD, Prop::Color, SCCOLOR);
    window.set(SCFIELD, Prop::FontStyle, SCSTYLE);
  }
  if (!window.has(control)) return;
  if (window.get(control, Prop::Hide) != 0 || window.get(control, Prop::Disable) != 0) {
    SCFIELD = 0;
    return;
  }
  // Entry, spin box, radio button, check box, combo, list, drop combo, drop list, text box.
  static constexpr std::array<int, 9> inputTypes{8, 16, 21, 12, 15, 14, 34, 33, 17};
  const int type = window.get(control, Prop::Type);
  bool input = false;
  for (int t : inputTypes) input = input || t == type;
  if (!input) return;
  if ((type == 14 || type == 15) && window.get(control, Prop::Drop) <= 0) return;
  SCFIELD = control;
  SCSTYLE = window.get(control, Prop::FontStyle);
  SCCOLOR = window.get(control, Prop::Color);
  window.set(control, Prop::FontStyle, 700);
  window.set(control, Prop::Color, window.get(control, Prop::Req) == 1 ? kRequiredHighlightColor : kHighlightColor);
}

}  // namespace ui
