#pragma once
// Turns Qt input on a window's widgets into the window's program events: focus moving
// between controls, keys and clicks (alert keys, the default button, a sheet's tabs),
// values the user changed or finished, and closing, activating, sizing and moving the
// window. An entry whose text cannot be read keeps the keyboard and says what it takes;
// Escape there gives its value back. Internal to Window.

#include <QObject>
#include <set>

#include "platform/ui/control_widgets.h"

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;

namespace ui {
class Window;
}

namespace ui::detail {

struct Control;
class ControlFocus;
class ControlProperties;
class ControlTable;
struct WindowWidgets;

class InputTranslator final : public QObject {
 public:
  InputTranslator(Window& window, ControlTable& controls, ControlProperties& properties, ControlFocus& focus,
                  const WindowWidgets& widgets)
      : window_(window), controls_(controls), properties_(properties), focus_(focus), widgets_(widgets) {}

  // The user's input on a control, as its widget reports it.
  void userInput(Control& c, Input input);
  // The window became active or inactive: GainFocus or LoseFocus, and its message.
  void activated(bool on);
  // Enter on any control but a text box or another button presses this button.
  void setDefaultButton(int control) { defaultButton_ = control; }
  // Escape presses this button (0: none).
  void setEscapeButton(int control) { escapeButton_ = control; }
  // Qt input is no longer translated: the window is being destroyed.
  void stop() { stopped_ = true; }
  // The platform's answer to a value refused (Rejected): the control has the keyboard
  // with its whole text selected, so the next keys replace it, and the status bar names
  // it and says what it takes, until it takes a value or Escape gives its own back.
  void refuse(int control);

  // Alert keys of the window (control 0) or of one control: they raise AlertKey.
  void alert(int key, int control);
  void unalert(int key, int control);
  bool alerted(int key, int control) const;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static bool inPopup(const QObject* watched);
  bool focusIn(int control, const QFocusEvent& event);
  bool focusOut(int control, const QFocusEvent& event);
  bool keyPress(int control, const QKeyEvent& event);
  bool mousePress(int control, const QMouseEvent& event);
  bool enter(int focus);  // Enter on the focused control (0: none)
  // Takes an edited value back, accepted or rejected; false when it cannot be read.
  bool finish(Control& c);
  // Whether the focus may leave the control by a key: not while its text cannot be read.
  bool mayLeave(int control);
  bool restore(int control);  // Escape in a refused entry: its value back
  void showHint(const Control& c);
  void clearHint();
  QString messageOf(int control) const;  // the status-bar text while the control has the focus
  bool escape();
  // Whether the button may be pressed: shown and enabled.
  bool pressable(const Control* button) const;
  bool outerEvent(QEvent* event);        // close, activation, state, size and place of the window
  bool activation(bool on);              // the window, and the frame's active child with it
  bool alertKey(int control, int code);  // posts AlertKey for an alert of the control or window
  void enterControl(Control& c);

  Window& window_;
  ControlTable& controls_;
  ControlProperties& properties_;
  ControlFocus& focus_;
  const WindowWidgets& widgets_;
  std::set<int> alerts_;  // the window's alert keys
  int focused_ = 0;       // the control whose focus-in was last reported
  int lastKey_ = 0;       // the code of the last key or click on the window (0: a key without one)
  int defaultButton_ = 0;
  int refused_ = 0;  // the control last refused, until it takes a value or gives its own back
  int hinted_ = 0;   // the control the status bar's hint speaks of (0: none)
  QString hint_;
  int escapeButton_ = 0;
  bool active_ = false;
  bool stopped_ = false;
};

}  // namespace ui::detail
