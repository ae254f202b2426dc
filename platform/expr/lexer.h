#pragma once
// Splits the text of an expression into tokens. Internal to the compiler.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace expr::detail {

enum class TokenKind {
  kEnd,
  kNumber,
  kText,  // a quoted literal
  kName,
  kOpen,
  kClose,
  kComma,
  kPlus,
  kMinus,
  kStar,
  kSlash,
  kAmpersand,
  kEqual,
  kNotEqual,
  kLess,
  kLessEqual,
  kGreater,
  kGreaterEqual,
  kAnd,
  kOr,
  kNot,
};

struct Token {
  TokenKind kind = TokenKind::kEnd;
  std::size_t position = 0;   // offset of the token in the expression text
  std::string_view spelling;  // the token as written
  std::string text;           // kText: the literal's bytes, doubled quotes made single
  double number = 0;          // kNumber
};

struct LexResult {
  std::vector<Token> tokens;  // ends with kEnd
  std::size_t errorPosition = 0;
  std::string error;  // empty when the text was split
};

// Names are letters, digits, '_' and ':' starting with a letter or '_'; AND, OR and NOT
// in any case are operators. Texts are quoted with ' or " and a quote inside is
// doubled. Numbers are digits with an optional decimal point.
LexResult tokenize(std::string_view text);

}  // namespace expr::detail
