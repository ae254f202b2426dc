#pragma once
// A stand-in for the message box: answers from a queue and keeps what was shown.

#include <deque>
#include <vector>

#include "platform/services/error_class.h"

namespace testing_support {

// While it lives it is the process's message display (services::setMessageDisplay).
// An empty queue answers the default button.
class ScriptedMessages {
 public:
  ScriptedMessages() {
    services::setMessageDisplay([this](const services::MessageRequest& request) {
      shown_.push_back(request);
      if (answers_.empty()) return request.defaultButton;
      const services::Button b = answers_.front();
      answers_.pop_front();
      return b;
    });
  }
  ~ScriptedMessages() { services::setMessageDisplay(nullptr); }
  ScriptedMessages(const ScriptedMessages&) = delete;
  ScriptedMessages& operator=(const ScriptedMessages&) = delete;

  void answer(services::Button button) { answers_.push_back(button); }
  const std::vector<services::MessageRequest>& shown() const { return shown_; }

 private:
  std::deque<services::Button> answers_;
  std::vector<services::MessageRequest> shown_;
};

}  // namespace testing_support
