#include "platform/expr/expression.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <span>
#include <string>

#include "platform/services/fuzzy.h"
#include "test_record.h"

namespace {

using expr::Context;
using expr::Expression;
using expr_test::TestRecord;

struct Case {
  const char* text;
  bool isText;
  double number;
  const char* expected;  // UTF-8, for a text result
};
constexpr Case num(const char* text, double n) { return {text, false, n, ""}; }
constexpr Case txt(const char* text, const char* t) { return {text, true, 0, t}; }

// A record and the variables that reports bind, registered with one context.
class ExpressionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rec.NUM = 1234;
    rec.DAT = 80000;
    rec.SUM.setScaled(1250);  // 12.50
    rec.NAME = "Иванов Пётр";
    rec.NOTE = "  Выдано";
    rec.CNT = -7;
    nform = 1234;
    d1 = 79990;
    d2 = 80010;
    comment = "Выдано";
    query = "иван";

    context.addRecord(TestRecord::layout(), &rec);
    context.bind("nform", core::describeField<core::Decimal<5, 0>>("NFORM", 0), &nform);
    context.bind("D1", core::describeField<core::DateField>("D1", 0), &d1);
    context.bind("d2", core::describeField<core::DateField>("D2", 0), &d2);
    context.bind("comment", core::describeField<core::Text<9>>("COMMENT", 0), &comment);
    context.bind("Query", core::describeField<core::Text<20>>("QUERY", 0), &query);

    matcher.Init();
    matcher.SetOption(services::FuzzyClass::NoCase, 1);
  }
  void TearDown() override { matcher.Kill(); }

  void check(std::span<const Case> cases);
  Expression compiled(const std::string& text) {
    Expression e = Expression::compile(text, context);
    EXPECT_TRUE(e.ok()) << text << ": " << e.error().message();
    return e;
  }

  TestRecord rec;
  core::Decimal<5, 0> nform;
  core::DateField d1, d2;
  core::Text<9> comment;
  core::Text<20> query;
  Context context;
  services::FuzzyClass matcher;
};

const Case kPrecedence[] = {
    num("1+2*3", 7),
    num("(1+2)*3", 9),
    num("10-4-3", 3),
    num("12/4/3", 1),
    num("-2*3", -6),
    num("- -2", 2),
    num("+5", 5),
    num("2*-3", -6),
    txt("2+3&'x'", "5x"),  // & after + and -
    txt("'a'&1+2", "a3"),
    num("1 OR 1 AND 0", 1),  // AND before OR
    num("(1 OR 1) AND 0", 0),
    num("NOT 1=2", 1),      // NOT after the comparison
    num("NOT 0 AND 0", 0),  // NOT before AND
    num("1 < 2 = 1", 1),    // comparisons left to right
    num("2*3 = 6 and 1+1 = 2", 1),
    num("200-5*2", 190),
};

const Case kArithmetic[] = {
    num("7/0", 0),         num("7/(3-3) + 1", 1),   num("0.1+0.2 = 0.3", 1),  txt("0.1+0.2 & ''", "0.3"),
    num("1/3 > 0.333", 1), txt("1/4 & ''", "0.25"), txt("-1.5*2 & ''", "-3"), num("'3' * '4'", 12),
    num("'x' + 1", 1),     num(".5 + 1.", 1.5),
};

const Case kFields[] = {
    num("TST:num", 1234),
    num("tst:NUM + 1", 1235),
    num("TST:sum", 12.5),
    num("TST:sum * 2", 25),
    txt("TST:sum & ''", "12.5"),
    num("TST:dat", 80000),
    num("TST:cnt", -7),
    txt("TST:name", "Иванов Пётр"),
    txt("TST:num & ' ' & TST:dat & ' ' & TST:name & '|'", "1234 80000 Иванов Пётр|"),
    txt("TST:note & '|'", "  Выдано|"),
};

const Case kComparisons[] = {
    num("'12' = 12", 1),        num("' 12 ' = 12", 1),
    num("'abc' = 0", 1),                               // a text that is no number reads as 0
    num("'12abc' = 12", 0),     num("'10' > '9'", 0),  // two texts: by bytes
    num("'10' > 9", 1),                                // one number: by value
    num("TST:num = '1234'", 1), num("UPPER(TST:num) >= 1000", 1),
    num("'abc  ' = 'abc'", 1),                             // trailing blanks do not count
    num("'abc' = 'abc   '", 1), num("' abc' = 'abc'", 0),  // leading blanks do
    num("'abc' < 'abd'", 1),    num("'ab' < 'abc'", 1),
    num("'Abc' = 'abc'", 0),  // case counts unless raised
    num("'abc' <> 'abd'", 1),   num("TST:name = 'Иванов Пётр     '", 1),
    num("'я' > 'а'", 1),  // texts compare by their characters' code points
    num("'а' > 'Z'", 1),
};

