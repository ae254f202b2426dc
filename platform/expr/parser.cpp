#include "platform/expr/parser.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/core/utf8.h"
#include "platform/expr/functions.h"
#include "platform/expr/lexer.h"

namespace expr::detail {

namespace {

// A subtree: its root node and its height.
struct Built {
  std::uint32_t node;
  int height;
};
using Sub = std::optional<Built>;

struct Binary {
  TokenKind token;
  Op op;
};
constexpr Binary kComparisons[] = {
    {TokenKind::kEqual, Op::kEqual},     {TokenKind::kNotEqual, Op::kNotEqual},
    {TokenKind::kLess, Op::kLess},       {TokenKind::kLessEqual, Op::kLessEqual},
    {TokenKind::kGreater, Op::kGreater}, {TokenKind::kGreaterEqual, Op::kGreaterEqual},
};
constexpr Binary kAdditive[] = {{TokenKind::kPlus, Op::kAdd}, {TokenKind::kMinus, Op::kSubtract}};
constexpr Binary kMultiplicative[] = {{TokenKind::kStar, Op::kMultiply}, {TokenKind::kSlash, Op::kDivide}};

// A token of the text for a message: in quotes, UTF-8, cut when long.
std::string quotedName(std::string_view text) {
  constexpr std::size_t kShown = 40;
  const std::string_view shown = core::firstCharacters(text, kShown);
  return "\"" + std::string(shown) + (shown.size() < text.size() ? "...\"" : "\"");
}

class Parser {
 public:
  Parser(std::string_view text, const Context& context, Program& program, CompileError& error)
      : text_(text), context_(context), program_(program), error_(error) {}

  bool run() {
    LexResult lexed = tokenize(text_);
    if (!lexed.error.empty()) return fail(lexed.errorPosition, lexed.error);
    tokens_ = std::move(lexed.tokens);
    if (peek().kind == TokenKind::kEnd) return fail(0, "the expression is empty");
    const Sub root = orExpr();
    if (!root) return false;
    if (peek().kind == TokenKind::kClose) return fail(peek(), "')' without '('");
    if (peek().kind != TokenKind::kEnd) return fail(peek(), "operator expected before " + quotedName(peek().spelling));
    program_.root = root->node;
    return true;
  }

 private:
  // Counts the nesting of parentheses, function calls, NOT and signs.
  class Nest {
   public:
    Nest(Parser& p, const Token& at) : p_(p) {
      if (++p_.depth_ > kMaxNesting) ok_ = p_.fail(at, "expression nested too deeply");
    }
    ~Nest() { --p_.depth_; }
    Nest(const Nest&) = delete;
    Nest& operator=(const Nest&) = delete;
    explicit operator bool() const { return ok_; }

   private:
    Parser& p_;
    bool ok_ = true;
  };

  const Token& peek() const { return tokens_[at_]; }
  const Token& take() { return tokens_[at_ == tokens_.size() - 1 ? at_ : at_++]; }

  bool fail(std::size_t position, std::string reason) {
    error_.position = core::characterCount(text_.substr(0, position)) + 1;  // counted in characters
    error_.reason = std::move(reason);
    return false;
  }
  bool fail(const Token& at, std::string reason) { return fail(at.position, std::move(reason)); }

  Sub add(Op op, const Token& at, const std::vector<Built>& operands) {
    int height = 0;
    for (const Built& b : operands) height = std::max(height, b.height);
    if (++height > kMaxHeight) return fail(at, "expression nested too deeply"), std::nullopt;
    Node node;
    node.op = op;
    node.first = std::uint32_t(program_.operands.size());
    node.count = std::uint32_t(operands.size());
    for (const Built& b : operands) program_.operands.push_back(b.node);
    return addNode(std::move(node), height);
  }
  Built addNode(Node node, int height) {
    program_.nodes.push_back(std::move(node));
    return {std::uint32_t(program_.nodes.size() - 1), height};
  }

  // operand (separator operand)*, as one node with all the operands.
  Sub chain(TokenKind separator, Op op, Sub (Parser::*operand)()) {
    Sub first = (this->*operand)();
    if (!first || peek().kind != separator) return first;
    const Token& at = peek();
    std::vector<Built> operands{*first};
    while (peek().kind == separator) {
      take();
      const Sub next = (this->*operand)();
      if (!next) return std::nullopt;
      operands.push_back(*next);
    }
    return add(op, at, operands);
  }

