#pragma once
// Message boxes of the error reporter. The real display shows a box modal for the
// calling thread's window, with the caption, icon, text lines, buttons and default
// button asked for; the calling program thread waits for the answer while every other
// thread and Qt go on. Tests install the scripted responder instead.

#include <deque>
#include <vector>

#include "platform/services/error_class.h"

namespace ui {

// Installs the real message box as the process's message display.
void installMessageBoxes();

// Answers message boxes from a queue and keeps what was shown; while it lives it is
// the process's message display. An empty queue answers the default button.
class ScriptedMessages {
 public:
  ScriptedMessages();
  ~ScriptedMessages();
  ScriptedMessages(const ScriptedMessages&) = delete;
  ScriptedMessages& operator=(const ScriptedMessages&) = delete;

  void answer(services::Button button) { answers_.push_back(button); }
  const std::vector<services::MessageRequest>& shown() const { return shown_; }

 private:
  std::deque<services::Button> answers_;
  std::vector<services::MessageRequest> shown_;
};

}  // namespace ui