const Case kFunctions[] = {
    txt("UPPER(TST:name)", "ИВАНОВ ПЁТР"),
    txt("UPPER('ёлка, щука; abc')", "ЁЛКА, ЩУКА; ABC"),
    num("UPPER('Иванов') = UPPER('иВАНОВ')", 1),
    txt("UPPER(TST:num)", "1234"),
    num("INSTRING('нов', TST:name, 1, 1)", 4),
    num("INSTRING('НОВ', TST:name, 1, 1)", 0),
    num("INSTRING('НОВ', UPPER(TST:name), 1, 1) <> 0", 1),
    num("INSTRING('x', 'abc')", 0),
    num("INSTRING('c', 'abcabc', 1, 4)", 6),
    num("INSTRING('bc', 'abcabc', 2, 1)", 3),  // tried at 1, 3, 5: the third step
    num("INSTRING('', 'abc', 1, 1)", 0),
    num("INSTRING('c', 'abc', 0, 1)", 0),
    num("INSTRING(23, TST:num, 1, 1)", 2),
    txt("SUB('abcdef', 2, 3)", "bcd"),
    txt("SUB('abc', 2, 10)", "bc"),
    txt("SUB('abc', 5, 1)", ""),
    txt("SUB('abc', -2, 2)", "bc"),
    txt("SUB('abc', 1, 0)", ""),
    txt("SUB(TST:num, 1, 2)", "12"),
    txt("LEFT('  ab') & '|'", "ab  |"),
    txt("LEFT('  ab', 3) & '|'", "ab |"),
    txt("LEFT('abc', 2)", "ab"),
    txt("LEFT('abc', -1)", ""),
    num("SUB(LEFT(UPPER(TST:num)),1,2) = '12'", 1),
    txt("upper('a') & Sub('xyz', 1, 1) & left('q')", "Axq"),
    num("FuzzyMatch('иванов', TST:name)", 100),
    num("200-FuzzyMatch('ивонов', TST:name)", 117),
    num("fuzzymatch('', TST:name)", 0),
};

const Case kLiteralsAndNames[] = {
    txt("'It''s'", "It's"),
    txt("\"say \"\"hi\"\"\"", "say \"hi\""),
    txt("'a\"b' & \"c'd\"", "a\"bc'd"),
    txt("''", ""),
    num("nform = TST:num", 1),
    num("NFORM", 1234),
    txt("query & '!'", "иван!"),
    num("(d1<=tst:dat) and (d2>=tst:dat) and (comment=tst:note)", 0),  // leading blanks
    num("(d1<=tst:dat) and (d2>=tst:dat) and (comment=LEFT(tst:note))", 1),
    num("1 and 1", 1),
    num("1 And 0", 0),
    num("0 oR 0", 0),
    num("nOt 0", 1),
};

void ExpressionTest::check(std::span<const Case> cases) {
  for (const Case& c : cases) {
    Expression e = compiled(std::string(c.text));
    if (!e.ok()) continue;
    const expr::Value v = e.evaluate();
    EXPECT_EQ(v.isText(), c.isText) << c.text;
    if (c.isText)
      EXPECT_EQ(expr::toText(v), std::string(c.expected)) << c.text;
    else
      EXPECT_DOUBLE_EQ(v.toNumber(), c.number) << c.text;
  }
}

TEST_F(ExpressionTest, OperatorsBindInTheirOrder) { check(kPrecedence); }
TEST_F(ExpressionTest, ArithmeticIsDecimalAndNeverTraps) { check(kArithmetic); }
TEST_F(ExpressionTest, FieldsReadAsTextsAndNumbers) { check(kFields); }
TEST_F(ExpressionTest, ComparisonsFollowTheTextAndNumberRules) { check(kComparisons); }
TEST_F(ExpressionTest, FunctionsWorkOnWindows1251Text) { check(kFunctions); }
TEST_F(ExpressionTest, LiteralsBoundNamesAndKeywords) { check(kLiteralsAndNames); }

// A view compiles once and evaluates per record: the buffer and the bound variables
// are read at each evaluation, not when compiling.
TEST_F(ExpressionTest, ReadsBufferAndVariablesWhenEvaluated) {
  Expression filter = compiled("nform = TST:num");
  Expression key = compiled("UPPER(TST:name) & '/' & query");
  EXPECT_TRUE(filter.isTrue());
  rec.NUM = 99;
  EXPECT_FALSE(filter.isTrue());
  nform = 99;
  EXPECT_TRUE(filter.isTrue());

  EXPECT_EQ(expr::toText(key.evaluate()), "ИВАНОВ ПЁТР/иван");
  rec.NAME = "Петров";
  query = "пётр";
  EXPECT_EQ(expr::toText(key.evaluate()), "ПЕТРОВ/пётр");
}

