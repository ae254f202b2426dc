#include "platform/expr/lexer.h"

#include <charconv>
#include <cmath>

#include "platform/core/casefold.h"

namespace expr::detail {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool isNamePart(char c) { return isNameStart(c) || isDigit(c) || c == ':'; }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

struct Symbol {
  std::string_view spelling;
  TokenKind kind;
};
// Two-character symbols before their one-character beginnings.
constexpr Symbol kSymbols[] = {
    {"<>", TokenKind::kNotEqual}, {"<=", TokenKind::kLessEqual}, {">=", TokenKind::kGreaterEqual},
    {"(", TokenKind::kOpen},      {")", TokenKind::kClose},      {",", TokenKind::kComma},
    {"+", TokenKind::kPlus},      {"-", TokenKind::kMinus},      {"*", TokenKind::kStar},
    {"/", TokenKind::kSlash},     {"&", TokenKind::kAmpersand},  {"=", TokenKind::kEqual},
    {"<", TokenKind::kLess},      {">", TokenKind::kGreater},
};

constexpr Symbol kKeywords[] = {{"AND", TokenKind::kAnd}, {"OR", TokenKind::kOr}, {"NOT", TokenKind::kNot}};

class Lexer {
 public:
  explicit Lexer(std::string_view text) : text_(text) {}

  LexResult run() {
    LexResult result;
    while (true) {
      while (at_ < text_.size() && isSpace(text_[at_])) ++at_;
      Token token;
      token.position = at_;
      if (at_ == text_.size()) {
        result.tokens.push_back(std::move(token));
        return result;
      }
      std::string error = next(token);
      if (!error.empty()) {
        result.errorPosition = token.position;
        result.error = std::move(error);
        result.tokens.clear();
        return result;
      }
      token.spelling = text_.substr(token.position, at_ - token.position);
      result.tokens.push_back(std::move(token));
    }
  }

 private:
  // Reads the token at at_; returns an error text when there is none.
  std::string next(Token& token) {
    const char c = text_[at_];
    if (c == '\'' || c == '"') return quoted(token, c);
    if (isDigit(c) || (c == '.' && at_ + 1 < text_.size() && isDigit(text_[at_ + 1]))) return number(token);
    if (isNameStart(c)) return name(token);
    for (const Symbol& s : kSymbols) {
      if (text_.substr(at_, s.spelling.size()) == s.spelling) {
        token.kind = s.kind;
        at_ += s.spelling.size();
        return {};
      }
    }
    return "unexpected character";
  }

  std::string quoted(Token& token, char quote) {
    token.kind = TokenKind::kText;
    ++at_;
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c != quote) {
        token.text.push_back(c);
      } else if (at_ < text_.size() && text_[at_] == quote) {
        token.text.push_back(quote);
        ++at_;
      } else {
        return {};
      }
    }
    return "quote not closed";
  }

  std::string number(Token& token) {
    token.kind = TokenKind::kNumber;
    const std::size_t start = at_;
    while (at_ < text_.size() && isDigit(text_[at_])) ++at_;
    if (at_ < text_.size() && text_[at_] == '.') {
      ++at_;
      while (at_ < text_.size() && isDigit(text_[at_])) ++at_;
    }
    const auto [end, error] = std::from_chars(text_.data() + start, text_.data() + at_, token.number);
    if (error != std::errc() || !std::isfinite(token.number)) return "number too large";
    if (at_ < text_.size() && isNameStart(text_[at_])) return "letter right after a number";
    return {};
  }

  std::string name(Token& token) {
    token.kind = TokenKind::kName;
    const std::size_t start = at_;
    while (at_ < text_.size() && isNamePart(text_[at_])) ++at_;
    const std::string_view word = text_.substr(start, at_ - start);
    for (const Symbol& k : kKeywords)
      if (core::equalsIgnoreCase(word, k.spelling)) token.kind = k.kind;
    return {};
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

LexResult tokenize(std::string_view text) { return Lexer(text).run(); }

}  // namespace expr::detail
