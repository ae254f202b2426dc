#include "platform/expr/order.h"

#include <gtest/gtest.h>

#include "platform/services/fuzzy.h"
#include "test_record.h"

namespace {

class OrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rec.NUM = 12;
    rec.DAT = 80000;
    rec.NAME = "b,c";
    context.addRecord(expr_test::TestRecord::layout(), &rec);
    context.bind("q", [] { return expr::Value::text("x"); });
  }
  expr_test::TestRecord rec;
  expr::Context context;
};

TEST_F(OrderTest, TermsWithDirections) {
  expr::Order order = expr::compileOrder(" +TST:dat , -tst:num,TST:name, - 'a,b' & ')'", context);
  ASSERT_TRUE(order.ok()) << order.error.message();
  ASSERT_EQ(order.terms.size(), 4u);
  EXPECT_FALSE(order.terms[0].descending);
  EXPECT_EQ(order.terms[0].expression.evaluate().toNumber(), 80000);
  EXPECT_TRUE(order.terms[1].descending);
  EXPECT_EQ(order.terms[1].expression.evaluate().toNumber(), 12);  // the sign is no minus
  EXPECT_FALSE(order.terms[2].descending);
  EXPECT_EQ(expr::toText(order.terms[2].expression.evaluate()), "b,c");
  EXPECT_TRUE(order.terms[3].descending);
  EXPECT_EQ(expr::toText(order.terms[3].expression.evaluate()), "a,b)");
}

TEST_F(OrderTest, CommasInsideCallsStayInTheTerm) {
  expr::Order order = expr::compileOrder("200-FuzzyMatch(q,TST:num&' '&TST:name),+TST:num", context);
  ASSERT_TRUE(order.ok()) << order.error.message();
  ASSERT_EQ(order.terms.size(), 2u);
  EXPECT_EQ(order.terms[0].expression.evaluate().toNumber(), 200);  // no active matcher
}

TEST_F(OrderTest, BlankTextIsNoOrder) {
  const expr::Order order = expr::compileOrder("   ", context);
  EXPECT_TRUE(order.ok());
  EXPECT_TRUE(order.terms.empty());
}

TEST_F(OrderTest, ErrorsCountPositionsInTheWholeText) {
  const struct {
    const char* text;
    std::size_t position;
  } cases[] = {{"+TST:dat,-TST:xx", 11}, {"+TST:dat,", 10},  {"+TST:dat,,TST:num", 10}, {"-", 2},
               {"+UPPER(TST:name", 16},  {"TST:num, 'a", 10}};
  for (const auto& c : cases) {
    const expr::Order order = expr::compileOrder(c.text, context);
    EXPECT_FALSE(order.ok()) << c.text;
    EXPECT_TRUE(order.terms.empty()) << c.text;
    EXPECT_EQ(order.error.position, c.position) << c.text << ": " << order.error.message();
  }
}

}  // namespace
