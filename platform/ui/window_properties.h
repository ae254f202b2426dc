#pragma once
// Property access over a window's controls: the numbered properties, texts and fonts,
// the use variables shown and taken back, and how the properties look on the widgets
// (colours, fonts, which controls show and take input). While the program itself changes
// a control, the control's input raises no events. Internal to Window.

#include <QString>
#include <cstdint>
#include <vector>

#include "platform/ui/window.h"

namespace ui::detail {

struct Control;
class ControlTable;
class DialogGeometry;

class ControlProperties {
 public:
  ControlProperties(ControlTable& controls, const DialogGeometry& geometry)
      : controls_(controls), geometry_(geometry) {}

  std::int32_t get(const Control& c, Prop property) const;
  void set(Control& c, Prop property, std::int32_t value);
  QString text(const Control& c, Prop property) const;
  void setText(Control& c, const QString& text, Prop property);
  void setFont(Control& c, const Font& font);
  void bind(Control& c, Var var);

  void display(int control);  // 0: every control
  int update(int control);    // the first control whose text is no value of its picture; 0 none

  // True while the program itself changes a control.
  bool quiet() const { return quiet_ > 0; }

  void applyLook(Control& c) const;  // background, font and text colour
  // Shows and enables each control as its own state, its parents' and, on a sheet, the
  // chosen tab ask.
  void applyVisibility() const;

 private:
  class QuietScope;
  // Stores the value in the control and, for what its widget shows by itself, there.
  void assign(Control& c, Prop property, std::int32_t value);
  std::vector<Control*> addressed(int control) const;  // the control; 0: every control in layout order

  ControlTable& controls_;
  const DialogGeometry& geometry_;
  int quiet_ = 0;
};

}  // namespace ui::detail
