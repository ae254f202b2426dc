#include "platform/ui/window_events.h"

namespace ui::detail {

std::unique_ptr<Event> EventQueue::next(int window, const Elsewhere& elsewhere) {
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
    if (event->window == 0 || event->window == window) return handled(std::move(event));
    elsewhere(std::move(event));
  }
}

std::unique_ptr<Event> EventQueue::handled(std::unique_ptr<Event> event) {
  if (event->kind == EventKind::CloseDown && closeDown_ == CloseDown::Posted) closeDown_ = CloseDown::Taken;
  // A copy: a handler may register or unregister handlers.
  const std::vector<Registered> handlers = handlers_;
  for (const Registered& h : handlers)
    if (h.kind == event->kind) h.run(*event);
  return event;
}

int EventQueue::registerHandler(EventKind kind, Handler handler) {
  handlers_.push_back({++lastHandler_, kind, std::move(handler)});
  return lastHandler_;
}

void EventQueue::unregisterHandler(int id) {
  std::erase_if(handlers_, [id](const Registered& h) { return h.id == id; });
}

void EventQueue::closeDownRefused() {
  closeDown_ = CloseDown::None;
  std::erase_if(waiting_, [](const std::unique_ptr<Event>& e) { return e->kind == EventKind::CloseDown; });
}

}  // namespace ui::detail
