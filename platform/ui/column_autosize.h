#pragma once
// Column auto-sizing: a double click on a list's header (mouse zone 1, the header with
// its column borders) fits the clicked column to the widest of its cells and its
// header. A double click on a row is left to the browse (the change button).

#include <vector>

#include "platform/ui/event.h"

namespace ui {

class RowQueue;
class Window;

class AutoSizeColumnClassType {
 public:
  void Init(Window& window) { window_ = &window; }
  void AddListBox(int listControl, RowQueue& queue);
  // True when the event was a double click in a list's header and the column was
  // fitted: the event ends there.
  bool TakeEvents(const Event& event);
  void Kill() { lists_.clear(); }

 private:
  struct List {
    int control;
    RowQueue* queue;
  };
  Window* window_ = nullptr;
  std::vector<List> lists_;
};

}  // namespace ui
