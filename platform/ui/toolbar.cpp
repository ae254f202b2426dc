#include "platform/ui/toolbar.h"

#include <algorithm>

#include "platform/ui/keys.h"
#include "platform/ui/window.h"
#include "platform/ui/window_manager.h"

namespace ui {

void ToolbarClass::AddTarget(ToolbarTarget& target) {
  if (std::find(targets_.begin(), targets_.end(), &target) == targets_.end()) targets_.push_back(&target);
}

void ToolbarClass::SetTarget(int control) {
  if (control == 0) return;
  for (ToolbarTarget* t : targets_)
    if (t->Control == control) {
      current_ = t;
      DisplayButtons();
      return;
    }
}

void ToolbarClass::SetTarget(ToolbarTarget& target) {
  AddTarget(target);
  current_ = &target;
  DisplayButtons();
}

bool ToolbarClass::TakeEvent(const Event& event) {
  if (event.kind != EventKind::Accepted || !toolbar::isStandard(event.control) || !current_) return false;
  return current_->TakeToolbar(event.control);
}

void ToolbarClass::DisplayButtons() const {
  // Only the active window speaks for the frame's buttons.
  Window* frame = Window::appFrame();
  if (!frame || !window_ || Window::active() != window_) return;
  const std::vector<int> on = current_ ? current_->Buttons() : std::vector<int>{};
  for (const toolbar::Button& b : toolbar::buttons)
    if (frame->has(b.number))
      frame->set(b.number, Prop::Disable, std::find(on.begin(), on.end(), b.number) == on.end());
}

bool ToolbarUpdateClass::TakeToolbar(int button) {
  if (!manager_) return false;
  switch (button) {
    case toolbar::History: manager_->RestoreField(manager_->window().focus()); return true;
    case toolbar::Help: manager_->window().post(EventKind::AlertKey, 0, key::F12); return true;
    default: return false;
  }
}

std::vector<int> ToolbarUpdateClass::Buttons() const { return {toolbar::History, toolbar::Help}; }

bool forwardToolbarButton(const Window& frame, int control) {
  if (!toolbar::isStandard(control)) return false;
  const Window* active = Window::active();
  if (!active || active->threadNumber() == frame.threadNumber()) return false;
  active->post(EventKind::Accepted, control);
  return true;
}

}  // namespace ui