TEST_F(ExpressionTest, ProviderGivesTheValueAtEachEvaluation) {
  int calls = 0;
  context.bind("Counter", [&] { return expr::Value::number(++calls); });
  Expression e = compiled("counter * 10");
  EXPECT_EQ(e.evaluate().toNumber(), 10);
  EXPECT_EQ(e.evaluate().toNumber(), 20);
}

TEST_F(ExpressionTest, BoundNamesComeBeforeFieldsAndRebindingReplaces) {
  core::Decimal<5, 0> other = 1;
  context.bind("TST:NUM", core::describeField<core::Decimal<5, 0>>("OTHER", 0), &other);
  EXPECT_EQ(compiled("tst:num").evaluate().toNumber(), 1);
  context.bind("NFORM", [] { return expr::Value::text("bound again"); });
  EXPECT_EQ(expr::toText(compiled("nform").evaluate()), "bound again");
}

// A bare score, with a number added or subtracted on either side, splits into its
// query, worked out at once, and its subject, worked out over an image of the record
// that a copy fills: the score of that subject gives what evaluate() gives for the
// record. Any other shape does not split, nor a query that reads the record, nor a
// subject that reads anything but literals and the record.
TEST_F(ExpressionTest, ScoresSplitIntoAQueryAndASubjectOverAnImage) {
  context.bind("station", [] { return expr::Value::text("Петровская"); });
  const struct {
    const char* text;
    bool splits;
  } cases[] = {
      {"FuzzyMatch(Query, TST:name)", true},
      {"200-FuzzyMatch(Query,TST:name&' '&TST:note)", true},
      {"FuzzyMatch('ивонов', UPPER(TST:name)) + 0.5", true},
      {"0.5 + FuzzyMatch(station & Query, SUB(TST:name, 1, 4) & TST:num)", true},
      {"FuzzyMatch(Query, TST:num & ' ' & TST:name) - 300", true},
      {"0.5 + FuzzyMatch(TST:num, TST:num & TST:name)", false},
      {"FuzzyMatch(Query, TST:name & comment)", false},
      {"FuzzyMatch(Query, TST:name & station)", false},
      {"FuzzyMatch(Query, TST:name & FuzzyMatch(Query, TST:note))", false},
      {"200-FuzzyMatch(Query,TST:name)+1", false},
      {"FuzzyMatch(Query, TST:name) * 2", false},
      {"-FuzzyMatch(Query, TST:name)", false},
      {"TST:num - FuzzyMatch(Query, TST:name)", false},
      {"FuzzyMatch(Query, TST:name) - FuzzyMatch(Query, TST:note)", false},
      {"UPPER(TST:name)", false},
      {"200-TST:num", false},
  };
  const std::size_t size = TestRecord::layout().size;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Expression e = compiled(c.text);
    std::optional<Expression::SplitScore> split = e.splitScore(&rec, size, {&rec});
    ASSERT_EQ(split.has_value(), c.splits);
    if (!c.splits) continue;
    expr::ScoreSubject copy(split->subject);
    for (const char* name : {"Иванов Пётр", "Ивонов", "1234 Петров", ""}) {
      rec.NAME = name;
      std::memcpy(copy.record(), &rec, size);
      const double expected = e.evaluate().toNumber();
      rec.NAME = "Сидоров";  // the copy reads its image, not the record
      expr::NumberChars room;
      const int score = services::FuzzyMatch(split->query, std::string(copy.evaluate(room)));
      EXPECT_EQ(e.scoreValue(score), expected) << name;
    }
  }
  EXPECT_FALSE(Expression::compile("FuzzyMatch(", context).splitScore(&rec, size, {&rec}));
}

TEST_F(ExpressionTest, TextsAsConditions) {
  EXPECT_TRUE(compiled("TST:name").isTrue());
  EXPECT_FALSE(compiled("'   '").isTrue());
  EXPECT_TRUE(compiled("'0'").isTrue());  // a text is true when not blank
  EXPECT_FALSE(compiled("0").isTrue());
}

TEST(ExpressionEmpty, AnExpressionThatDidNotCompileEvaluatesToZero) {
  Expression e = Expression::compile("1 +", Context());
  EXPECT_FALSE(e.ok());
  EXPECT_FALSE(e.isTrue());
  EXPECT_EQ(e.evaluate().toNumber(), 0);
}

}  // namespace
