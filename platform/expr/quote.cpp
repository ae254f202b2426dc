#include "platform/expr/quote.h"

namespace expr {

std::string quoteText(std::string_view value) {
  std::string literal;
  literal.reserve(value.size() + 2);
  literal.push_back('\'');
  for (const char c : value) {
    literal.push_back(c);
    if (c == '\'') literal.push_back('\'');
  }
  literal.push_back('\'');
  return literal;
}

}  // namespace expr
