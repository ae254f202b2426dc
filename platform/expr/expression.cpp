#include "platform/expr/expression.h"

#include <algorithm>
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

namespace {

// Whether every node of the tree under `node` is one `allowed` takes.
template <typename Allowed>
bool readsOnly(const detail::Program& p, std::uint32_t node, const Allowed& allowed) {
  const detail::Node& n = p.nodes[node];
  if (!allowed(n)) return false;
  for (std::uint32_t i = 0; i < n.count; ++i)
    if (!readsOnly(p, p.operands[n.first + i], allowed)) return false;
  return true;
}

}  // namespace

std::optional<Expression::SplitScore> Expression::splitScore(const void* record, std::size_t size,
                                                             std::initializer_list<const void*> rowBuffers) {
  using detail::Op;
  const std::optional<std::uint32_t> score = program_ ? program_->scoreNode() : std::nullopt;
  if (!score) return std::nullopt;
  const std::uint32_t query = program_->operands[program_->nodes[*score].first];
  const std::uint32_t subject = program_->operands[program_->nodes[*score].first + 1];
  const bool queryStaysPut = readsOnly(*program_, query, [&](const detail::Node& n) {
    return n.op != Op::kField || std::find(rowBuffers.begin(), rowBuffers.end(), n.base) == rowBuffers.end();
  });
  const bool subjectOfRecord = readsOnly(*program_, subject, [&](const detail::Node& n) {
    return n.op != Op::kProvider && n.op != Op::kFuzzyMatch && (n.op != Op::kField || n.base == record);
  });
  if (!queryStaysPut || !subjectOfRecord) return std::nullopt;
  NumberChars room;
  return SplitScore{std::string(textOf(program_->evaluate(query), room)),
                    ScoreSubject(*program_, subject, record, size)};
}

double Expression::scoreValue(int score) const { return program_->scoreValue(score); }

}  // namespace expr
