#pragma once
// Sort orders written as text: terms separated by commas, each an expression with an
// optional leading + (ascending, the default) or - (descending):
// "+FRM:datavv,+FRM:nomsv", "-KAG:name",
// "200-FuzzyMatch(FuzzyQuery12,FRM:nomsv&' '&FRM:f2)". A sign in front of a term always
// gives its direction, for texts and numbers alike.

#include <string_view>
#include <vector>

#include "platform/expr/context.h"
#include "platform/expr/expression.h"

namespace expr {

struct OrderTerm {
  Expression expression;
  bool descending = false;
};

struct Order {
  std::vector<OrderTerm> terms;  // empty when the text did not compile
  CompileError error;            // positions count in the whole order text
  bool ok() const { return error.reason.empty(); }
};

// Compiles every term; the first malformed term makes the whole order fail. A blank
// text is an order without terms. Never throws.
Order compileOrder(std::string_view text, const Context& context);

}  // namespace expr
