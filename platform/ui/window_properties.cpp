#include "platform/ui/window_properties.h"

#include <QAction>
#include <QPalette>
#include <QWidget>
#include <map>
#include <utility>
#include <vector>

#include "platform/ui/window_controls.h"
#include "platform/ui/window_geometry.h"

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

namespace detail {

class ControlProperties::QuietScope {
 public:
  explicit QuietScope(ControlProperties& properties) : properties_(properties) { ++properties_.quiet_; }
  ~QuietScope() { --properties_.quiet_; }
  QuietScope(const QuietScope&) = delete;
  QuietScope& operator=(const QuietScope&) = delete;

 private:
  ControlProperties& properties_;
};

std::int32_t ControlProperties::get(const Control& c, Prop property) const {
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
    case Prop::Type: return typeOf(c.kind(), c.drop);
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

void ControlProperties::set(Control& c, Prop property, std::int32_t value) {
  const QuietScope quiet(*this);
  assign(c, property, value);
  switch (property) {  // what the new value changes beyond the control's own state
    case Prop::Color:
    case Prop::FontStyle:
    case Prop::FontColor:
    case Prop::FontSize: applyLook(c); break;
    case Prop::Hide:
    case Prop::Disable:
    case Prop::Selected: applyVisibility(); break;
    case Prop::XPos:
    case Prop::YPos:
    case Prop::Width:
    case Prop::Height: geometry_.place(c); break;
    default: break;
  }
}

void ControlProperties::assign(Control& c, Prop property, std::int32_t value) {
  switch (property) {
    case Prop::Color: c.color = value; break;
    case Prop::FontStyle: c.font.style = value; break;
    case Prop::FontColor: c.font.color = value; break;
    case Prop::FontSize: c.font.size = value; break;
    case Prop::Hide: c.hidden = value != 0; break;
    case Prop::Disable: c.disabled = value != 0; break;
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
    case Prop::Selected: c.w->setChoice(value); break;
    case Prop::RangeLow: c.w->setRange(value, get(c, Prop::RangeHigh)); break;
    case Prop::RangeHigh: c.w->setRange(get(c, Prop::RangeLow), value); break;
    case Prop::XPos: c.rect.x = value; break;
    case Prop::YPos: c.rect.y = value; break;
    case Prop::Width: c.rect.width = value; break;
    case Prop::Height: c.rect.height = value; break;
    case Prop::Type:
    case Prop::Text:
    case Prop::Tip: break;
  }
}

QString ControlProperties::text(const Control& c, Prop property) const {
  return property == Prop::Tip ? c.tip : c.w->text();
}

void ControlProperties::setText(Control& c, const QString& text, Prop property) {
  const QuietScope quiet(*this);
  if (property == Prop::Tip) {
    c.tip = text;
    c.w->setTip(text);
  } else {
    c.w->setText(text);
  }
}

void ControlProperties::setFont(Control& c, const Font& font) {
  c.font = font;
  applyLook(c);
}

void ControlProperties::bind(Control& c, Var var) {
  c.var = var;
  display(c.number);
}

// One control is found by its number, not by a pass over all of them: a form may show
// its controls one by one after each key.
std::vector<Control*> ControlProperties::addressed(int control) const {
  if (control != 0) {
    Control* c = controls_.find(control);
    return c ? std::vector<Control*>{c} : std::vector<Control*>{};
  }
  std::vector<Control*> all;
  all.reserve(controls_.inOrder().size());
  for (const auto& c : controls_.inOrder()) all.push_back(c.get());
  return all;
}

void ControlProperties::display(int control) {
  const QuietScope quiet(*this);
  for (Control* c : addressed(control)) c->w->show(c->var, c->picture);
}

int ControlProperties::update(int control) {
  for (Control* c : addressed(control))
    if (c->w->modified() && !c->w->take(c->var, c->picture)) return c->number;
  return 0;
}

void ControlProperties::applyLook(Control& c) const {
  const QFont font = toQFont(c.font);
  if (QAction* action = actionOf(c.w.get())) action->setFont(font);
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
  geometry_.place(c);  // a taller font may want a taller box
}

void ControlProperties::applyVisibility() const {
  std::map<const Control*, std::pair<bool, bool>> state;  // visible, enabled
  for (const auto& c : controls_.inOrder()) {
    bool visible = !c->hidden, enabled = !c->disabled;
    if (const Control* p = c->parent) {
      visible = visible && state[p].first;
      enabled = enabled && state[p].second;
      if (p->kind() == ControlKind::Tab) {
        const Control* sheet = p->parent;
        visible = visible && sheet && sheet->w->choice() == tabIndexOf(p->w.get()) + 1;
      }
    }
    state[c.get()] = {visible, enabled};
    // A tab's own button shows while the tab is not hidden; its controls follow the choice.
    c->w->setVisible(c->kind() == ControlKind::Tab ? !c->hidden : visible);
    c->w->setEnabled(enabled);
  }
}

}  // namespace detail

}  // namespace ui
