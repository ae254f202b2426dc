#pragma once
// The Qt side of each kind of control: which widget shows it, how it shows and takes
// back its use variable, and which user input it reports. Internal to Window.

#include <QColor>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/core/picture.h"
#include "platform/ui/variable.h"
#include "platform/ui/window_layout.h"

class QAction;
class QWidget;

namespace ui::detail {

// User input a control reports to its window.
enum class Input {
  Changed,  // the value moves (an arrow of a spin box, a drop list's choice, a key)
  Done,     // the user finished with a changed value: take it and accept it
  Pressed,  // a button or menu item: accept at once
  Refused,  // a key or paste the entry refused: its picture can never hold it
};
using InputSink = std::function<void(Input)>;

class ControlWidget {
 public:
  virtual ~ControlWidget() = default;
  // The widget placed in the window; nullptr for menus, items and tabs.
  virtual QWidget* widget() const = 0;

  virtual void setText(const QString& text) = 0;  // caption, or the typed contents
  virtual QString text() const = 0;
  // Shows the use variable; takes the shown value back into it (false: not a value of
  // the picture, nothing written).
  virtual void show(const Var&, const std::optional<core::Picture>&) {}
  virtual bool take(const Var&, const std::optional<core::Picture>&) { return true; }
  // Whether the user changed the value since it was last shown or taken.
  virtual bool modified() const { return false; }
  // Selects the whole typed text, so that the next keys replace it (entries).
  virtual void selectAll() {}
  // The least height, in pixels, at which the control shows its text whole; 0: any.
  virtual int heightForText() const { return 0; }

  virtual void setReadOnly(bool) {}
  virtual void setVisible(bool on);
  virtual void setEnabled(bool on);
  virtual void setTip(const QString& tip);
  // Controls without a widget of their own (tabs) paint their background themselves.
  virtual void setBackground(const QColor&) {}
  // Drop lists and sheets: the 1-based choice, 0 none.
  virtual int choice() const { return 0; }
  virtual void setChoice(int) {}
  // Progress bars.
  virtual void setRange(int, int) {}
};

// Where a new control goes: its parent widget, or the menu, sheet or option it joins.
struct Placement {
  QWidget* parent = nullptr;           // the client area or the toolbar strip
  ControlWidget* container = nullptr;  // sheet, menu bar, menu or option of the control
};

// A text of the layout (UTF-8; nullptr reads as empty).
QString utf8(const char* s);

std::unique_ptr<ControlWidget> makeControl(const ControlLayout& design, const Placement& where, InputSink sink);

// The QMenuBar of a menu bar control (nullptr for other controls).
QWidget* menuBarWidget(ControlWidget* menuBar);
// The QAction of a menu or item control (nullptr for other controls).
QAction* actionOf(ControlWidget* item);
// The 0-based index of a tab control in its sheet (-1 for other controls).
int tabIndexOf(ControlWidget* tab);

}  // namespace ui::detail
