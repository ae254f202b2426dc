// The window's side of its event loop: posting and taking its events, the platform's
// own actions for events no handler answered, validation, the frame's close-down of
// the other windows, and the modal scope of a running loop.

#include <QApplication>
#include <map>

#include "platform/ui/window.h"
#include "platform/ui/window_controls.h"
#include "platform/ui/window_events.h"
#include "platform/ui/window_input.h"
#include "platform/ui/window_properties.h"
#include "platform/ui/window_widgets.h"

namespace ui {

void Window::post(EventKind kind, int control, int key) const {
  if (threads::ProgramThread* t = threads::findThread(thread_))
    t->post(std::make_unique<Event>(kind, control, key, number_));
}

std::unique_ptr<Event> Window::nextEvent() {
  return events_->next(number_, [this](std::unique_ptr<Event> event) {
    Window* other = find(event->window);
    if (other && other->thread_ == thread_) other->events_->keep(std::move(event));
  });
}

int Window::registerHandler(EventKind kind, EventHandler handler) {
  return events_->registerHandler(kind, std::move(handler));
}

void Window::unregisterHandler(int id) { events_->unregisterHandler(id); }

bool Window::takeDefault(const Event& event) {
  switch (event.kind) {
    case EventKind::CloseWindow:
    case EventKind::CloseDown: return design_.kind != WindowKind::AppFrame || closeChildren();
    case EventKind::Rejected: input_->refuse(event.control); return false;
    case EventKind::Accepted: {
      if (!has(event.control)) return false;
      const StdAction action = controls_->at(event.control).design->std;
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
      w->events_->closeDownPosted();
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
      if (w->events_->closingDown()) return false;
    return true;
  });
  // Windows kept open, and those waiting behind them, forget the request.
  for (Window* w : remaining()) w->events_->closeDownRefused();
  return remaining().empty();
}

bool Window::takeEdited() {
  if (const int unreadable = update()) {
    post(EventKind::Rejected, unreadable);
    return false;
  }
  return true;
}

bool Window::validate() {
  if (!takeEdited()) return false;
  properties_->applyVisibility();
  for (const auto& c : controls_->inOrder()) {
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

// A child of the frame is disabled with its frame around it, so that no click brings
// it in front of the window it waits for. The caller is the thread's newest window
// before this one; its keyboard is taken before it is disabled.
Window::ModalScope::ModalScope(Window& window) : window_(window.number_), back_(window.opener_) {
  for (Window* w : all())
    if (w != &window && w->thread_ == window.thread_ && w->host()->isEnabled()) blocked_.push_back(w->number_);
  if (!blocked_.empty()) back_ = KeyboardPlace(*find(blocked_.back()));
  for (int n : blocked_) find(n)->host()->setEnabled(false);
}

Window::ModalScope::~ModalScope() {
  for (int n : blocked_)
    if (Window* w = find(n)) w->host()->setEnabled(true);
  Window* back = back_.window();
  const Window* keyboard = active();
  if (!back || (keyboard != find(window_) && keyboard != back)) return;  // the user went elsewhere
  back->activate();
  back_.giveBack();
}

}  // namespace ui
