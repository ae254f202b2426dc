#include "platform/ui/window_parts.h"

#include <QAction>
#include <QPalette>

namespace ui {

int typeOf(ControlKind kind, int drop) {
  switch (kind) {
    case ControlKind::Prompt: return 10;
    case ControlKind::String: return 2;
    case ControlKind::Entry: return 8;
    case ControlKind::Spin: return 16;
    case ControlKind::Check: return 12;
    case ControlKind::Option: return 11;
    case ControlKind::Radio: return 21;
    case ControlKind::List: return drop > 0 ? 33 : 14;
    case ControlKind::Combo: return drop > 0 ? 34 : 15;
    case ControlKind::Sheet: return 27;
    case ControlKind::Tab: return 28;
    case ControlKind::Group: return 13;
    case ControlKind::Region: return 4;
    case ControlKind::Image: return 3;
    case ControlKind::Button: return 9;
    case ControlKind::Progress: return 35;
    case ControlKind::TextBox: return 17;
    case ControlKind::MenuBar: return 22;
    case ControlKind::Menu: return 19;
    case ControlKind::Item: return 20;
    case ControlKind::Separator: return 20;
    case ControlKind::Toolbar: return 29;
  }
  return 0;
}

void Window::bind(int control, Var var) {
  Control& c = at(control);
  c.var = var;
  display(control);
}
const Var& Window::variable(int control) const { return at(control).var; }

std::int32_t Window::get(int control, Prop property) const {
  const Control& c = at(control);
  switch (property) {
    case Prop::Color: return c.color;
    case Prop::FontStyle: return c.font.style;
    case Prop::FontColor: return c.font.color;
    case Prop::FontSize: return c.font.size;
    case Prop::Hide: return c.hidden;
    case Prop::Disable: return c.disabled;
    case Prop::Req: return c.req;
    case Prop::ReadOnly: return c.readOnly;
    case Prop::Skip: return c.skip;
    case Prop::Type: return typeOf(c.design->kind, c.drop);
    case Prop::Drop: return c.drop;
    case Prop::Selected: return c.w->choice();
    case Prop::RangeLow: return std::int32_t(c.design->rangeLow);
    case Prop::RangeHigh: return std::int32_t(c.design->rangeHigh);
    case Prop::XPos: return c.rect.x;
    case Prop::YPos: return c.rect.y;
    case Prop::Width: return c.rect.width;
    case Prop::Height: return c.rect.height;
    case Prop::Text:
    case Prop::Tip: break;
  }
  return 0;
}

void Window::set(int control, Prop property, std::int32_t value) {
  Control& c = at(control);
  ++impl_->quiet;
  switch (property) {
    case Prop::Color:
      c.color = value;
      applyLook(c);
      break;
    case Prop::FontStyle:
      c.font.style = value;
      applyLook(c);
      break;
    case Prop::FontColor:
      c.font.color = value;
      applyLook(c);
      break;
    case Prop::FontSize:
      c.font.size = value;
      applyLook(c);
      break;
    case Prop::Hide:
      c.hidden = value != 0;
      applyVisibility();
      break;
    case Prop::Disable:
      c.disabled = value != 0;
      applyVisibility();
      break;
    case Prop::Req: c.req = value != 0; break;
    case Prop::ReadOnly:
      c.readOnly = value != 0;
      c.w->setReadOnly(c.readOnly);
      break;
    case Prop::Skip:
      c.skip = value != 0;
      if (c.widget() && c.focusPolicy != Qt::NoFocus)
        c.widget()->setFocusPolicy(c.skip ? Qt::ClickFocus : c.focusPolicy);
      break;
    case Prop::Drop: c.drop = value; break;
    case Prop::Selected:
      c.w->setChoice(value);
      applyVisibility();
      break;
    case Prop::RangeLow: c.w->setRange(value, get(control, Prop::RangeHigh)); break;
    case Prop::RangeHigh: c.w->setRange(get(control, Prop::RangeLow), value); break;
    case Prop::XPos:
      c.rect.x = value;
      placeControl(c);
      break;
    case Prop::YPos:
      c.rect.y = value;
      placeControl(c);
      break;
    case Prop::Width:
      c.rect.width = value;
      placeControl(c);
      break;
    case Prop::Height:
      c.rect.height = value;
      placeControl(c);
      break;
    case Prop::Type:
    case Prop::Text:
    case Prop::Tip: break;
  }
  --impl_->quiet;
}

QString Window::text(int control, Prop property) const {
  const Control& c = at(control);
  return property == Prop::Tip ? c.tip : c.w->text();
}

void Window::setText(int control, const QString& text, Prop property) {
  Control& c = at(control);
  ++impl_->quiet;
  if (property == Prop::Tip) {
    c.tip = text;
    c.w->setTip(text);
  } else {
    c.w->setText(text);
  }
  --impl_->quiet;
}

Font Window::font(int control) const { return at(control).font; }
void Window::setFont(int control, const Font& font) {
  Control& c = at(control);
  c.font = font;
  applyLook(c);
}

void Window::display(int control) {
  ++impl_->quiet;
  for (auto& c : impl_->controls)
    if (control == 0 || c->number == control) c->w->show(c->var, c->picture);
  --impl_->quiet;
}

int Window::update(int control) {
  for (auto& c : impl_->controls) {
    if (control != 0 && c->number != control) continue;
    if (!c->w->modified()) continue;
    if (!c->w->take(c->var, c->picture)) return c->number;
  }
  return 0;
}

void Window::applyLook(Control& c) {
  const QFont font = toQFont(c.font);
  if (QAction* action = detail::actionOf(c.w.get())) action->setFont(font);
  QWidget* w = c.widget();
  if (!w) {
    c.w->setBackground(toQColor(c.color));
    return;
  }
  w->setFont(font);
  QPalette palette;
  const QColor background = toQColor(c.color);
  const bool fill = background.isValid() && !(c.design->flags & flag::Transparent);
  if (fill)
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) palette.setColor(role, background);
  const QColor text = toQColor(c.font.color);
  if (text.isValid())
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) palette.setColor(role, text);
  w->setPalette(palette);
  w->setAutoFillBackground(fill);
}

void Window::applyVisibility() {
  std::map<const Control*, std::pair<bool, bool>> state;  // visible, enabled
  for (auto& c : impl_->controls) {
    bool visible = !c->hidden, enabled = !c->disabled;
    if (const Control* p = c->parent) {
      visible = visible && state[p].first;
      enabled = enabled && state[p].second;
      if (p->design->kind == ControlKind::Tab) {
        const Control* sheet = p->parent;
        visible = visible && sheet && sheet->w->choice() == detail::tabIndexOf(p->w.get()) + 1;
      }
    }
    state[c.get()] = {visible, enabled};
    // A tab's own button shows while the tab is not hidden; its controls follow the choice.
    c->w->setVisible(c->design->kind == ControlKind::Tab ? !c->hidden : visible);
    c->w->setEnabled(enabled);
  }
}

void Window::alert(int key, int control) {
  if (control)
    at(control).alerts.insert(key);
  else
    impl_->alerts.insert(key);
}
void Window::unalert(int key, int control) {
  if (control)
    at(control).alerts.erase(key);
  else
    impl_->alerts.erase(key);
}
bool Window::alerted(int key, int control) const {
  return control ? at(control).alerts.count(key) > 0 : impl_->alerts.count(key) > 0;
}

}  // namespace ui