  // operand (operator operand)*, left to right.
  template <std::size_t N>
  Sub binary(const Binary (&ops)[N], Sub (Parser::*operand)()) {
    Sub left = (this->*operand)();
    while (left) {
      const auto found =
          std::find_if(std::begin(ops), std::end(ops), [&](const Binary& b) { return b.token == peek().kind; });
      if (found == std::end(ops)) break;
      const Token& at = take();
      const Sub right = (this->*operand)();
      if (!right) return std::nullopt;
      left = add(found->op, at, {*left, *right});
    }
    return left;
  }

  Sub orExpr() { return chain(TokenKind::kOr, Op::kOr, &Parser::andExpr); }
  Sub andExpr() { return chain(TokenKind::kAnd, Op::kAnd, &Parser::notExpr); }
  Sub notExpr() {
    if (peek().kind != TokenKind::kNot) return comparison();
    const Token& at = take();
    const Nest nest(*this, at);
    if (!nest) return std::nullopt;
    const Sub operand = notExpr();
    return operand ? add(Op::kNot, at, {*operand}) : std::nullopt;
  }
  Sub comparison() { return binary(kComparisons, &Parser::concat); }
  Sub concat() { return chain(TokenKind::kAmpersand, Op::kConcat, &Parser::additive); }
  Sub additive() { return binary(kAdditive, &Parser::multiplicative); }
  Sub multiplicative() { return binary(kMultiplicative, &Parser::unary); }

  Sub unary() {
    const TokenKind kind = peek().kind;
    if (kind != TokenKind::kMinus && kind != TokenKind::kPlus) return primary();
    const Token& at = take();
    const Nest nest(*this, at);
    if (!nest) return std::nullopt;
    const Sub operand = unary();
    if (!operand || kind == TokenKind::kPlus) return operand;
    return add(Op::kNegate, at, {*operand});
  }

  Sub primary() {
    const Token& t = take();
    switch (t.kind) {
      case TokenKind::kNumber: {
        Node node;
        node.number = t.number;
        return addNode(std::move(node), 1);
      }
      case TokenKind::kText: {
        Node node;
        node.op = Op::kText;
        node.text = t.text;
        return addNode(std::move(node), 1);
      }
      case TokenKind::kOpen: {
        const Nest nest(*this, t);
        if (!nest) return std::nullopt;
        const Sub inner = orExpr();
        if (!inner) return std::nullopt;
        if (peek().kind != TokenKind::kClose) return fail(peek(), "')' expected"), std::nullopt;
        take();
        return inner;
      }
      case TokenKind::kName: return peek().kind == TokenKind::kOpen ? call(t) : name(t);
      case TokenKind::kEnd: return fail(t, "operand expected at the end"), std::nullopt;
      default: return fail(t, "operand expected before " + quotedName(t.spelling)), std::nullopt;
    }
  }

  Sub name(const Token& t) {
    const Context::Resolved r = context_.resolve(t.spelling);
    Node node;
    if (r.provider) {
      node.op = Op::kProvider;
      node.provider = std::uint32_t(program_.providers.size());
      program_.providers.push_back(*r.provider);
    } else if (r.field) {
      node.op = Op::kField;
      node.field = *r.field;
      node.base = r.base;
    } else {
      return fail(t, "unknown name " + quotedName(t.spelling)), std::nullopt;
    }
    return addNode(std::move(node), 1);
  }

  Sub call(const Token& nameToken) {
    const FunctionDesc* f = findFunction(nameToken.spelling);
    if (!f) return fail(nameToken, "unknown function " + quotedName(nameToken.spelling)), std::nullopt;
    const Nest nest(*this, take());
    if (!nest) return std::nullopt;
    std::vector<Built> args;
    if (peek().kind == TokenKind::kClose) {
      take();
    } else {
      while (true) {
        const Sub arg = orExpr();
        if (!arg) return std::nullopt;
        args.push_back(*arg);
        const Token& after = take();
        if (after.kind == TokenKind::kClose) break;
        if (after.kind != TokenKind::kComma) return fail(after, "',' or ')' expected"), std::nullopt;
      }
    }
    const int n = int(args.size());
    if (n < f->minArgs || n > f->maxArgs) {
      std::string counts = std::to_string(f->minArgs);
      if (f->maxArgs != f->minArgs) counts += " to " + std::to_string(f->maxArgs);
      return fail(nameToken, std::string(f->name) + " takes " + counts + " arguments, not " + std::to_string(n)),
             std::nullopt;
    }
    return add(f->op, nameToken, args);
  }

  std::string_view text_;
  const Context& context_;
  Program& program_;
  CompileError& error_;
  std::vector<Token> tokens_;
  std::size_t at_ = 0;
  int depth_ = 0;
};

}  // namespace

bool parse(std::string_view text, const Context& context, Program& program, CompileError& error) {
  return Parser(text, context, program, error).run();
}

}  // namespace expr::detail
