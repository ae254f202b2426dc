#pragma once
// A window's side of its thread's event queue: the events of the window that another
// window's loop took and kept for it, the handlers that see each event before the loop
// handles it, and where the window is in a close-down the frame asked for. Internal to
// Window.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/event.h"

namespace ui::detail {

class EventQueue {
 public:
  using Handler = std::function<void(const Event&)>;
  using Elsewhere = std::function<void(std::unique_ptr<Event>)>;

  // The next event of window `window` on the calling thread; waits for one. Events of
  // the thread's other windows go to `elsewhere`.
  std::unique_ptr<Event> next(int window, const Elsewhere& elsewhere);
  // Keeps an event of this window that another window's loop took.
  void keep(std::unique_ptr<Event> event) { waiting_.push_back(std::move(event)); }

  int registerHandler(EventKind kind, Handler handler);
  void unregisterHandler(int id);

  // The frame posted CloseDown to this window.
  void closeDownPosted() { closeDown_ = CloseDown::Posted; }
  // The close-down is under way: posted, or taken and the window not yet back in its loop.
  bool closingDown() const { return closeDown_ != CloseDown::None; }
  // The window stays open: the request and any CloseDown still waiting are forgotten.
  void closeDownRefused();

 private:
  std::unique_ptr<Event> handled(std::unique_ptr<Event> event);

  enum class CloseDown : std::uint8_t { None, Posted, Taken };
  struct Registered {
    int id;
    EventKind kind;
    Handler run;
  };

  std::deque<std::unique_ptr<Event>> waiting_;
  std::vector<Registered> handlers_;
  int lastHandler_ = 0;
  CloseDown closeDown_ = CloseDown::None;
};

}  // namespace ui::detail
