// The query of a browse list: the filter text of each operator and picture kind, the
// selection that filter makes over records (hostile values included), the length
// limit, and the named queries kept in Kestrow.INI with UnsupportedQueryColumn.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "platform/core/field.h"
#include "platform/expr/expression.h"
#include "tests/platform/ui/query_fixture.h"

namespace ui::testing {
namespace {

using Op = QueryOperator;

using Number = core::Decimal<4, 0>;
#define QUERY_TEST_FIELDS(X) X(NOMSV, Number) X(DATAVV, core::DateField) X(OPIS, core::Text<25>) X(F2, core::Text<91>)
KESTROW_RECORD_STRUCT(Certificate, QUERY_TEST_FIELDS)
KESTROW_RECORD_LAYOUT(Certificate, "FRM", QUERY_TEST_FIELDS)

constexpr core::Date k31Jan2013 = 77466, k1Feb2013 = 77467, k28Feb2013 = 77494, k1Mar2013 = 77495;

class QueryFilter : public ::testing::Test {
 protected:
  void SetUp() override { addQueryItems(query); }
  QueryClass query;
};

struct FilterCase {
  int row;
  Op op;
  const char* value;     // as typed (UTF-8)
  const char* expected;  // the filter (UTF-8; the query gives it in Windows-1251)
};

const FilterCase kFilterCases[] = {
    {kDescription, Op::Contains, "корова", "INSTRING('КОРОВА',UPPER(FRM:OPIS),1,1) <> 0"},
    {kDescription, Op::Begins, "Кор", "SUB(UPPER(FRM:OPIS),1,3) = 'КОР'"},
    {kDescription, Op::NotEqual, "овцы", "(UPPER(FRM:OPIS) <> 'ОВЦЫ')"},
    {kDescription, Op::Equal, "Овцы   ", "(UPPER(FRM:OPIS) = 'ОВЦЫ')"},
    {kDescription, Op::LessOrEqual, "б", "(UPPER(FRM:OPIS) <= 'Б')"},
    {kRecipient, Op::GreaterOrEqual, "ооо ёлка", "(UPPER(FRM:F2) >= 'ООО ЁЛКА')"},
    {kNumber, Op::Equal, "123", "(UPPER(FRM:NOMSV) = 123)"},
    {kNumber, Op::Equal, "0", "(UPPER(FRM:NOMSV) = 0)"},
    {kNumber, Op::NotEqual, " 42", "(UPPER(FRM:NOMSV) <> 42)"},
    {kNumber, Op::Begins, "12", "SUB(LEFT(UPPER(FRM:NOMSV)),1,2) = '12'"},
    {kNumber, Op::Contains, "23", "INSTRING('23',UPPER(FRM:NOMSV),1,1) <> 0"},
    {kIssued, Op::Equal, "01022013", "(UPPER(FRM:DATAVV) = 77467)"},
    {kIssuedFrom, Op::GreaterOrEqual, "01.02.2013", "(UPPER(FRM:DATAVV) >= 77467)"},
    {kIssuedTo, Op::LessOrEqual, "28.2.13", "(UPPER(FRM:DATAVV) <= 77494)"},
    {kIssued, Op::Begins, "1.2.2013", "SUB(UPPER(FRM:DATAVV),1,5) = '77467'"},
    // A quote is doubled inside its literal; a length counts the value, not the literal.
    {kDescription, Op::Equal, "O'Brien", "(UPPER(FRM:OPIS) = 'O''BRIEN')"},
    {kDescription, Op::Begins, "д'А", "SUB(UPPER(FRM:OPIS),1,3) = 'Д''А'"},
    {kDescription, Op::Contains, "') OR (1=1", "INSTRING(''') OR (1=1',UPPER(FRM:OPIS),1,1) <> 0"},
};

TEST_F(QueryFilter, EachOperatorAndPictureKindGivesItsTerm) {
  for (const FilterCase& c : kFilterCases) {
    SCOPED_TRACE(std::string(c.value) + " → " + c.expected);
    query.ClearQuery();
    ASSERT_TRUE(query.setCondition(c.row, c.op, c.value));
    EXPECT_EQ(query.GetFilter(), std::string(c.expected));
  }
}

TEST_F(QueryFilter, JoinsTheItemsWithValuesInItemOrder) {
  EXPECT_EQ(query.GetFilter(), "");
  ASSERT_TRUE(query.setCondition(kIssuedTo, Op::LessOrEqual, "28.02.2013"));
  ASSERT_TRUE(query.setCondition(kRecipient, Op::Contains, "   "));  // blanks only: no condition
  ASSERT_TRUE(query.setCondition(kDescription, Op::Contains, "коровы"));
  EXPECT_EQ(query.GetFilter(), "INSTRING('КОРОВЫ',UPPER(FRM:OPIS),1,1) <> 0 AND (UPPER(FRM:DATAVV) <= 77494)");
  query.ClearQuery();
  EXPECT_EQ(query.GetFilter(), "");
  EXPECT_EQ(query.conditions(), query.blankConditions());
}

TEST_F(QueryFilter, ItemsKeepTheirTextsAsTheQueryNeedsThem) {
  QueryClass q;
  const std::string longTitle(150, 'T');
  ASSERT_TRUE(q.AddItem("upper(frm:f2)", "Кому выдано", "@s72"));
  ASSERT_TRUE(q.AddItem("frm:nomsv", longTitle, "@n_10b"));
  ASSERT_TRUE(q.AddItem(std::string(120, 'x'), "Дата", "@d6.b"));
  ASSERT_TRUE(q.AddItem("FRM:OPIS", "Без картинки", ""));
  EXPECT_FALSE(q.AddItem("FRM:OPIS", "Плохая картинка", "@q5"));
  ASSERT_EQ(q.items().size(), 4u);
  EXPECT_EQ(q.items()[0].expression, "UPPER(FRM:F2)");
  EXPECT_EQ(q.items()[0].picture, "S72");
  EXPECT_EQ(q.items()[1].title, std::string(100, 'T'));
  EXPECT_EQ(q.items()[1].picture, "N_10b");
  EXPECT_EQ(q.items()[2].expression, std::string(100, 'X'));
  EXPECT_EQ(q.items()[2].picture, "d6.b");
  EXPECT_EQ(q.items()[3].picture, "S255");
  // Text items start with "Contains", numbers and dates with "=".
  EXPECT_EQ(q.blankCondition(0).op, Op::Contains);
  EXPECT_EQ(q.blankCondition(1).op, Op::Equal);
  EXPECT_EQ(q.blankCondition(2).op, Op::Equal);
  EXPECT_EQ(q.findItem("Кому выдано"), 0);
  EXPECT_EQ(q.findItem("Порода"), -1);
}

TEST_F(QueryFilter, RefusesValuesThatAreNoValueOfTheirPicture) {
  ASSERT_TRUE(query.setCondition(kDescription, Op::Contains, "коровы"));
  const std::string before = query.GetFilter();
  const struct {
    int row;
    const char* value;
  } bad[] = {{kIssued, "32.01.2013"}, {kIssuedFrom, "вчера"}, {kIssuedTo, "1.2"},
             {kNumber, "12a"},        {kNumber, "-5"},        {kNumber, "12345678901"}};
  for (const auto& b : bad) {
    SCOPED_TRACE(b.value);
    EXPECT_FALSE(query.setCondition(b.row, Op::Equal, b.value));
    EXPECT_EQ(query.GetFilter(), before);
    QueryConditions conditions = query.conditions();
    conditions[std::size_t(b.row)] = {Op::Equal, b.value};
    const QueryProblem problem = query.check(conditions);
    EXPECT_EQ(problem.kind, QueryProblem::Kind::BadValue);
    EXPECT_EQ(problem.item, b.row);
  }
}

// The filter compiled as a view compiles it and run over a few certificates.
class QuerySelection : public QueryFilter {
 protected:
  struct Row {
    int number;
    core::Date issued;
    const char* description;
    const char* recipient;
  };
  static constexpr Row kRows[] = {
      {101, k31Jan2013, "Коровы", "ООО Ромашка"},   {102, k1Feb2013, "Овцы AND козы", "O'Brien"},
      {103, k28Feb2013, "') OR (1=1", "ИП Петров"}, {1103, k1Mar2013, "Лошади (2 гол.)", "ООО Ромашка и партнёры"},
      {205, 0, "коровы и овцы", "Кто-то"},
  };

