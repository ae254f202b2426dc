#pragma once
// The compiled form of an expression: a tree of nodes in one array, names already
// resolved to field descriptions and addresses. Internal to the expression language.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/field.h"
#include "platform/expr/context.h"
#include "platform/expr/value.h"

namespace expr::detail {

enum class Op : std::uint8_t {
  kNumber,    // literal number
  kText,      // literal text
  kField,     // record field or bound variable
  kProvider,  // bound value provider
  kNegate,
  kNot,
  kAdd,
  kSubtract,
  kMultiply,
  kDivide,
  kConcat,  // any number of operands
  kEqual,
  kNotEqual,
  kLess,
  kLessEqual,
  kGreater,
  kGreaterEqual,
  kAnd,  // any number of operands
  kOr,   // any number of operands
  kUpper,
  kInstring,
  kSub,
  kLeft,
  kFuzzyMatch,
};

struct Node {
  Op op = Op::kNumber;
  std::uint32_t first = 0;  // operands: Program::operands[first, first + count)
  std::uint32_t count = 0;
  double number = 0;           // kNumber
  std::string text;            // kText: the literal; text functions: their result
  core::FieldDesc field{};     // kField
  const void* base = nullptr;  // kField: what field.offset counts from
  std::uint32_t provider = 0;  // kProvider: index into Program::providers
};

struct Program {
  std::vector<Node> nodes;
  std::vector<std::uint32_t> operands;
  std::vector<ValueProvider> providers;
  std::uint32_t root = 0;

  // Evaluates the tree under `node`. Texts of the result live in the nodes, so nodes
  // must not be added while a result is in use.
  Value evaluate(std::uint32_t node);

  // The FuzzyMatch node of `FuzzyMatch(q, t)` alone or with a number added or
  // subtracted on either side ("200-FuzzyMatch(q, t)"); nullopt for any other tree.
  std::optional<std::uint32_t> scoreNode() const;
  // What the tree gives when that FuzzyMatch gives `score`, as evaluate() works it out.
  double scoreValue(int score) const;
};

}  // namespace expr::detail
