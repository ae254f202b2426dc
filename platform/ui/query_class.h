#pragma once
// A query by example over a browse list: the items the user may set a condition on
// (an expression, a title and a picture each), one condition per item (an operator and
// a typed value), and the filter text that the conditions make.
//
// Filter text, UTF-8 like every expression: the items with a value, joined by
// " AND ":
//   Contains   INSTRING(value,expression,1,1) <> 0
//   Begins     SUB(expression,1,length) = value     (a number item: SUB(LEFT(expression),1,length))
//   others     (expression op value)                ("NOT =" is written "<>")
// A typed value is read through its item's picture: a date (dd.mm.yyyy) becomes its
// day number, a number its plain digits, a text its letters raised to upper case (the
// items' expressions are upper case, so the query ignores letter case) without
// trailing blanks. Every text value is written as a quoted literal (expr::quoteText),
// so no value can end its literal or change the meaning of the filter around it.
//
// The query's conditions always make a filter of at most kMaxFilterLength characters:
// a condition that would make it longer is refused, never cut.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/picture.h"

namespace ui {

// The operators in the order the dialog offers them.
enum class QueryOperator : std::uint8_t { Contains, Begins, NotEqual, Equal, LessOrEqual, GreaterOrEqual };
std::span<const QueryOperator> queryOperators();
// "Contains", "Begins", "NOT =", "=", "<=", ">=".
std::string_view operatorName(QueryOperator op);
std::optional<QueryOperator> operatorNamed(std::string_view name);

struct QueryItem {
  std::string expression;  // upper case, at most 100 characters
  std::string title;       // UTF-8, at most 100 characters
  std::string picture;     // without "@", a leading "s"/"n" raised; "S255" for none
  core::Picture format;    // the picture, parsed
  bool forceEditPicture = true;
};

struct QueryCondition {
  QueryOperator op = QueryOperator::Equal;
  std::string value;  // UTF-8, as typed; nothing but blanks: the item takes no part
  bool hasValue() const { return value.find_first_not_of(' ') != std::string::npos; }
  friend bool operator==(const QueryCondition&, const QueryCondition&) = default;
};
// One condition per item, in the items' order.
using QueryConditions = std::vector<QueryCondition>;

// Why a set of conditions cannot be the query.
struct QueryProblem {
  enum class Kind : std::uint8_t { None, BadValue, TooLong };
  Kind kind = Kind::None;
  int item = -1;  // the first item at fault
  explicit operator bool() const { return kind != Kind::None; }
};

class QueryClass {
 public:
  static constexpr std::size_t kMaxFilterLength = 5000;

  // Adds an item; false (and nothing added) when the picture is no picture.
  bool AddItem(std::string_view fieldName, std::string_view title, std::string_view picture,
               bool forceEditPicture = true);
  const std::vector<QueryItem>& items() const { return items_; }
  // The item with this title; -1 when there is none.
  int findItem(std::string_view title) const;

  // An item's condition when the user has set none: "Contains" for a text, "=" for
  // a number or a date, no value.
  QueryCondition blankCondition(int item) const;
  QueryConditions blankConditions() const;

  const QueryConditions& conditions() const { return conditions_; }
  // The first fault of `conditions`: a value that is no value of its item's picture,
  // or a filter longer than kMaxFilterLength.
  QueryProblem check(const QueryConditions& conditions) const;
  // Makes `conditions` the query's; false (nothing changed) when check finds a fault.
  bool setConditions(const QueryConditions& conditions);
  // Sets one item's condition the same way.
  bool setCondition(int item, QueryOperator op, std::string_view value);
  // Every item without a condition.
  void ClearQuery();

  // The filter text of the query's conditions; empty when none is set.
  std::string GetFilter() const { return filterOf(conditions_).value_or(std::string()); }

 private:
  // The filter of `conditions`, or nullopt when a value is no value of its picture
  // (`badItem` then names its item).
  std::optional<std::string> filterOf(const QueryConditions& conditions, int* badItem = nullptr) const;

  std::vector<QueryItem> items_;
  QueryConditions conditions_;
};

}  // namespace ui
