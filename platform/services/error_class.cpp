#include "platform/services/error_class.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace services {

namespace {

MessageDisplay& messageDisplay() {
  static MessageDisplay display;
  return display;
}

HaltHandler& haltHandler() {
  static HaltHandler handler;
  return handler;
}

// Storage-layer codes whose meaning is in the file error code and text.
bool isFileErrorCode(int code) { return code == 90 || code == 100; }

constexpr std::string_view fatalSuffix = "  Press OK to end this application";

}  // namespace

void setMessageDisplay(MessageDisplay display) { messageDisplay() = std::move(display); }

Button showMessage(const MessageRequest& request) {
  const MessageDisplay& display = messageDisplay();
  return display ? display(request) : request.defaultButton;
}

void setHaltHandler(HaltHandler handler) { haltHandler() = std::move(handler); }

ErrorClass::ErrorClass() : ErrorClass(defaultMessageTable()) {}

ErrorClass::ErrorClass(std::span<const MessageEntry> table) : table_(table) {}

void ErrorClass::SetFile(std::string_view name) { file_ = name; }
void ErrorClass::SetKey(std::string_view name) { key_ = name; }
void ErrorClass::SetField(std::string_view name) { field_ = name; }
void ErrorClass::SetMessage(std::string_view text) { message_ = text; }

void ErrorClass::SetError(int code, std::string_view text, int fileCode, std::string_view fileText) {
  errorCode_ = code;
  error_ = text;
  fileErrorCode_ = fileCode;
  fileError_ = fileText;
}

void ErrorClass::SetProcedureName(std::string_view name) { procedures_.emplace_back(name); }

void ErrorClass::SetProcedureName() {
  if (!procedures_.empty()) procedures_.pop_back();
}

std::string ErrorClass::procedureName() const { return procedures_.empty() ? std::string() : procedures_.back(); }

const MessageEntry* ErrorClass::find(MessageId id) const {
  auto it = std::find_if(table_.begin(), table_.end(), [id](const MessageEntry& e) { return e.id == id; });
  return it == table_.end() ? nullptr : &*it;
}

std::string ErrorClass::substitute(std::string_view text) const {
  const std::string errorText = isFileErrorCode(errorCode_) ? fileError_ + " (" + std::to_string(fileErrorCode_) + ")"
                                                            : error_ + " (" + std::to_string(errorCode_) + ")";
  // Longest names first, so that %File never eats the start of %FileError.
  const std::pair<std::string_view, std::string> values[] = {
      {"%FileErrorCode", std::to_string(fileErrorCode_)},
      {"%FileError", fileError_},
      {"%ErrorCode", std::to_string(errorCode_)},
      {"%ErrorText", errorText},
      {"%Procedure", procedureName()},
      {"%Category", {}},
      {"%Previous", {}},
      {"%Message", message_},
      {"%Error", error_},
      {"%Field", field_},
      {"%File", file_},
      {"%Key", key_},
  };
  // One pass over the text: a filled-in value is never scanned again.
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::string_view rest = text.substr(i);
    auto match =
        std::find_if(std::begin(values), std::end(values), [rest](const auto& v) { return rest.starts_with(v.first); });
    if (match == std::end(values)) {
      out += text[i++];
    } else {
      out += match->second;
      i += match->first.size();
    }
  }
  return out;
}

std::vector<std::string> ErrorClass::linesOf(std::string_view text) const {
  std::vector<std::string> lines;
  for (std::size_t start = 0;;) {
    const std::size_t bar = text.find('|', start);
    lines.push_back(substitute(text.substr(start, bar - start)));
    if (bar == std::string_view::npos) return lines;
    start = bar + 1;
  }
}

ErrorClass::Prepared ErrorClass::prepare(MessageId id) const {
  if (const MessageEntry* entry = find(id)) return {entry->level, std::string(entry->title), linesOf(entry->text)};
  return {Notify, "Unknown Error", {"Message " + std::to_string(int(id)) + " is not in the message table."}};
}

Level ErrorClass::Throw(MessageId id) {
  Prepared message = prepare(id);
  switch (message.level) {
    case Benign: return Benign;
    case User:
    case Cancel: {
      const Button answer = showMessage({message.caption, std::move(message.lines), Icon::Question, Yes | No, Yes});
      return answer == Yes ? Benign : Cancel;
    }
    case Notify: showMessage({message.caption, std::move(message.lines), Icon::Exclamation, Ok, Ok}); return Notify;
    default:  // fatal, program error and any other level
      return halt(message);
  }
}

Level ErrorClass::halt(const Prepared& message) const {
  std::vector<std::string> lines = message.lines;
  lines.back() += fatalSuffix;
  showMessage({message.caption, std::move(lines), Icon::Exclamation, Ok, Ok});
  showMessage({"Halt", {message.caption}, Icon::None, Ok, Ok});
  if (const HaltHandler& handler = haltHandler()) {
    handler();
    return Fatal;
  }
  std::exit(0);
}

Level ErrorClass::ThrowFile(MessageId id, std::string_view file) {
  SetFile(file);
  return Throw(id);
}

Button ErrorClass::Message(MessageId id, Buttons buttons, Button defaultButton) {
  Prepared message = prepare(id);
  return showMessage({message.caption, std::move(message.lines), Icon::Question, buttons, defaultButton});
}

}  // namespace services
