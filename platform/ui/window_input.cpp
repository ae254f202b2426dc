#include "platform/ui/window_input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/ui/keys.h"
#include "platform/ui/picture_input.h"
#include "platform/ui/window.h"
#include "platform/ui/window_controls.h"
#include "platform/ui/window_focus.h"
#include "platform/ui/window_properties.h"
#include "platform/ui/window_widgets.h"

namespace ui::detail {

void InputTranslator::userInput(Control& c, Input input) {
  if (c.kind() == ControlKind::Sheet) properties_.applyVisibility();
  if (properties_.quiet()) return;
  switch (input) {
    case Input::Changed: window_.post(EventKind::NewSelection, c.number, lastKey_); break;
    case Input::Done: finish(c); break;
    case Input::Pressed: window_.post(EventKind::Accepted, c.number); break;
    case Input::Refused: showHint(c); break;
  }
}

bool InputTranslator::finish(Control& c) {
  const bool taken = c.w->take(c.var, c.picture);
  window_.post(taken ? EventKind::Accepted : EventKind::Rejected, c.number);
  if (taken && c.number == refused_) refused_ = 0;
  if (taken && c.number == hinted_) clearHint();
  return taken;
}

bool InputTranslator::mayLeave(int control) {
  if (!control || properties_.quiet()) return true;
  Control& c = controls_.at(control);
  return !c.w->modified() || finish(c);
}

void InputTranslator::refuse(int control) {
  Control* c = controls_.find(control);
  if (!c) return;
  QApplication::beep();
  focus_.select(control);
  c->w->selectAll();
  refused_ = control;
  showHint(*c);
}

bool InputTranslator::restore(int control) {
  if (!control || control != refused_) return false;
  Control& c = controls_.at(control);
  if (!c.w->modified()) return false;
  properties_.display(control);
  c.w->selectAll();
  refused_ = 0;
  clearHint();
  return true;
}

void InputTranslator::showHint(const Control& c) {
  if (!c.picture) return;
  const int prompt = *c.design->use ? controls_.number(std::string(c.design->use) + ":PROMPT") : 0;
  const QString hint = refusalHint(*c.picture, prompt ? controls_.at(prompt).w->text() : QString(), c.tip);
  if (hint.isEmpty()) return;
  hint_ = hint;
  hinted_ = c.number;
  window_.setStatus(hint_);
}

// The hint goes when its entry takes a value or the keyboard moves on; the status bar
// shows what it shows for the control with the focus.
void InputTranslator::clearHint() {
  if (!hinted_) return;
  if (window_.status() == hint_) window_.setStatus(messageOf(focus_.focus()));
  hinted_ = 0;
  hint_.clear();
}

QString InputTranslator::messageOf(int control) const {
  const Control* c = controls_.find(control);
  return utf8(c && *c->design->msg ? c->design->msg : window_.design().msg);
}

void InputTranslator::activated(bool on) {
  window_.post(on ? EventKind::GainFocus : EventKind::LoseFocus);
  if (on && *window_.design().msg) window_.setStatus(utf8(window_.design().msg));
}

void InputTranslator::enterControl(Control& c) {
  if (focused_ == c.number) return;
  focused_ = c.number;
  if (hinted_ && hinted_ != c.number) clearHint();
  if (const QString msg = messageOf(c.number); !msg.isEmpty()) window_.setStatus(msg);
  window_.post(EventKind::Selected, c.number);
}

void InputTranslator::alert(int key, int control) {
  if (control)
    controls_.at(control).alerts.insert(key);
  else
    alerts_.insert(key);
}

void InputTranslator::unalert(int key, int control) {
  if (control)
    controls_.at(control).alerts.erase(key);
  else
    alerts_.erase(key);
}

bool InputTranslator::alerted(int key, int control) const {
  return control ? controls_.at(control).alerts.count(key) > 0 : alerts_.count(key) > 0;
}

bool InputTranslator::eventFilter(QObject* watched, QEvent* event) {
  if (stopped_) return false;
  const int control = controls_.ofWidget(watched);
  switch (event->type()) {
    case QEvent::FocusIn: return focusIn(control, *static_cast<QFocusEvent*>(event));
    case QEvent::FocusOut: return focusOut(control, *static_cast<QFocusEvent*>(event));
    // The keys of a popup (an open drop list) are its own, though it has closed on one
    // before the key comes here.
    case QEvent::KeyPress: return !inPopup(watched) && keyPress(control, *static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: return mousePress(control, *static_cast<QMouseEvent*>(event));
    case QEvent::Close:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::WindowStateChange:
    case QEvent::Resize:
    case QEvent::Move: return watched == widgets_.outer() && outerEvent(event);
    default: return false;
  }
}

bool InputTranslator::inPopup(const QObject* watched) {
  const auto* w = qobject_cast<const QWidget*>(watched);
  return w && w->window()->windowType() == Qt::Popup;
}

bool InputTranslator::focusIn(int control, const QFocusEvent& event) {
  // Coming back from a popup or from another window is no new selection.
  if (control && event.reason() != Qt::PopupFocusReason) enterControl(controls_.at(control));
  return false;
}

bool InputTranslator::focusOut(int control, const QFocusEvent& event) {
  const auto reason = event.reason();
  if (!control || reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
  if (focused_ == control) focused_ = 0;
  Control& c = controls_.at(control);
  if (c.w->modified() && !properties_.quiet()) finish(c);
  return false;
}

bool InputTranslator::alertKey(int control, int code) {
  if (control && alerted(code, control)) {
    window_.post(EventKind::AlertKey, control, code);
    return true;
  }
  if (alerted(code, 0)) {
    window_.post(EventKind::AlertKey, 0, code);
    return true;
  }
  return false;
}

bool InputTranslator::keyPress(int control, const QKeyEvent& event) {
  const int code = key::fromKeyEvent(event);
  lastKey_ = code;
  if (!code) return false;
  const int focus = control ? control : focus_.focus();
  if (code == key::Esc && restore(focus)) return true;
  if (alertKey(focus, code)) return true;
  // Tab and Shift+Tab leave an entry only with a value it can read.
  if ((code & ~key::Shift) == key::Tab && !mayLeave(focus)) return true;
  if ((code == key::CtrlPageDown || code == key::CtrlPageUp) &&
      focus_.stepSheet(focus, code == key::CtrlPageDown ? 1 : -1))
    return true;
  if (code == key::Enter) return enter(focus);
  if (code == key::Esc) return escape();
  return false;
}

bool InputTranslator::pressable(const Control* button) const {
  return button && !button->hidden && button->widget()->isEnabled();
}

// Enter presses the focused button; from any other control but a text box, the
// window's default button, once the control's value is taken: an entry whose text
// cannot be read keeps Enter and the keyboard. A disabled or hidden button is not
// pressed, and the focused control takes Enter as its own.
bool InputTranslator::enter(int focus) {
  Control* focused = focus ? &controls_.at(focus) : nullptr;
  if (focused && focused->kind() == ControlKind::TextBox) return false;
  Control* button = focused && focused->kind() == ControlKind::Button ? focused
                    : defaultButton_                                  ? &controls_.at(defaultButton_)
                                                                      : nullptr;
  if (!pressable(button)) return false;
  if (focused && focused != button && !mayLeave(focus)) return true;
  window_.post(EventKind::Accepted, button->number);
  return true;
}

// Escape presses the window's escape button, as a click does; a window without one
// leaves Escape to its controls.
bool InputTranslator::escape() {
  const Control* button = escapeButton_ ? &controls_.at(escapeButton_) : nullptr;
  if (!pressable(button)) return false;
  window_.post(EventKind::Accepted, button->number);
  return true;
}

bool InputTranslator::mousePress(int control, const QMouseEvent& event) {
  const int code = key::fromMouseEvent(event);
  lastKey_ = code;
  return code && alertKey(control, code);
}

bool InputTranslator::outerEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::Close:
      event->ignore();
      // Without a system menu a window has no close box: what the window manager
      // offers in its place (its own box, Alt+F4) does not close it.
      if (event->spontaneous() && !(window_.design().flags & wflag::SystemMenu)) return true;
      window_.post(EventKind::CloseWindow);
      return true;
    case QEvent::WindowActivate: return activation(true);
    case QEvent::WindowDeactivate: return activation(false);
    case QEvent::WindowStateChange:
      // A window of fixed size is never maximized, whatever asked for it.
      if (!window_.resizable() && window_.maximized())
        QMetaObject::invokeMethod(widgets_.outer(), &QWidget::showNormal, Qt::QueuedConnection);
      return false;
    case QEvent::Resize:
      if (window_.isOpen()) window_.post(EventKind::Sized);
      return false;
    case QEvent::Move:
      if (window_.isOpen()) window_.post(EventKind::Moved);
      return false;
    default: return false;
  }
}

bool InputTranslator::activation(bool on) {
  if (widgets_.sub || active_ == on) return false;
  active_ = on;
  activated(on);
  // The frame's active MDI child gains and loses the focus with the frame.
  if (widgets_.mdi)
    if (QMdiSubWindow* s = widgets_.mdi->activeSubWindow())
      for (Window* child : Window::all())
        if (child->host() == s) child->post(on ? EventKind::GainFocus : EventKind::LoseFocus);
  return false;
}

}  // namespace ui::detail
