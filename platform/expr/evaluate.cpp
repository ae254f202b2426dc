// Evaluation of a compiled expression: one walk over the tree per evaluation. Texts
// that a node builds go to that node's own string, whose room is kept between
// evaluations, so evaluating again allocates nothing once the texts have grown.

#include <cmath>

#include "platform/core/decimal.h"
#include "platform/core/utf8.h"
#include "platform/expr/functions.h"
#include "platform/expr/program.h"
#include "platform/services/fuzzy.h"

namespace expr::detail {

namespace {

Value fieldValue(const Node& n) {
  if (n.field.type == core::FieldType::kText) return Value::text(core::textOf(n.base, n.field));
  return Value::number(double(core::scaledOf(n.base, n.field)) / double(core::pow10(n.field.places)));
}

// Arithmetic never traps: division by zero and overflow give 0.
double arithmetic(Op op, double a, double b) {
  double r = 0;
  switch (op) {
    case Op::kAdd: r = a + b; break;
    case Op::kSubtract: r = a - b; break;
    case Op::kMultiply: r = a * b; break;
    case Op::kDivide: r = b == 0 ? 0 : a / b; break;
    default: break;
  }
  return std::isfinite(r) ? r : 0;
}

bool comparison(Op op, int c) {
  switch (op) {
    case Op::kEqual: return c == 0;
    case Op::kNotEqual: return c != 0;
    case Op::kLess: return c < 0;
    case Op::kLessEqual: return c <= 0;
    case Op::kGreater: return c > 0;
    case Op::kGreaterEqual: return c >= 0;
    default: return false;
  }
}

Value truth(bool b) { return Value::number(b ? 1 : 0); }

}  // namespace

Value Program::evaluate(std::uint32_t index) {
  Node& n = nodes[index];
  const auto arg = [&](std::uint32_t i) { return evaluate(operands[n.first + i]); };
  switch (n.op) {
    case Op::kNumber: return Value::number(n.number);
    case Op::kText: return Value::text(n.text);
    case Op::kField: return fieldValue(n);
    case Op::kProvider: return providers[n.provider]();
    case Op::kNegate: return Value::number(-arg(0).toNumber() + 0.0);
    case Op::kNot: return truth(!arg(0).isTrue());
    case Op::kAdd:
    case Op::kSubtract:
    case Op::kMultiply:
    case Op::kDivide: {
      const double a = arg(0).toNumber();
      return Value::number(arithmetic(n.op, a, arg(1).toNumber()));
    }
    case Op::kConcat: {
      n.text.clear();
      NumberChars room;
      for (std::uint32_t i = 0; i < n.count; ++i) n.text.append(textOf(arg(i), room));
      return Value::text(n.text);
    }
    case Op::kEqual:
    case Op::kNotEqual:
    case Op::kLess:
    case Op::kLessEqual:
    case Op::kGreater:
    case Op::kGreaterEqual: {
      const Value a = arg(0);
      return truth(comparison(n.op, compare(a, arg(1))));
    }
    case Op::kAnd:
      for (std::uint32_t i = 0; i < n.count; ++i)
        if (!arg(i).isTrue()) return truth(false);
      return truth(true);
    case Op::kOr:
      for (std::uint32_t i = 0; i < n.count; ++i)
        if (arg(i).isTrue()) return truth(true);
      return truth(false);
    case Op::kUpper: {
      NumberChars room;
      upperInto(n.text, textOf(arg(0), room));
      return Value::text(n.text);
    }
    case Op::kInstring: {
      NumberChars subRoom, textRoom;
      const Value sub = arg(0), text = arg(1);
      const double step = n.count > 2 ? arg(2).toNumber() : 1;
      const double start = n.count > 3 ? arg(3).toNumber() : 1;
      return Value::number(instring(textOf(sub, subRoom), textOf(text, textRoom), step, start));
    }
    case Op::kSub: {
      NumberChars room;
      const Value text = arg(0);
      const double start = arg(1).toNumber();
      n.text.assign(substring(textOf(text, room), start, arg(2).toNumber()));
      return Value::text(n.text);
    }
    case Op::kLeft: {
      NumberChars room;
      const std::string_view text = textOf(arg(0), room);
      const long long width =
          n.count > 1 ? wholeOf(arg(1).toNumber()) : static_cast<long long>(core::characterCount(text));
      leftInto(n.text, text, std::size_t(width < 0 ? 0 : width));
      return Value::text(n.text);
    }
    case Op::kFuzzyMatch: {
      NumberChars queryRoom, textRoom;
      const Value query = arg(0), text = arg(1);
      return Value::number(services::FuzzyMatch(textOf(query, queryRoom), textOf(text, textRoom)));
    }
  }
  return {};
}

std::optional<std::uint32_t> Program::scoreNode() const {
  const Node& r = nodes[root];
  if (r.op == Op::kFuzzyMatch) return root;
  if ((r.op != Op::kAdd && r.op != Op::kSubtract) || r.count != 2) return std::nullopt;
  const std::uint32_t a = operands[r.first], b = operands[r.first + 1];
  if (nodes[a].op == Op::kNumber && nodes[b].op == Op::kFuzzyMatch) return b;
  if (nodes[a].op == Op::kFuzzyMatch && nodes[b].op == Op::kNumber) return a;
  return std::nullopt;
}

double Program::scoreValue(int score) const {
  const Node& r = nodes[root];
  if (r.op == Op::kFuzzyMatch) return Value::number(score).toNumber();
  const auto side = [&](std::uint32_t i) {
    const Node& n = nodes[operands[r.first + i]];
    return n.op == Op::kNumber ? Value::number(n.number).toNumber() : Value::number(score).toNumber();
  };
  const double a = side(0);
  return arithmetic(r.op, a, side(1));
}

}  // namespace expr::detail
