#pragma once
// The platform's default table of numbered messages that every thread's error
// reporter loads.

#include <span>
#include <string_view>

namespace services {

struct MessageEntry {
  int id;
  int level;               // a Level value; unknown levels act as program errors
  std::string_view title;  // UTF-8
  std::string_view text;   // UTF-8; a vertical bar starts a new line
};

std::span<const MessageEntry> defaultMessageTable();

}  // namespace services
