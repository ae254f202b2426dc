#include "platform/ui/window_resize.h"

#include <algorithm>

namespace ui {

namespace {

bool placed(ControlKind kind) {
  switch (kind) {
    case ControlKind::MenuBar:
    case ControlKind::Menu:
    case ControlKind::Item:
    case ControlKind::Separator:
    case ControlKind::Toolbar:
    case ControlKind::Tab: return false;
    default: return true;
  }
}

bool container(ControlKind kind) {
  return kind == ControlKind::Group || kind == ControlKind::Option || kind == ControlKind::Sheet;
}

// One axis: the design start and length, the design and current window lengths.
std::pair<int, int> axis(int start, int length, int design, int now, Anchor anchor, Stretch stretch) {
  const auto scale = [&](int v) { return design > 0 ? int((long long)v * now / design) : v; };
  int size = length;
  if (stretch == Stretch::Proportional) size = scale(length);
  if (stretch == Stretch::Follow) size = std::max(0, length + now - design);
  if (anchor == Anchor::Nearest) anchor = start + length / 2 <= design / 2 ? Anchor::Near : Anchor::Far;
  switch (anchor) {
    case Anchor::Proportional: return {scale(start), size};
    case Anchor::Near: return {start, size};
    case Anchor::Far: return {now - (design - start - length) - size, size};
    case Anchor::Nearest: break;
  }
  return {start, size};
}

}  // namespace

void WindowResizeClass::Init(Window& window, AppStrategy appStrategy, bool setWindowMinSize, bool setWindowMaxSize) {
  window_ = &window;
  const Rect at = window.design().at;
  design_ = QSize(at.width, at.height);
  if (design_.isEmpty()) design_ = window.size();
  switch (appStrategy) {
    case AppStrategy::Spread:
      default_ = {Anchor::Proportional, Anchor::Proportional, Stretch::Fixed, Stretch::Fixed};
      break;
    case AppStrategy::Surface: default_ = {Anchor::Nearest, Anchor::Nearest, Stretch::Fixed, Stretch::Fixed}; break;
    case AppStrategy::Resize: default_ = {}; break;
  }
  designs_.clear();
  strategies_.clear();
  for (int c : window.controls()) {
    if (!placed(window.kindOf(c))) continue;
    // Toolbar controls sit in the toolbar strip, which does not follow the window.
    if (window.inToolbar(c)) continue;
    designs_[c] = {
        {window.get(c, Prop::XPos), window.get(c, Prop::YPos), window.get(c, Prop::Width), window.get(c, Prop::Height)},
        0};
  }
  if (setWindowMinSize) window.setMinSize(design_);
  if (setWindowMaxSize) window.setMaxSize(design_);
}

void WindowResizeClass::SetParentDefaults() {
  if (!window_) return;
  for (auto& [c, d] : designs_) {
    int parent = window_->parentOf(c);
    // A tab is placed with its sheet.
    while (parent && window_->kindOf(parent) == ControlKind::Tab) parent = window_->parentOf(parent);
    if (parent && container(window_->kindOf(parent))) d.container = parent;
  }
}

void WindowResizeClass::SetStrategy(int control, ResizeStrategy strategy) { strategies_[control] = strategy; }

Rect WindowResizeClass::place(int control, QSize now, std::map<int, Rect>& done) const {
  if (const auto it = done.find(control); it != done.end()) return it->second;
  const Design& d = designs_.at(control);
  Rect r;
  const auto own = strategies_.find(control);
  if (own == strategies_.end() && d.container && designs_.count(d.container)) {
    const Rect p = place(d.container, now, done);
    const Rect pd = designs_.at(d.container).rect;
    r = {d.rect.x + p.x - pd.x, d.rect.y + p.y - pd.y, d.rect.width, d.rect.height};
  } else {
    const ResizeStrategy s = own == strategies_.end() ? default_ : own->second;
    const auto [x, w] = axis(d.rect.x, d.rect.width, design_.width(), now.width(), s.x, s.width);
    const auto [y, h] = axis(d.rect.y, d.rect.height, design_.height(), now.height(), s.y, s.height);
    r = {x, y, w, h};
  }
  done[control] = r;
  return r;
}

void WindowResizeClass::Resize() {
  if (!window_ || design_.isEmpty()) return;
  const QSize now = window_->size();
  std::map<int, Rect> done;
  for (const auto& [control, d] : designs_) {
    const Rect r = place(control, now, done);
    window_->set(control, Prop::XPos, r.x);
    window_->set(control, Prop::YPos, r.y);
    if (d.rect.width > 0) window_->set(control, Prop::Width, r.width);
    if (d.rect.height > 0) window_->set(control, Prop::Height, r.height);
  }
}

services::Level WindowResizeClass::TakeEvent(const Event& event) {
  if (event.kind == EventKind::Sized && event.control == 0) Resize();
  return services::Benign;
}

}  // namespace ui
