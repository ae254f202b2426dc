#include "platform/ui/keyboard_place.h"

#include "platform/ui/window.h"

namespace ui {

KeyboardPlace::KeyboardPlace(const Window& window) : window_(window.number()), focus_(window.host()->focusWidget()) {}

Window* KeyboardPlace::window() const {
  Window* w = window_ ? Window::find(window_) : nullptr;
  return w && w->isOpen() ? w : nullptr;
}

void KeyboardPlace::giveBack() const {
  if (window() && focus_ && focus_->isEnabled() && focus_->isVisible()) focus_->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace ui
