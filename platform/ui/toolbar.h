#pragma once
// Toolbar routing. The frame's thirteen standard buttons act on the active window:
// the frame forwards a button to the window's thread as an Accepted event of the same
// control number; there the window's ToolbarClass takes it first (inside
// TakeAccepted) and passes it to its current target, a list or a form, which acts on
// it. The target also decides which of the frame's buttons are enabled.

#include <vector>

#include "platform/ui/event.h"
#include "platform/ui/toolbar_buttons.h"

namespace ui {

class Window;
class WindowManager;

// A list or form that the standard toolbar buttons act on.
class ToolbarTarget {
 public:
  virtual ~ToolbarTarget() = default;
  // Acts on a standard button; false when the button does not apply.
  virtual bool TakeToolbar(int button) = 0;
  // The standard buttons that apply now.
  virtual std::vector<int> Buttons() const = 0;
  // The control the target belongs to (a list): selecting it makes this target the
  // current one. 0 for a target of the whole window (a form).
  int Control = 0;
};

class ToolbarClass {
 public:
  void Init(Window& window) { window_ = &window; }
  void AddTarget(ToolbarTarget& target);
  // Makes the target of `control` current; a control without a target changes nothing.
  void SetTarget(int control);
  void SetTarget(ToolbarTarget& target);
  ToolbarTarget* Target() const { return current_; }
  // An accepted standard button goes to the current target; true when it took it.
  bool TakeEvent(const Event& event);
  // While its window is the active one: enables the frame's standard buttons that
  // apply to the current target and disables the others (all without a target).
  void DisplayButtons() const;

 private:
  Window* window_ = nullptr;
  std::vector<ToolbarTarget*> targets_;
  ToolbarTarget* current_ = nullptr;
};

// The target of an update form: the history button restores the focused field from
// the history copy, the help button asks for the window's help (its F12 alert key).
class ToolbarUpdateClass : public ToolbarTarget {
 public:
  bool TakeToolbar(int button) override;
  std::vector<int> Buttons() const override;
  void attach(WindowManager& manager) { manager_ = &manager; }

 private:
  WindowManager* manager_ = nullptr;
};

// The frame's part: a standard button accepted while the active window belongs to
// another thread is posted to that window as an Accepted event of the same control
// number. True when it was posted; the frame then ends the event's handling.
bool forwardToolbarButton(const Window& frame, int control);

}  // namespace ui
