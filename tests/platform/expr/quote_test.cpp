#include "platform/expr/quote.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/core/casefold.h"
#include "platform/core/text.h"
#include "platform/expr/expression.h"
#include "test_record.h"

namespace {

using expr::Context;
using expr::Expression;
using expr::quoteText;

// Any bytes at all, quotes and NULs included, come back exactly.
TEST(QuoteText, EveryValueCompilesBackToItself) {
  std::vector<std::string> values = {"",
                                     "'",
                                     "''",
                                     "\"",
                                     "It's",
                                     "') OR (1=1",
                                     "a\nb\r\tc",
                                     std::string(1, '\0'),
                                     "Иванов 'Пётр'",
                                     std::string(100000, '\'')};
  std::mt19937 random(7);
  for (int i = 0; i < 500; ++i) {
    std::string v(random() % 40, '\0');
    for (char& c : v) c = char(random());
    values.push_back(v);
  }
  for (const std::string& v : values) {
    Expression e = Expression::compile(quoteText(v), Context());
    ASSERT_TRUE(e.ok()) << e.error().message();
    const expr::Value value = e.evaluate();
    ASSERT_TRUE(value.isText());
    EXPECT_EQ(value.textView(), v);
  }
}

// What the user asked for, item by item, as the query dialog offers it.
enum class Operator { kEquals, kContains, kBegins };
struct Item {
  Operator op;
  std::string value;  // as typed
};

// The filter text the query dialog builds: items joined by " AND ", values raised to
// upper case like the item expressions.
std::string filterText(const std::vector<Item>& items) {
  std::string filter;
  for (const Item& item : items) {
    const std::string value = quoteText(core::upper(item.value));
    if (!filter.empty()) filter += " AND ";
    switch (item.op) {
      case Operator::kEquals: filter += "(UPPER(TST:name) = " + value + ")"; break;
      case Operator::kContains: filter += "INSTRING(" + value + ",UPPER(TST:name),1,1) <> 0"; break;
      case Operator::kBegins:
        filter += "SUB(UPPER(TST:name),1," + std::to_string(core::characterCount(item.value)) + ") = " + value;
        break;
    }
  }
  return filter;
}

// The same selection computed directly.
bool selects(const std::vector<Item>& items, std::string_view name) {
  const std::string upperName = core::upper(name);
  for (const Item& item : items) {
    const std::string v = core::upper(item.value);
    bool ok = false;
    switch (item.op) {
      case Operator::kEquals: ok = core::compareBlankPadded(upperName, v) == 0; break;
      case Operator::kContains: ok = !v.empty() && upperName.find(v) != std::string::npos; break;
      case Operator::kBegins:
        ok = core::compareBlankPadded(std::string_view(upperName).substr(0, v.size()), v) == 0;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

// Values that try to break out of their literal select exactly the records the user
// meant, never all of them.
TEST(QuoteText, TypedValuesCannotChangeTheFilter) {
  const std::vector<std::string> typed = {"Иванов",
                                          "') OR (1=1",
                                          "' OR '1'='1",
                                          "x' OR 'x'='x",
                                          "AND",
                                          ") OR 1 OR (",
                                          "O'Brien",
                                          "\"",
                                          "''",
                                          "'",
                                          "(",
                                          "ёлка",
                                          std::string(5000, 'A') + "') OR ('1'='1"};
  std::vector<std::string> names = {"Иванов Пётр", "O'Brien", "AND", "') OR (1=1", "x' OR 'x'='x",
                                    "\"quoted\"",  "ЁЛКА",    "(",   "plain"};
  expr_test::TestRecord rec;
  Context context;
  context.addRecord(expr_test::TestRecord::layout(), &rec);
  for (const std::string& value : typed) {
    for (const Operator op : {Operator::kEquals, Operator::kContains, Operator::kBegins}) {
      for (const std::vector<Item>& items :
           {std::vector<Item>{{op, value}}, std::vector<Item>{{op, value}, {Operator::kContains, "'"}}}) {
        const std::string text = filterText(items);
        Expression filter = Expression::compile(text, context);
        ASSERT_TRUE(filter.ok()) << text << ": " << filter.error().message();
        int selected = 0;
        for (const std::string& name : names) {
          rec.NAME = name;
          const bool expected = selects(items, rec.NAME.view());
          EXPECT_EQ(filter.isTrue(), expected) << text << " on " << name;
          selected += expected;
        }
        EXPECT_LT(selected, int(names.size())) << text;
      }
    }
  }
}

}  // namespace
