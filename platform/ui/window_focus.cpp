#include "platform/ui/window_focus.h"

#include <QWidget>
#include <vector>

#include "platform/ui/window_controls.h"
#include "platform/ui/window_properties.h"
#include "platform/ui/window_widgets.h"

namespace ui::detail {

int ControlFocus::focus() const {
  const QWidget* w = widgets_.top->focusWidget();
  return w ? controls_.ofWidget(w) : 0;
}

void ControlFocus::select(int control) {
  Control& c = controls_.at(control);
  if (c.kind() == ControlKind::Tab) return choose(c);
  // A prompt hands the focus on to the next control that takes it.
  if (c.kind() == ControlKind::Prompt)
    if (const int next = nextFocusable(control)) return select(next);
  // A control on a tab not chosen brings its tab up.
  for (Control* p = c.parent; p; p = p->parent)
    if (p->kind() == ControlKind::Tab) choose(*p);
  if (QWidget* w = c.widget()) w->setFocus(Qt::OtherFocusReason);
}

void ControlFocus::choose(Control& tab) {
  for (Control* p = tab.parent; p; p = p->parent)
    if (p->kind() == ControlKind::Sheet) {
      const int choice = tabIndexOf(tab.w.get()) + 1;
      if (p->w->choice() != choice) properties_.set(*p, Prop::Selected, choice);
      return;
    }
}

bool ControlFocus::takesFocus(int control) const {
  const QWidget* w = controls_.at(control).widget();
  return w && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(widgets_.top);
}

int ControlFocus::nextFocusable(int control) const {
  bool after = false;
  for (const auto& c : controls_.inOrder()) {
    if (after && takesFocus(c->number)) return c->number;
    after = after || c->number == control;
  }
  return 0;
}

// Ctrl+PgDn and Ctrl+PgUp choose the next or previous shown tab of the sheet that holds
// the focus (or of the window's first sheet) and put the focus on the tab's first
// control that takes it. The choice reaches the program as the user's own.
bool ControlFocus::stepSheet(int control, int step) {
  const Control* sheet = nullptr;
  for (const Control* c = controls_.find(control); c && !sheet; c = c->parent)
    if (c->kind() == ControlKind::Sheet) sheet = c;
  for (const auto& c : controls_.inOrder())
    if (!sheet && c->kind() == ControlKind::Sheet && !c->hidden) sheet = c.get();
  if (!sheet) return false;
  std::vector<const Control*> tabs;
  for (const auto& c : controls_.inOrder())
    if (c->parent == sheet && c->kind() == ControlKind::Tab && !c->hidden) tabs.push_back(c.get());
  if (tabs.size() < 2) return false;
  const int chosen = sheet->w->choice() - 1;
  std::size_t i = 0;
  while (i < tabs.size() && tabIndexOf(tabs[i]->w.get()) != chosen) ++i;
  const std::size_t n = tabs.size();
  const Control* tab = tabs[(i + std::size_t(int(n) + step)) % n];
  sheet->w->setChoice(tabIndexOf(tab->w.get()) + 1);
  for (const auto& c : controls_.inOrder()) {
    bool onTab = false;
    for (const Control* p = c->parent; p && !onTab; p = p->parent) onTab = p == tab;
    if (onTab && takesFocus(c->number)) {
      select(c->number);
      break;
    }
  }
  return true;
}

}  // namespace ui::detail
