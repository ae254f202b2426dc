#pragma once
// Program events: what a window's event loop takes from its thread's queue. Qt input
// (clicks, edits, focus, keys, activation, resizing, closing) becomes these events,
// posted to the thread that owns the window.

#include <cstdint>

#include "platform/threads/program_thread.h"

namespace ui {

enum class EventKind : std::uint8_t {
  // Field events: they carry the control's number.
  Accepted,
  NewSelection,
  Rejected,
  Selected,
  AlertKey,  // also a window event when the key was alerted on the window
  // Lists (raised by the browse lists).
  ScrollUp,
  ScrollDown,
  PageUp,
  PageDown,
  ScrollTop,
  ScrollBottom,
  Locate,
  // Window events: control 0.
  OpenWindow,
  CloseWindow,
  CloseDown,
  GainFocus,
  LoseFocus,
  Sized,
  Moved,
  Completed,
  Timer,
};

struct Event final : threads::ThreadEvent {
  Event(EventKind k, int ctl = 0, int keyCode = 0, int windowNumber = 0)
      : kind(k), control(ctl), key(keyCode), window(windowNumber) {}
  EventKind kind;
  int control;  // 0: an event of the window itself
  int key;      // AlertKey: the key code; NewSelection: the key or click that caused it
  int window;   // the window it is for; 0: whichever window of the thread takes it
};

}  // namespace ui
