#include "platform/views/expression_reads.h"

#include "platform/expr/lexer.h"

namespace views {

namespace {

using expr::detail::Token;
using expr::detail::TokenKind;

// The field of `record` that a name stands for, if any.
const core::FieldDesc* fieldNamed(std::string_view name, const expr::Context& context, BufferRef record) {
  const expr::Context::Resolved r = context.resolve(name);
  return r.field && r.base == record.buffer ? record.layout->find(*r.field) : nullptr;
}

template <typename OnField>
void forEachField(std::string_view text, const expr::Context& context, BufferRef record, OnField onField) {
  const expr::detail::LexResult lexed = expr::detail::tokenize(text);
  if (!lexed.error.empty()) return;
  for (const Token& t : lexed.tokens)
    if (t.kind == TokenKind::kName)
      if (const core::FieldDesc* f = fieldNamed(t.spelling, context, record)) onField(*f);
}

}  // namespace

void markFieldsRead(std::string_view text, const expr::Context& context, BufferRef record, std::vector<bool>& fields) {
  forEachField(text, context, record,
               [&](const core::FieldDesc& f) { fields[std::size_t(&f - record.layout->fields)] = true; });
}

bool readsRecord(std::string_view text, const expr::Context& context, BufferRef record) {
  bool reads = false;
  forEachField(text, context, record, [&](const core::FieldDesc&) { reads = true; });
  return reads;
}

bool readsOnlyRecord(std::string_view text, const expr::Context& context, BufferRef record) {
  const expr::detail::LexResult lexed = expr::detail::tokenize(text);
  if (!lexed.error.empty()) return false;
  const std::vector<Token>& t = lexed.tokens;
  for (std::size_t i = 0; i < t.size(); ++i)
    if (t[i].kind == TokenKind::kName && !(i + 1 < t.size() && t[i + 1].kind == TokenKind::kOpen) &&
        !fieldNamed(t[i].spelling, context, record))
      return false;
  return true;
}

std::optional<std::vector<FieldTerm>> fieldTerms(std::string_view order, const expr::Context& context,
                                                 BufferRef record) {
  const expr::detail::LexResult lexed = expr::detail::tokenize(order);
  if (!lexed.error.empty()) return std::nullopt;
  std::vector<FieldTerm> terms;
  const std::vector<Token>& t = lexed.tokens;
  std::size_t i = 0;
  if (t[i].kind == TokenKind::kEnd) return terms;
  while (true) {
    FieldTerm term{nullptr, false};
    if (t[i].kind == TokenKind::kPlus || t[i].kind == TokenKind::kMinus)
      term.descending = t[i++].kind == TokenKind::kMinus;
    if (t[i].kind != TokenKind::kName || !(term.field = fieldNamed(t[i].spelling, context, record)))
      return std::nullopt;
    terms.push_back(term);
    ++i;
    if (t[i].kind == TokenKind::kEnd) return terms;
    if (t[i].kind != TokenKind::kComma) return std::nullopt;
    ++i;
  }
}

}  // namespace views
