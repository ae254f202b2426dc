#include "platform/expr/order.h"

#include "platform/core/utf8.h"

namespace expr {

namespace {

// Where the term that starts at `from` ends: the next comma outside quotes and
// parentheses, or the end of the text. Unbalanced input is left to the term's compile.
std::size_t termEnd(std::string_view text, std::size_t from) {
  int depth = 0;
  char quote = 0;
  for (std::size_t i = from; i < text.size(); ++i) {
    const char c = text[i];
    if (quote) {
      if (c == quote) quote = 0;  // a doubled quote closes and reopens
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')') {
      --depth;
    } else if (c == ',' && depth <= 0) {
      return i;
    }
  }
  return text.size();
}

std::size_t skipBlanks(std::string_view text, std::size_t at, std::size_t end) {
  while (at < end && (text[at] == ' ' || text[at] == '\t')) ++at;
  return at;
}

}  // namespace

Order compileOrder(std::string_view text, const Context& context) {
  Order order;
  if (skipBlanks(text, 0, text.size()) == text.size()) return order;  // no order at all
  std::size_t from = 0;
  while (true) {
    const std::size_t end = termEnd(text, from);
    std::size_t at = skipBlanks(text, from, end);
    OrderTerm term;
    if (at < end && (text[at] == '+' || text[at] == '-')) {
      term.descending = text[at] == '-';
      at = skipBlanks(text, at + 1, end);
    }
    if (at == end) {
      order.error = {core::characterCount(text.substr(0, at)) + 1, "sort term expected"};
    } else {
      term.expression = Expression::compile(text.substr(at, end - at), context);
      if (!term.expression.ok()) {
        order.error = term.expression.error();
        order.error.position += core::characterCount(text.substr(0, at));
      }
    }
    if (!order.ok()) {
      order.terms.clear();
      return order;
    }
    order.terms.push_back(std::move(term));
    if (end == text.size()) return order;
    from = end + 1;
  }
}

}  // namespace expr
