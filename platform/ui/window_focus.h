#pragma once
// The keyboard focus among a window's controls: which control has it, which take it,
// giving it to a control, and stepping through a sheet's tabs. Internal to Window.

namespace ui::detail {

struct Control;
class ControlProperties;
class ControlTable;
struct WindowWidgets;

class ControlFocus {
 public:
  ControlFocus(const ControlTable& controls, ControlProperties& properties, const WindowWidgets& widgets)
      : controls_(controls), properties_(properties), widgets_(widgets) {}

  int focus() const;  // the control with the focus; 0 none
  // Gives the control the focus: a tab is chosen on its sheet, a prompt hands the focus
  // on to the next control that takes it, a control on a tab not chosen brings it up.
  void select(int control);
  // Whether the control takes the focus from the keyboard (shown, enabled, not skipped).
  bool takesFocus(int control) const;
  // Chooses the next (step 1) or previous (-1) shown tab of the sheet that holds the
  // control, or of the window's first sheet; false when there is no tab to go to.
  bool stepSheet(int control, int step);

 private:
  int nextFocusable(int control) const;  // the first control after it that takes the focus
  void choose(Control& tab);             // the tab becomes its sheet's choice

  const ControlTable& controls_;
  ControlProperties& properties_;
  const WindowWidgets& widgets_;
};

}  // namespace ui::detail
