#include "platform/expr/expression.h"

#include <exception>

#include "platform/expr/parser.h"
#include "platform/expr/program.h"

namespace expr {

std::string CompileError::message() const { return "position " + std::to_string(position) + ": " + reason; }

Expression::Expression() = default;
Expression::~Expression() = default;
Expression::Expression(Expression&&) noexcept = default;
Expression& Expression::operator=(Expression&&) noexcept = default;

Expression Expression::compile(std::string_view text, const Context& context) {
  Expression e;
  try {
    auto program = std::make_unique<detail::Program>();
    if (detail::parse(text, context, *program, e.error_)) e.program_ = std::move(program);
  } catch (const std::exception&) {  // no memory for a huge text
    e.error_ = {1, "expression too large"};
  }
  return e;
}

Value Expression::evaluate() { return program_ ? program_->evaluate(program_->root) : Value(); }

bool Expression::isScore() const { return program_ && program_->scoreNode(); }

std::pair<std::string_view, std::string_view> Expression::scoreTexts(NumberChars& queryRoom,
                                                                     NumberChars& subjectRoom) {
  const detail::Node& n = program_->nodes[*program_->scoreNode()];
  const Value query = program_->evaluate(program_->operands[n.first]);
  const Value subject = program_->evaluate(program_->operands[n.first + 1]);
  return {textOf(query, queryRoom), textOf(subject, subjectRoom)};
}

double Expression::scoreValue(int score) const { return program_->scoreValue(score); }

}  // namespace expr
