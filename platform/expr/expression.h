#pragma once
// Compiled expressions of filters and sort orders. The text is parsed once, names
// resolved against a Context, and the result evaluated as often as needed against the
// current contents of the record buffers and bound variables.
//
// The language (keywords, function and field names in any letter case):
//   numbers 12, 3.5; texts 'It''s' or "say ""hi""" (a doubled quote stands for one);
//   names: bound names ("nform") and record fields with their prefix ("FRM:nomsv");
//   operators, from the tightest: unary - and +; * /; + -; & (joins texts);
//   = <> < <= > >=; NOT; AND; OR; parentheses;
//   functions UPPER(t), INSTRING(sub, t[, step[, start]]), SUB(t, start, length),
//   LEFT(t[, width]) and FuzzyMatch(query, t) (a score 0 … 100).
// Texts are UTF-8, the expression text included. A text field reads as its text
// without trailing blanks, a number, date or long field as its number. Arithmetic
// reads texts as numbers; a comparison compares numbers when either side is one
// (value.h). Division by zero gives 0. AND, OR, NOT and comparisons give 1 or 0.

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/expr/context.h"
#include "platform/expr/score_subject.h"
#include "platform/expr/value.h"

namespace expr {

namespace detail {
struct Program;
}

struct CompileError {
  std::size_t position = 0;  // character of the text where the fault is, from 1
  std::string reason;        // UTF-8
  // "position 7: unknown name "FRM:XX"", for the message that the view reports.
  std::string message() const;
};

class Expression {
 public:
  Expression();
  ~Expression();
  Expression(Expression&&) noexcept;
  Expression& operator=(Expression&&) noexcept;

  // Parses `text` (UTF-8) and resolves its names. Never throws: a malformed text
  // (a syntax error, an unknown name or function, a wrong number of arguments,
  // unbalanced parentheses or quotes, nesting deeper than kMaxNesting) gives an
  // expression that is not ok() and whose error() says where and why.
  static Expression compile(std::string_view text, const Context& context);

  bool ok() const { return program_ != nullptr; }
  const CompileError& error() const { return error_; }

  // The value for the current contents of the buffers and variables; the number 0 for
  // an expression that did not compile. A text result stays valid until the next
  // evaluation. One evaluation at a time per expression.
  Value evaluate();
  bool isTrue() { return evaluate().isTrue(); }

  // A score is `FuzzyMatch(query, subject)` alone or with a number added or subtracted
  // on either side ("200-FuzzyMatch(FuzzyQuery12, FRM:nomsv&' '&FRM:f2)"). Many records
  // can then be scored at once: splitScore() gives the query, worked out now, and the
  // subject over an image of the `size` bytes at `record` (score_subject.h), when the
  // query reads none of `rowBuffers` (the buffers filled record by record) and the
  // subject reads only literals and fields at `record`; nothing otherwise.
  // scoreValue() is what evaluate() gives when FuzzyMatch gives `score`.
  struct SplitScore {
    std::string query;
    ScoreSubject subject;
  };
  std::optional<SplitScore> splitScore(const void* record, std::size_t size,
                                       std::initializer_list<const void*> rowBuffers);
  double scoreValue(int score) const;

 private:
  std::unique_ptr<detail::Program> program_;
  CompileError error_;
};

// Parentheses, NOT and unary signs nest at most this deep, and a tree is at most this
// high: more would risk the stack of a program thread.
inline constexpr int kMaxNesting = 64;
inline constexpr int kMaxHeight = 200;

}  // namespace expr
