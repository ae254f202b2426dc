#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/expr/expression.h"
#include "platform/expr/order.h"
#include "test_record.h"

namespace {

using expr::Context;
using expr::Expression;

class CompileErrorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    context.addRecord(expr_test::TestRecord::layout(), &rec);
    context.bind("nform", core::describeField<core::Decimal<5, 0>>("NFORM", 0), &nform);
  }
  expr_test::TestRecord rec;
  core::Decimal<5, 0> nform;
  Context context;
};

struct BadCase {
  std::string text;
  std::size_t position;  // from 1
  const char* reason;    // a part of the reason
};

TEST_F(CompileErrorTest, MalformedTextsGiveThePositionAndReason) {
  const BadCase cases[] = {
      {"", 1, "empty"},
      {"   ", 1, "empty"},
      {"1 +", 4, "operand expected at the end"},
      {"(1+2", 5, "')' expected"},
      {"((1)", 5, "')' expected"},
      {"1+2)", 4, "')' without '('"},
      {"'abc", 1, "quote not closed"},
      {"\"abc'", 1, "quote not closed"},
      {"'It''s", 1, "quote not closed"},
      {"FRM:nomsv = 1", 1, "unknown name \"FRM:nomsv\""},
      {"1 = TST:nosuch", 5, "unknown name \"TST:nosuch\""},
      {"num", 1, "unknown name"},  // fields need their prefix
      {"TST:num = = 1", 11, "operand expected before \"=\""},
      {"FOO(1)", 1, "unknown function \"FOO\""},
      {"nform(1)", 1, "unknown function"},
      {"UPPER()", 1, "UPPER takes 1 arguments, not 0"},
      {"upper(1, 2)", 1, "takes 1 arguments, not 2"},
      {"INSTRING('a')", 1, "takes 2 to 4 arguments"},
      {"INSTRING('a', 'b', 1, 1, 1)", 1, "takes 2 to 4 arguments"},
      {"SUB('a', 1)", 1, "SUB takes 3 arguments"},
      {"LEFT('a', 1, 2)", 1, "LEFT takes 1 to 2 arguments"},
      {"FuzzyMatch('a')", 1, "takes 2 arguments"},
      {"1 2", 3, "operator expected before \"2\""},
      {"1 # 2", 3, "unexpected character"},
      {"UPPER('a'", 10, "',' or ')' expected"},
      {"UPPER('a',)", 11, "operand expected before \")\""},
      {"AND 1", 1, "operand expected before \"AND\""},
      {"1 = NOT 2", 5, "operand expected before \"NOT\""},
      {"12abc", 1, "letter right after a number"},
      {std::string(400, '9'), 1, "number too large"},
      {"1 , 2", 3, "operator expected"},
      {"TST:name = 'а' ИЛИ 1", 16, "unexpected character"},
  };
  for (const BadCase& c : cases) {
    const Expression e = Expression::compile(c.text, context);
    ASSERT_FALSE(e.ok()) << c.text;
    EXPECT_EQ(e.error().position, c.position) << c.text << ": " << e.error().message();
    EXPECT_NE(e.error().reason.find(c.reason), std::string::npos) << c.text << ": " << e.error().message();
  }
}

TEST_F(CompileErrorTest, MessageNamesPositionAndReasonInUtf8) {
  const Expression e = Expression::compile("1 + ФИО", context);
  EXPECT_EQ(e.error().message(), "position 5: unexpected character");
  const Expression text = Expression::compile("1 'ёж'", context);
  EXPECT_EQ(text.error().message(), "position 3: operator expected before \"'ёж'\"");
  // A long token is cut in the message.
  const Expression longText = Expression::compile("1 '" + std::string(5000, 'x') + "'", context);
  EXPECT_EQ(longText.error().message(), "position 3: operator expected before \"'" + std::string(39, 'x') + "...\"");
}

std::string repeat(std::string_view s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

// Nesting that would run a program thread out of stack is refused; long flat chains
// of AND, OR and & are not nesting.
TEST_F(CompileErrorTest, DeepNestingIsAnErrorNotACrash) {
  const int ok = expr::kMaxNesting - 1, tooDeep = 20000;
  EXPECT_TRUE(Expression::compile(repeat("(", ok) + "1" + repeat(")", ok), context).ok());
  const std::string deep[] = {
      repeat("(", tooDeep) + "1" + repeat(")", tooDeep),
      repeat("(", tooDeep),
      repeat("NOT ", tooDeep) + "1",
      repeat("-", tooDeep) + "1",
      repeat("UPPER(", tooDeep) + "'a'" + repeat(")", tooDeep),
      "1" + repeat("+1", tooDeep),
      "1" + repeat("=1", tooDeep),
  };
  for (const std::string& text : deep) {
    const Expression e = Expression::compile(text, context);
    ASSERT_FALSE(e.ok()) << text.substr(0, 20);
    EXPECT_NE(e.error().reason.find("nested too deeply"), std::string::npos) << e.error().message();
  }
  Expression flat =
      Expression::compile("1" + repeat(" AND 1", tooDeep) + repeat(" OR 0", tooDeep) + repeat("&'x'", 10), context);
  ASSERT_TRUE(flat.ok()) << flat.error().message();
  EXPECT_TRUE(flat.isTrue());
}

// Mutations of real filters and sort keys, and random bytes: every text either
// compiles and evaluates or gives an error; none crashes (the sanitizer build checks
// the memory side).
TEST_F(CompileErrorTest, MutatedInputsNeverCrash) {
  const std::string seeds[] = {
      "nform=TST:num",
      "(nform<=TST:dat) and (nform>=tst:dat) and ('x'=tst:note)",
      "INSTRING('ИВАН',UPPER(TST:name),1,1) <> 0 AND SUB(LEFT(UPPER(TST:num)),1,2) = '12'",
      "200-FuzzyMatch('q',TST:num&' '&TST:dat&' '&TST:name&' '&TST:note)",
      "(UPPER(TST:name) = 'It''s') OR NOT (TST:sum * 2 / 0 >= -1.5)",
      "\"a\"\"b\" & LEFT(TST:note, 3) & SUB(TST:name, -2, 5)",
  };
  const std::string alphabet = "()'\",&+-*/=<> .0123456789aNDoRtTST:numUPPERSUB\xC0\xFF";
  std::mt19937 random(20240611);
  const auto pick = [&](std::size_t n) { return std::size_t(random() % std::max<std::size_t>(n, 1)); };
  int compiled = 0, failed = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string text = seeds[pick(std::size(seeds))];
    for (int edits = 1 + int(pick(4)); edits > 0; --edits) {
      const std::size_t at = pick(text.size() + 1);
      switch (pick(5)) {
        case 0: text.insert(at, 1, alphabet[pick(alphabet.size())]); break;
        case 1:
          if (at < text.size()) text.erase(at, 1 + pick(3));
          break;
        case 2: text.insert(at, text.substr(pick(text.size()), 1 + pick(8))); break;
        case 3: text.resize(at); break;
        case 4:
          if (at < text.size()) text[at] = char(random());
          break;
      }
    }
    Expression e = Expression::compile(text, context);
    if (e.ok()) {
      ++compiled;
      (void)expr::toText(e.evaluate());
    } else {
      ++failed;
      EXPECT_GE(e.error().position, 1u) << text;
      EXPECT_LE(e.error().position, text.size() + 1) << text;
      EXPECT_FALSE(e.error().reason.empty()) << text;
    }
    (void)expr::compileOrder(text, context);
  }
  // Both outcomes were exercised.
  EXPECT_GT(compiled, 300);
  EXPECT_GT(failed, 300);
}

}  // namespace
