#include "platform/ui/window_parts.h"

#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/ui/keys.h"

namespace ui {

using detail::Input;
using detail::utf8;

void Window::userInput(Control& c, int input) {
  Impl& d = *impl_;
  if (c.design->kind == ControlKind::Sheet) applyVisibility();
  if (d.quiet > 0) return;
  switch (Input(input)) {
    case Input::Changed: post(EventKind::NewSelection, c.number, d.lastKey); break;
    case Input::Done: post(c.w->take(c.var, c.picture) ? EventKind::Accepted : EventKind::Rejected, c.number); break;
    case Input::Pressed: post(EventKind::Accepted, c.number); break;
  }
}

void Window::enterControl(Control& c) {
  Impl& d = *impl_;
  if (d.focused == c.number) return;
  d.focused = c.number;
  const char* msg = *c.design->msg ? c.design->msg : design_.msg;
  if (*msg) setStatus(utf8(msg));
  post(EventKind::Selected, c.number);
}

bool WindowEventFilter::eventFilter(QObject* watched, QEvent* event) {
  Window::Impl& d = *window_.impl_;
  if (d.destroying) return false;
  const int control = d.byWidget.value(watched, 0);
  switch (event->type()) {
    case QEvent::FocusIn: return focusIn(control, *static_cast<QFocusEvent*>(event));
    case QEvent::FocusOut: return focusOut(control, *static_cast<QFocusEvent*>(event));
    case QEvent::KeyPress: return keyPress(control, *static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: return mousePress(control, *static_cast<QMouseEvent*>(event));
    case QEvent::Close:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::WindowStateChange:
    case QEvent::Resize:
    case QEvent::Move: return watched == d.outer() && outerEvent(event);
    default: return false;
  }
}

bool WindowEventFilter::focusIn(int control, const QFocusEvent& event) {
  // Coming back from a popup or from another window is no new selection.
  if (control && event.reason() != Qt::PopupFocusReason) window_.enterControl(window_.at(control));
  return false;
}

bool WindowEventFilter::focusOut(int control, const QFocusEvent& event) {
  Window& w = window_;
  Window::Impl& d = *w.impl_;
  const auto reason = event.reason();
  if (!control || reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
  if (d.focused == control) d.focused = 0;
  Window::Control& c = w.at(control);
  if (c.w->modified() && d.quiet == 0) w.userInput(c, int(Input::Done));
  return false;
}

bool WindowEventFilter::alertKey(int control, int code) {
  if (control && window_.alerted(code, control)) {
    window_.post(EventKind::AlertKey, control, code);
    return true;
  }
  if (window_.alerted(code)) {
    window_.post(EventKind::AlertKey, 0, code);
    return true;
  }
  return false;
}

bool WindowEventFilter::keyPress(int control, const QKeyEvent& event) {
  Window& w = window_;
  Window::Impl& d = *w.impl_;
  const int code = key::fromKeyEvent(event);
  d.lastKey = code;
  if (!code) return false;
  const int focus = control ? control : w.focus();
  if (alertKey(focus, code)) return true;
  if ((code == key::CtrlPageDown || code == key::CtrlPageUp) && w.stepSheet(focus, code == key::CtrlPageDown ? 1 : -1))
    return true;
  if (code == key::Enter && d.defaultButton && focus != d.defaultButton &&
      (!focus || w.kindOf(focus) != ControlKind::TextBox)) {
    if (focus && w.at(focus).w->modified()) w.userInput(w.at(focus), int(Input::Done));
    w.post(EventKind::Accepted, d.defaultButton);
    return true;
  }
  return false;
}

bool WindowEventFilter::mousePress(int control, const QMouseEvent& event) {
  const int code = key::fromMouseEvent(event);
  window_.impl_->lastKey = code;
  return code && alertKey(control, code);
}

bool WindowEventFilter::outerEvent(QEvent* event) {
  Window& w = window_;
  Window::Impl& d = *w.impl_;
  switch (event->type()) {
    case QEvent::Close:
      event->ignore();
      w.post(EventKind::CloseWindow);
      return true;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate: {
      if (d.sub) return false;
      const bool on = event->type() == QEvent::WindowActivate;
      if (d.active == on) return false;
      d.active = on;
      w.activated(on);
      // The frame's active MDI child gains and loses the focus with the frame.
      if (d.mdi)
        if (QMdiSubWindow* s = d.mdi->activeSubWindow())
          for (Window* child : Window::all())
            if (child->impl_->sub == s) child->post(on ? EventKind::GainFocus : EventKind::LoseFocus);
      return false;
    }
    case QEvent::WindowStateChange:
      // A window of fixed size is never maximized, whatever asked for it.
      if (!w.resizable() && (d.outer()->windowState() & Qt::WindowMaximized))
        QMetaObject::invokeMethod(d.outer(), &QWidget::showNormal, Qt::QueuedConnection);
      return false;
    case QEvent::Resize:
      if (w.opened_) w.post(EventKind::Sized);
      return false;
    case QEvent::Move:
      if (w.opened_) w.post(EventKind::Moved);
      return false;
    default: return false;
  }
}

}  // namespace ui
