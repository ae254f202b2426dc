#pragma once
// Literals for filter texts built from values a user typed.

#include <string>
#include <string_view>

namespace expr {

// The literal of a text (UTF-8): the value in single quotes with each quote
// doubled. It always compiles back to exactly that value, whatever it holds
// (quotes, parentheses, AND, line breaks, any length), so a typed value cannot change
// the meaning of the filter around it.
std::string quoteText(std::string_view value);

}  // namespace expr
