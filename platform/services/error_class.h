#pragma once
// The error reporter: numbered messages with a level, title and text, placeholders
// filled from the failure at hand, shown by level through the platform's message
// display. One object per program thread.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/message_table.h"

namespace services {

// The buttons of a message box; the answer is the button pressed.
enum class Button : int { NoButton = 0, Ok = 1, Yes = 2, No = 4, CancelButton = 8 };
using enum Button;

// The buttons a message box offers: Yes | No | CancelButton.
class Buttons {
 public:
  constexpr Buttons() = default;
  constexpr Buttons(Button button) : bits_(int(button)) {}  // one button is a set of one
  constexpr bool has(Button button) const { return (bits_ & int(button)) != 0; }
  constexpr bool empty() const { return bits_ == 0; }
  friend constexpr Buttons operator|(Buttons a, Buttons b) { return Buttons(a.bits_ | b.bits_, 0); }
  friend constexpr bool operator==(Buttons, Buttons) = default;

 private:
  constexpr Buttons(int bits, int) : bits_(bits) {}
  int bits_ = 0;
};
constexpr Buttons operator|(Button a, Button b) { return Buttons(a) | b; }

enum class Icon { None, Question, Exclamation };

// One message box as the user sees it. Text lines are UTF-8; a vertical bar in the
// stored text starts a new line.
struct MessageRequest {
  std::string caption;
  std::vector<std::string> lines;
  Icon icon = Icon::None;
  Buttons buttons = Ok;
  Button defaultButton = Ok;
};

// Shows a message and returns the button pressed. The window platform installs the
// real message box; tests install a scripted responder. Without one (or after
// setMessageDisplay(nullptr)), the answer is the default button.
using MessageDisplay = std::function<Button(const MessageRequest&)>;
void setMessageDisplay(MessageDisplay display);
Button showMessage(const MessageRequest& request);

// Ends the program after a fatal message: exit code 0. Tests replace it to observe
// the end without ending the test process; setHaltHandler(nullptr) puts the default
// back. A replacement that returns makes Throw return Fatal to the failing code.
using HaltHandler = std::function<void()>;
void setHaltHandler(HaltHandler handler);

class ErrorClass {
 public:
  ErrorClass();                                              // loads the default message table
  explicit ErrorClass(std::span<const MessageEntry> table);  // another table; it must outlive the reporter
  ErrorClass(const ErrorClass&) = delete;
  ErrorClass& operator=(const ErrorClass&) = delete;

  // Values of the placeholders for the next message.
  void SetFile(std::string_view name);     // %File
  void SetKey(std::string_view name);      // %Key
  void SetField(std::string_view name);    // %Field
  void SetMessage(std::string_view text);  // %Message
  // The failure's error code and text (%ErrorCode, %Error, %ErrorText); for the
  // storage layer's own codes 90 and 100, the file error code and text too
  // (%FileErrorCode, %FileError), which %ErrorText then shows instead.
  void SetError(int code, std::string_view text, int fileCode = 0, std::string_view fileText = {});

  // Raises message `id` and acts by its level: returns Benign (benign), Benign or
  // Cancel (questions: Yes, No), Notify (notification); fatal and program errors end
  // the program. An id the table does not hold is shown as a notification naming the
  // id, result Notify.
  Level Throw(MessageId id);
  Level ThrowFile(MessageId id, std::string_view file);
  // Asks message `id` with the caller's buttons and the question icon; returns the button.
  Button Message(MessageId id, Buttons buttons, Button defaultButton);

  // With a name: pushes it on the stack of procedure names; without: pops the last one.
  void SetProcedureName(std::string_view name);
  void SetProcedureName();
  std::string procedureName() const;  // the top name, blank when none

  const MessageEntry* find(MessageId id) const;
  // The message's text with its placeholders filled in (bars kept).
  std::string substitute(std::string_view text) const;

 private:
  // A message ready to show: its level, caption and lines.
  struct Prepared {
    Level level;
    std::string caption;
    std::vector<std::string> lines;
  };
  // The entry of `id` filled in, or a notification naming an id the table lacks.
  Prepared prepare(MessageId id) const;
  // The text split at its bars, each line with its placeholders filled in, so that a
  // bar inside a filled-in value never breaks a line.
  std::vector<std::string> linesOf(std::string_view text) const;
  Level halt(const Prepared& message) const;

  std::span<const MessageEntry> table_;
  std::string file_, key_, field_, message_, error_, fileError_;
  int errorCode_ = 0, fileErrorCode_ = 0;
  std::vector<std::string> procedures_;
};

}  // namespace services
