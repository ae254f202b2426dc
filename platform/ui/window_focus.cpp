#include "platform/ui/window_parts.h"

namespace ui {

void Window::select(int control) {
  Control& c = at(control);
  if (c.design->kind == ControlKind::Tab) {
    for (Control* p = c.parent; p; p = p->parent)
      if (p->design->kind == ControlKind::Sheet) {
        set(p->number, Prop::Selected, detail::tabIndexOf(c.w.get()) + 1);
        break;
      }
    return;
  }
  // A prompt hands the focus on to the next control that takes it.
  if (c.design->kind == ControlKind::Prompt)
    if (const int next = nextFocusable(control)) return select(next);
  if (QWidget* w = c.widget()) w->setFocus(Qt::OtherFocusReason);
}

// Ctrl+PgDn and Ctrl+PgUp choose the next or previous shown tab of the sheet that holds
// the focus (or of the window's first sheet) and put the focus on the tab's first
// control that takes it. The choice reaches the program as the user's own.
bool Window::stepSheet(int focus, int step) {
  const Control* sheet = nullptr;
  for (const Control* c = impl_->byNumber.count(focus) ? &at(focus) : nullptr; c && !sheet; c = c->parent)
    if (c->design->kind == ControlKind::Sheet) sheet = c;
  for (const auto& c : impl_->controls)
    if (!sheet && c->design->kind == ControlKind::Sheet && !c->hidden) sheet = c.get();
  if (!sheet) return false;
  std::vector<const Control*> tabs;
  for (const auto& c : impl_->controls)
    if (c->parent == sheet && c->design->kind == ControlKind::Tab && !c->hidden) tabs.push_back(c.get());
  if (tabs.size() < 2) return false;
  const int chosen = sheet->w->choice() - 1;
  std::size_t i = 0;
  while (i < tabs.size() && detail::tabIndexOf(tabs[i]->w.get()) != chosen) ++i;
  const std::size_t n = tabs.size();
  const Control* tab = tabs[(i + std::size_t(int(n) + step)) % n];
  sheet->w->setChoice(detail::tabIndexOf(tab->w.get()) + 1);
  for (const auto& c : impl_->controls) {
    bool onTab = false;
    for (const Control* p = c->parent; p && !onTab; p = p->parent) onTab = p == tab;
    if (onTab && takesFocus(c->number)) {
      select(c->number);
      break;
    }
  }
  return true;
}

bool Window::takesFocus(int control) const {
  const QWidget* w = at(control).widget();
  return w && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(impl_->top);
}

int Window::nextFocusable(int control) const {
  bool after = false;
  for (const auto& c : impl_->controls) {
    if (after && takesFocus(c->number)) return c->number;
    after = after || c->number == control;
  }
  return 0;
}

int Window::focus() const {
  const QWidget* w = impl_->top->focusWidget();
  return w ? impl_->byWidget.value(w, 0) : 0;
}

}  // namespace ui
