#pragma once
// Builds the compiled tree of an expression from its tokens. Internal to the
// expression language.

#include <string_view>

#include "platform/expr/context.h"
#include "platform/expr/expression.h"
#include "platform/expr/program.h"

namespace expr::detail {

// Fills `program`; returns false with `error` set when the text is malformed.
bool parse(std::string_view text, const Context& context, Program& program, CompileError& error);

}  // namespace expr::detail
