#include "platform/ui/window_parts.h"

#include <QApplication>

namespace ui {

void Window::post(EventKind kind, int control, int key) const {
  if (threads::ProgramThread* t = threads::findThread(thread_))
    t->post(std::make_unique<Event>(kind, control, key, number_));
}

std::unique_ptr<Event> Window::nextEvent() {
  // Back in the loop after the close-down: the window refused to close.
  if (closeDown_ == CloseDown::Taken) closeDown_ = CloseDown::None;
  if (!waiting_.empty()) {
    auto e = std::move(waiting_.front());
    waiting_.pop_front();
    return handled(std::move(e));
  }
  for (;;) {
    std::unique_ptr<threads::ThreadEvent> taken = threads::currentThread().waitEvent();
    auto* e = dynamic_cast<Event*>(taken.get());
    if (!e) continue;
    std::unique_ptr<Event> event(static_cast<Event*>(taken.release()));
    if (event->window == 0 || event->window == number_) return handled(std::move(event));
    Window* other = find(event->window);
    if (other && other->thread_ == thread_) other->waiting_.push_back(std::move(event));
  }
}

std::unique_ptr<Event> Window::handled(std::unique_ptr<Event> event) {
  if (event->kind == EventKind::CloseDown && closeDown_ == CloseDown::Posted) closeDown_ = CloseDown::Taken;
  // A copy: a handler may register or unregister handlers.
  const std::vector<Handler> handlers = handlers_;
  for (const Handler& h : handlers)
    if (h.kind == event->kind) h.run(*event);
  return event;
}

int Window::registerHandler(EventKind kind, EventHandler handler) {
  handlers_.push_back({++lastHandler_, kind, std::move(handler)});
  return lastHandler_;
}

void Window::unregisterHandler(int id) {
  std::erase_if(handlers_, [id](const Handler& h) { return h.id == id; });
}

bool Window::takeDefault(const Event& event) {
  switch (event.kind) {
    case EventKind::CloseWindow:
    case EventKind::CloseDown: return design_.kind != WindowKind::AppFrame || closeChildren();
    case EventKind::Rejected:
      QApplication::beep();
      if (has(event.control)) select(event.control);
      return false;
    case EventKind::Accepted: {
      if (!has(event.control)) return false;
      const StdAction action = at(event.control).design->std;
      if (action == StdAction::Close) {
        post(EventKind::CloseWindow);
      } else if (action != StdAction::None) {
        static const char* const editActions[] = {nullptr, nullptr, "cut", "copy", "paste"};
        if (QWidget* w = QApplication::focusWidget()) QMetaObject::invokeMethod(w, editActions[int(action)]);
      }
      return false;
    }
    default: return false;
  }
}

// Every other window gets the close-down event; the frame waits until each has closed
// (storing its state while the program's services still run) or one of its thread has
// refused (a form whose changes the user keeps). The frame closes only when none is left.
bool Window::closeChildren() {
  std::vector<int> asked;
  for (Window* w : all())
    if (w != this) {
      w->closeDown_ = CloseDown::Posted;
      w->post(EventKind::CloseDown);
      asked.push_back(w->number_);
    }
  const auto remaining = [&asked] {
    std::vector<Window*> left;
    for (int n : asked)
      if (Window* w = find(n)) left.push_back(w);
    return left;
  };
  // A thread runs the loop of its newest window only (the others wait behind it), so
  // each thread is done when its newest window has closed or has gone back to its loop.
  threads::waitUntil([&] {
    std::map<int, Window*> newest;
    for (Window* w : remaining())
      if (Window*& n = newest[w->thread_]; !n || w->number_ > n->number_) n = w;
    for (const auto& [thread, w] : newest)
      if (w->closeDown_ != CloseDown::None) return false;
    return true;
  });
  // Windows kept open, and those waiting behind them, forget the request.
  for (Window* w : remaining()) {
    w->closeDown_ = CloseDown::None;
    std::erase_if(w->waiting_, [](const std::unique_ptr<Event>& e) { return e->kind == EventKind::CloseDown; });
  }
  return remaining().empty();
}

bool Window::validate() {
  if (const int invalid = update()) {
    post(EventKind::Rejected, invalid);
    return false;
  }
  applyVisibility();
  for (auto& c : impl_->controls) {
    if (!c->req || c->hidden || c->disabled) continue;
    const bool blank = c->var.bound() ? c->var.blank() : c->w->text().trimmed().isEmpty();
    if (blank) {
      select(c->number);
      return false;
    }
  }
  post(EventKind::Completed);
  return true;
}

Window::ModalScope::ModalScope(Window& window) {
  for (Window* w : all())
    if (w != &window && w->thread_ == window.thread_ && w->impl_->top->isEnabled()) {
      w->impl_->top->setEnabled(false);
      blocked_.push_back(w->number_);
    }
}

Window::ModalScope::~ModalScope() {
  for (int n : blocked_)
    if (Window* w = find(n)) w->impl_->top->setEnabled(true);
}

}  // namespace ui