  std::set<int> selected() {
    Certificate rec;
    expr::Context context;
    context.addRecord(Certificate::layout(), &rec);
    const std::string filter = query.GetFilter();
    expr::Expression e = expr::Expression::compile(filter, context);
    EXPECT_TRUE(e.ok()) << filter << ": " << e.error().message();
    std::set<int> numbers;
    for (const Row& r : kRows) {
      rec.NOMSV = r.number;
      rec.DATAVV = r.issued;
      rec.OPIS = std::string(r.description);
      rec.F2 = std::string(r.recipient);
      if (e.isTrue()) numbers.insert(r.number);
    }
    return numbers;
  }
};

struct SelectionCase {
  int row;
  Op op;
  std::string value;
  std::set<int> expected;
};

TEST_F(QuerySelection, SelectsExactlyTheIntendedRecordsWhateverTheValueHolds) {
  const SelectionCase cases[] = {
      {kRecipient, Op::Equal, "o'brien", {102}},
      {kRecipient, Op::Contains, "'", {102}},
      {kDescription, Op::Contains, "') OR (1=1", {103}},
      {kDescription, Op::Equal, "') OR (1=1", {103}},
      {kDescription, Op::NotEqual, "') OR (1=1", {101, 102, 1103, 205}},
      {kDescription, Op::Contains, "AND", {102}},
      {kDescription, Op::Contains, "овцы AND козы", {102}},
      {kDescription, Op::Equal, "овцы' AND '1'='1", {}},
      {kDescription, Op::Contains, "(2 гол.)", {1103}},
      {kDescription, Op::Contains, ")", {103, 1103}},
      {kDescription, Op::Begins, "КОРОВЫ", {101, 205}},
      {kDescription, Op::Contains, "коровы", {101, 205}},
      // Longer than the 25 characters of the field: no description can hold it.
      {kDescription, Op::Contains, "коровы и овцы, козы и ослы", {}},
      {kDescription, Op::Begins, "коровы и овцы, козы и ослы", {}},
      {kDescription, Op::Equal, "коровы и овцы, козы и ослы", {}},
      {kRecipient, Op::Begins, "ооо ромашка", {101, 1103}},
      {kNumber, Op::Begins, "1", {101, 102, 103, 1103}},
      {kNumber, Op::Contains, "10", {101, 102, 103, 1103}},
      {kNumber, Op::GreaterOrEqual, "1000", {1103}},
      {kNumber, Op::NotEqual, "101", {102, 103, 1103, 205}},
      {kIssued, Op::Equal, "01.02.2013", {102}},
      {kIssuedFrom, Op::GreaterOrEqual, "1.3.2013", {1103}},
  };
  for (const SelectionCase& c : cases) {
    SCOPED_TRACE(c.value);
    query.ClearQuery();
    ASSERT_TRUE(query.setCondition(c.row, c.op, c.value));
    EXPECT_EQ(selected(), c.expected);
  }
}

TEST_F(QuerySelection, ConditionsOfSeveralItemsAllHold) {
  ASSERT_TRUE(query.setCondition(kIssuedFrom, Op::GreaterOrEqual, "01.02.2013"));
  ASSERT_TRUE(query.setCondition(kIssuedTo, Op::LessOrEqual, "28.02.2013"));
  EXPECT_EQ(selected(), (std::set<int>{102, 103}));
  ASSERT_TRUE(query.setCondition(kDescription, Op::Contains, "'"));
  EXPECT_EQ(selected(), (std::set<int>{103}));
}

TEST_F(QuerySelection, AVeryLongValueIsRefusedNotCut) {
  ASSERT_TRUE(query.setCondition(kRecipient, Op::Contains, "ромашка"));
  const std::string before = query.GetFilter();
  EXPECT_FALSE(query.setCondition(kDescription, Op::Contains, std::string(6000, 'x')));
  EXPECT_EQ(query.GetFilter(), before);
  EXPECT_EQ(selected(), (std::set<int>{101, 1103}));
}

// The filter may be exactly the limit long; one character more is refused, and the
// character counted is the literal's, so a doubled quote counts twice.
TEST_F(QueryFilter, FilterIsAtMostFiveThousandCharacters) {
  ASSERT_TRUE(query.setCondition(kNumber, Op::Equal, "7"));
  ASSERT_TRUE(query.setCondition(kRecipient, Op::Contains, "x"));
  const std::size_t room = QueryClass::kMaxFilterLength - (query.GetFilter().size() - 1);

  EXPECT_TRUE(query.setCondition(kRecipient, Op::Contains, std::string(room, 'x')));
  EXPECT_EQ(query.GetFilter().size(), QueryClass::kMaxFilterLength);
  EXPECT_FALSE(query.setCondition(kRecipient, Op::Contains, std::string(room + 1, 'x')));
  EXPECT_EQ(query.GetFilter().size(), QueryClass::kMaxFilterLength);

  const std::size_t quotes = room / 2;
  EXPECT_TRUE(query.setCondition(kRecipient, Op::Contains, std::string(quotes, '\'')));
  EXPECT_FALSE(query.setCondition(kRecipient, Op::Contains, std::string(quotes + 1, '\'')));

  QueryConditions tooLong = query.conditions();
  tooLong[kRecipient].value = std::string(room + 1, 'x');
  const QueryProblem problem = query.check(tooLong);
  EXPECT_EQ(problem.kind, QueryProblem::Kind::TooLong);
  EXPECT_EQ(problem.item, kRecipient);
  EXPECT_FALSE(query.setConditions(tooLong));
}

// ---- Named queries ----

using SavedQueriesTest = QueryFixture;

QueryConditions conditionsOf(const QueryClass& q, std::initializer_list<std::pair<int, QueryCondition>> set) {
  QueryConditions c = q.blankConditions();
  for (const auto& [row, condition] : set) c[std::size_t(row)] = condition;
  return c;
}

TEST_F(SavedQueriesTest, RoundTripThroughKestrowIni) {
  const QueryConditions saved = conditionsOf(query, {{kDescription, {Op::Contains, "корова"}},
                                                     {kIssuedFrom, {Op::GreaterOrEqual, "01.02.2013"}},
                                                     {kRecipient, {Op::NotEqual, " «Ёлка» \"и\" ко "}}});
  ASSERT_TRUE(query.saveQuery("Коровы за март", saved));
  EXPECT_EQ(query.savedQueries(), std::vector<std::string>{"Коровы за март"});
  EXPECT_EQ(query.loadQuery("Коровы за март"), saved);

  const std::string text = iniText();
  for (const char* line :
       {"[BrowseForma_1$Коровы за март$$Query]", "Count=3", "Field1=Описание", "Operator1=Contains", "Value1=корова",
        "Field2=Дата выдачи [с]", "Operator2=>=", "Value2=01.02.2013", "Operator3=NOT ="})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;

  // Another window of the program reads the same file.
  services::INIClass otherIni;
  otherIni.Init("Kestrow.INI");
  QueryListVisual otherVisual;
  QueryListClass other;
  addQueryItems(other);
  other.Init(otherVisual, otherIni, "BrowseForma_1", errors);
  EXPECT_EQ(other.loadQuery("коровы за март"), saved);
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(SavedQueriesTest, NamesAreListedInOrderPerFamilyAndReplacedWhateverTheirCase) {
  const QueryConditions a = conditionsOf(query, {{kDescription, {Op::Contains, "а"}}});
  const QueryConditions b = conditionsOf(query, {{kDescription, {Op::Contains, "б"}}});
  ASSERT_TRUE(query.saveQuery("Овцы", a));
  ASSERT_TRUE(query.saveQuery("  Коровы  ", a));
  ASSERT_TRUE(query.saveQuery("коровы", b));
  ASSERT_TRUE(ini.Update("BrowseForma_1", "XPos", "10"));
  ASSERT_TRUE(ini.Update("UpdateForma_1$Чужой$$Query", "Count", "0"));
  EXPECT_EQ(query.savedQueries(), (std::vector<std::string>{"коровы", "Овцы"}));  // the last spelling saved
  EXPECT_EQ(query.loadQuery("КОРОВЫ"), b);
  EXPECT_TRUE(query.hasSavedQuery("овцы"));
  EXPECT_FALSE(query.hasSavedQuery("Чужой"));
}

TEST_F(SavedQueriesTest, DeleteRemovesTheSection) {
  ASSERT_TRUE(query.saveQuery("Коровы", conditionsOf(query, {{kDescription, {Op::Contains, "к"}}})));
  ASSERT_TRUE(query.saveQuery("Овцы", query.blankConditions()));
  EXPECT_TRUE(query.deleteQuery("коровы"));
  EXPECT_EQ(query.savedQueries(), std::vector<std::string>{"Овцы"});
  EXPECT_EQ(query.loadQuery("Коровы"), std::nullopt);
  EXPECT_EQ(iniText().find("Коровы"), std::string::npos);
  EXPECT_FALSE(query.deleteQuery("Коровы"));
  EXPECT_EQ(query.loadQuery("Овцы"), query.blankConditions());  // a query with no condition is kept too
}

TEST_F(SavedQueriesTest, RefusesWhatCannotBeSavedAndWritesNothing) {
  const QueryConditions good = conditionsOf(query, {{kDescription, {Op::Contains, "к"}}});
  EXPECT_FALSE(query.saveQuery("", good));
  EXPECT_FALSE(query.saveQuery("   ", good));
  EXPECT_FALSE(query.saveQuery("две\nстроки", good));
  EXPECT_FALSE(query.saveQuery("Плохая дата", conditionsOf(query, {{kIssued, {Op::Equal, "31.02.2013"}}})));
  EXPECT_FALSE(query.saveQuery("Перенос", conditionsOf(query, {{kDescription, {Op::Equal, "а\nб"}}})));
  EXPECT_TRUE(query.savedQueries().empty());
}

TEST_F(SavedQueriesTest, AColumnNoLongerOfferedIsReportedAndDropped) {
  const std::string s = "BrowseForma_1$Старый$$Query";
  const std::vector<std::array<const char*, 3>> stored = {
      {"Порода", "=", "Голштинская"},  // the query offers no such column
      {"Описание", "Contains", "корова"},
      {"Дата выдачи", "LIKE", "01.02.2013"},    // an operator the query does not know
      {"Дата выдачи [с]", ">=", "31.02.2013"},  // no such date
  };
  ASSERT_TRUE(ini.Update(s, "Count", std::to_string(stored.size())));
  for (std::size_t n = 1; n <= stored.size(); ++n) {
    ASSERT_TRUE(ini.Update(s, "Field" + std::to_string(n), stored[n - 1][0]));
    ASSERT_TRUE(ini.Update(s, "Operator" + std::to_string(n), stored[n - 1][1]));
    ASSERT_TRUE(ini.Update(s, "Value" + std::to_string(n), stored[n - 1][2]));
  }

  EXPECT_EQ(query.loadQuery("Старый"), conditionsOf(query, {{kDescription, {Op::Contains, "корова"}}}));
  ASSERT_EQ(messages.shown().size(), 3u);
  const char* dropped[] = {"Порода", "Дата выдачи", "Дата выдачи [с]"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(messages.shown()[i].caption, "Unsupported QBE Column");
    EXPECT_EQ(messages.shown()[i].lines,
              std::vector<std::string>{"The saved QBE column, " + std::string(dropped[i]) +
                                       " is not supported. It will be dropped from the query."});
  }
}

TEST_F(SavedQueriesTest, ApplyingASavedQueryMakesItTheQueryWithoutTheDialog) {
  ASSERT_TRUE(query.saveQuery("Март", conditionsOf(query, {{kIssuedFrom, {Op::GreaterOrEqual, "1.3.2013"}}})));
  ASSERT_TRUE(query.setCondition(kDescription, Op::Contains, "овцы"));
  EXPECT_FALSE(query.applySaved("Апрель"));
  EXPECT_EQ(query.GetFilter(), "INSTRING('ОВЦЫ',UPPER(FRM:OPIS),1,1) <> 0");
  EXPECT_TRUE(query.applySaved("март"));
  EXPECT_EQ(query.GetFilter(), "(UPPER(FRM:DATAVV) >= 77495)");
  EXPECT_FALSE(visual.isOpen());
}

}  // namespace
}  // namespace ui::testing
