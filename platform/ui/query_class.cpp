#include "platform/ui/query_class.h"

#include <QString>
#include <array>

#include "platform/core/casefold.h"
#include "platform/core/text.h"
#include "platform/expr/quote.h"

namespace ui {

namespace {

struct OperatorText {
  QueryOperator op;
  std::string_view name;     // as offered and stored
  std::string_view written;  // in the filter
};

constexpr std::array<OperatorText, 6> kOperators{{
    {QueryOperator::Contains, "Contains", ""},
    {QueryOperator::Begins, "Begins", ""},
    {QueryOperator::NotEqual, "NOT =", "<>"},
    {QueryOperator::Equal, "=", "="},
    {QueryOperator::LessOrEqual, "<=", "<="},
    {QueryOperator::GreaterOrEqual, ">=", ">="},
}};

constexpr std::array<QueryOperator, 6> kOrder{QueryOperator::Contains,    QueryOperator::Begins,
                                              QueryOperator::NotEqual,    QueryOperator::Equal,
                                              QueryOperator::LessOrEqual, QueryOperator::GreaterOrEqual};

// kOperators is in the enum's order.
const OperatorText& textOf(QueryOperator op) { return kOperators[std::size_t(op)]; }

constexpr std::size_t kMaxExpression = 100;
constexpr qsizetype kMaxTitle = 100;
constexpr std::string_view kJoin = " AND ";

// The picture as the query keeps it: no "@", a leading "s" or "n" raised.
std::string normalPicture(std::string_view picture) {
  if (picture.starts_with('@')) picture.remove_prefix(1);
  if (picture.empty()) return "S255";
  std::string p(picture);
  if (p.front() == 's' || p.front() == 'n') p.front() = char(p.front() - 'a' + 'A');
  return p;
}

// A typed value as the filter compares it, or nullopt when it is no value of the
// picture.
std::optional<std::string> valueOf(const core::Picture& picture, std::string_view typed) {
  if (picture.kind() == core::Picture::Kind::kText) return core::upper(core::trimRight(typed));
  if (!picture.parseNumber(typed, picture.places())) return std::nullopt;
  const std::optional<std::string> digits = picture.parseText(typed);
  if (!digits) return std::nullopt;
  return digits->empty() ? std::string("0") : *digits;  // a zero the picture shows blank
}

// An item's term of the filter; nullopt when the value is no value of its picture.
std::optional<std::string> termOf(const QueryItem& item, const QueryCondition& condition) {
  const std::optional<std::string> value = valueOf(item.format, condition.value);
  if (!value) return std::nullopt;
  const std::string& e = item.expression;
  switch (condition.op) {
    case QueryOperator::Contains: return "INSTRING(" + expr::quoteText(*value) + "," + e + ",1,1) <> 0";
    case QueryOperator::Begins: {
      const std::string length = std::to_string(core::characterCount(*value));
      const bool number = item.format.kind() == core::Picture::Kind::kNumber;
      return (number ? "SUB(LEFT(" + e + ")" : "SUB(" + e) + ",1," + length + ") = " + expr::quoteText(*value);
    }
    default: {
      const bool text = item.format.kind() == core::Picture::Kind::kText;
      return "(" + e + " " + std::string(textOf(condition.op).written) + " " +
             (text ? expr::quoteText(*value) : *value) + ")";
    }
  }
}

}  // namespace

std::span<const QueryOperator> queryOperators() { return kOrder; }

std::string_view operatorName(QueryOperator op) { return textOf(op).name; }

std::optional<QueryOperator> operatorNamed(std::string_view name) {
  for (const OperatorText& t : kOperators)
    if (t.name == name) return t.op;
  return std::nullopt;
}

bool QueryClass::AddItem(std::string_view fieldName, std::string_view title, std::string_view picture,
                         bool forceEditPicture) {
  QueryItem item;
  item.picture = normalPicture(picture);
  const std::optional<core::Picture> format = core::Picture::parse(item.picture);
  if (!format) return false;
  item.format = *format;
  item.expression = core::firstCharacters(core::upper(fieldName), kMaxExpression);
  item.title = QString::fromUtf8(title.data(), qsizetype(title.size())).left(kMaxTitle).toStdString();
  item.forceEditPicture = forceEditPicture;
  items_.push_back(std::move(item));
  conditions_.push_back(blankCondition(int(items_.size()) - 1));
  return true;
}

int QueryClass::findItem(std::string_view title) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i].title == title) return int(i);
  return -1;
}

QueryCondition QueryClass::blankCondition(int item) const {
  const bool text = items_.at(std::size_t(item)).format.kind() == core::Picture::Kind::kText;
  return {text ? QueryOperator::Contains : QueryOperator::Equal, {}};
}

QueryConditions QueryClass::blankConditions() const {
  QueryConditions blank;
  for (std::size_t i = 0; i < items_.size(); ++i) blank.push_back(blankCondition(int(i)));
  return blank;
}

std::optional<std::string> QueryClass::filterOf(const QueryConditions& conditions, int* badItem) const {
  std::string filter;
  for (std::size_t i = 0; i < items_.size() && i < conditions.size(); ++i) {
    if (!conditions[i].hasValue()) continue;
    const std::optional<std::string> term = termOf(items_[i], conditions[i]);
    if (!term) {
      if (badItem) *badItem = int(i);
      return std::nullopt;
    }
    if (!filter.empty()) filter += kJoin;
    filter += *term;
  }
  return filter;
}

QueryProblem QueryClass::check(const QueryConditions& conditions) const {
  int bad = -1;
  const std::optional<std::string> filter = filterOf(conditions, &bad);
  if (!filter) return {QueryProblem::Kind::BadValue, bad};
  if (core::characterCount(*filter) <= kMaxFilterLength) return {};
  // The first item whose term carries the filter past the limit.
  QueryConditions prefix = blankConditions();
  for (std::size_t i = 0; i < conditions.size() && i < prefix.size(); ++i) {
    prefix[i] = conditions[i];
    if (core::characterCount(*filterOf(prefix)) > kMaxFilterLength) return {QueryProblem::Kind::TooLong, int(i)};
  }
  return {QueryProblem::Kind::TooLong, -1};
}

bool QueryClass::setConditions(const QueryConditions& conditions) {
  if (conditions.size() != items_.size() || check(conditions)) return false;
  conditions_ = conditions;
  return true;
}

bool QueryClass::setCondition(int item, QueryOperator op, std::string_view value) {
  if (item < 0 || std::size_t(item) >= items_.size()) return false;
  QueryConditions changed = conditions_;
  changed[std::size_t(item)] = {op, std::string(value)};
  return setConditions(changed);
}

void QueryClass::ClearQuery() { conditions_ = blankConditions(); }

}  // namespace ui
