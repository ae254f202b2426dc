#pragma once
// The focus highlight that every window's TakeSelected performs before its parent
// call: the selected input control is shown bold on light yellow, or on light red
// when it is required; the control marked before gets its own colour and style back.
// At most one control of a window is marked at a time.

#include <cstdint>

namespace ui {

class Window;

inline constexpr std::int32_t kHighlightColor = 0x00B7FFFF;          // red 255, green 255, blue 183
inline constexpr std::int32_t kRequiredHighlightColor = 0x00BDBDFF;  // red 255, green 189, blue 189

struct FocusHighlight {
  std::int32_t SCFIELD = 0;  // the marked control, 0 none
  std::int32_t SCCOLOR = 0;  // its colour before it was marked
  std::int32_t SCSTYLE = 0;  // its font style before it was marked

  // Handles the Selected event of `control`.
  void select(Window& window, int control);
};

}  // namespace ui
