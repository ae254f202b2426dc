// The order of a view: key, appended field terms, computed terms.
#include <algorithm>
#include <numeric>
#include <tuple>

#include "platform/core/casefold.h"
#include "platform/expr/value.h"
#include "platform/services/fuzzy.h"
#include "view_fixture.h"

namespace viewtest {
namespace {

class ViewOrder : public ViewTest {};

TEST_F(ViewOrder, KeyOrderSkipsEmptyKeysAndKeepsDuplicatesInRecordOrder) {
  Station s;
  s.addCert(3, "c");
  s.addCert(0, "no number");
  s.addCert(2, "b1");
  s.addCert(1, "a");
  s.addCert(2, "b2");
  views::View view(s.certs, s.context);
  view.setKey(&CRT_K1);
  {
    EXPECT_EQ(s.names(view), (std::vector<std::string>{"a", "b1", "b2", "c"}));
    EXPECT_EQ(s.names(view, true), (std::vector<std::string>{"c", "b2", "b1", "a"}));
  }
  view.setKey(nullptr);
  EXPECT_EQ(s.names(view), (std::vector<std::string>{"c", "no number", "b1", "a", "b2"})) << "no key: record order";
}

// Sixty certificates with many equal values, read in several orders, forward and
// backward, against the same order worked out here.
TEST_F(ViewOrder, AppendedTermsOrderAsTheyShouldWithTiesInRecordOrder) {
  Station s;
  struct Row {
    int num, day;
    std::string name, note;
  };
  std::vector<Row> rows;
  files::Transaction adding(s.connection);
  ASSERT_FALSE(adding.start());
  for (int i = 0; i < 60; ++i) {
    rows.push_back({(i * 7) % 13, 80000 + (i * 5) % 4, "n" + std::to_string(i), i % 3 ? "Выдано" : "образец"});
    s.addCert(rows.back().num, rows.back().name, rows.back().day, rows.back().note);
  }
  ASSERT_FALSE(adding.commit());
  using Less = bool (*)(const Row&, const Row&);
  const struct {
    const files::KeyDesc* key;
    const char* order;
    Less less;
  } cases[] = {
      {nullptr, "+CRT:day", [](const Row& a, const Row& b) { return a.day < b.day; }},
      {nullptr, "-CRT:day", [](const Row& a, const Row& b) { return a.day > b.day; }},
      {nullptr, "CRT:note,-CRT:num",
       [](const Row& a, const Row& b) {
         const std::string na = std::string(a.note), nb = std::string(b.note);
         const int c = core::compareBlankPadded(na, nb);
         return c != 0 ? c < 0 : a.num > b.num;
       }},
      {&CRT_K1, "-CRT:day", [](const Row& a, const Row& b) { return a.num != b.num ? a.num < b.num : a.day > b.day; }},
      {&CRT_K1, "", [](const Row& a, const Row& b) { return a.num < b.num; }},
  };
  for (const auto& c : cases) {
    std::vector<Row> expected;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(expected),
                 [&](const Row& r) { return !c.key || r.num != 0; });
    std::stable_sort(expected.begin(), expected.end(), c.less);
    std::vector<std::string> names;
    for (const Row& r : expected) names.push_back(r.name);
    std::vector<std::string> reversed(names.rbegin(), names.rend());
    views::View view(s.certs, s.context);
    view.setKey(c.key);
    view.setOrder(c.order);
    SCOPED_TRACE(c.order);
    EXPECT_EQ(s.names(view), names);
    EXPECT_EQ(s.names(view, true), reversed);
  }
}

TEST_F(ViewOrder, TextTermsOrderAsTheProgramComparesTexts) {
  Station s;
  for (const char* name : {"б", "Б", "а", "Ё", "я", "Z", "ё", "Бa"}) s.addCert(1, name);
  std::vector<std::string> expected = {"б", "Б", "а", "Ё", "я", "Z", "ё", "Бa"};
  std::stable_sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
    return core::compareBlankPadded(std::string(a), std::string(b)) < 0;
  });
  views::View byDatabase(s.certs, s.context);
  byDatabase.setOrder("+CRT:name");
  views::View computed(s.certs, s.context);
  computed.setOrder("+CRT:name&''");  // an expression: compared row by row
  EXPECT_EQ(s.names(byDatabase), expected);
  EXPECT_EQ(s.names(computed), expected);
}

TEST_F(ViewOrder, FuzzyOrderPutsTheBestMatchFirstAndKeepsEqualScoresInOrder) {
  Station s;
  services::FuzzyClass matcher;
  matcher.Init();
  matcher.SetOption(services::FuzzyClass::NoCase, 1);
  core::Text<40> query("иванов");
  s.context.bind("FuzzyQuery12", core::describeField<core::Text<40>>("Q", 0), &query);
  s.addCert(1, "Кот 1");
  s.addCert(2, "ИВАНОВ");
  s.addCert(1, "Кот 2");
  s.addCert(1, "Иванова");
  s.addCert(2, "Лис");
  s.addCert(2, "ивонов");
  views::View view(s.certs, s.context);
  view.setOrder("200-FuzzyMatch(FuzzyQuery12,CRT:name&' '&CRT:note)");
  EXPECT_EQ(s.names(view), (std::vector<std::string>{"ИВАНОВ", "Иванова", "ивонов", "Кот 1", "Кот 2", "Лис"}))
      << "best first; equal scores in record order";
  EXPECT_EQ(s.names(view, true), (std::vector<std::string>{"Лис", "Кот 2", "Кот 1", "ивонов", "Иванова", "ИВАНОВ"}));
  view.setKey(&CRT_K1);
  EXPECT_EQ(s.names(view), (std::vector<std::string>{"Иванова", "Кот 1", "Кот 2", "ИВАНОВ", "ивонов", "Лис"}))
      << "the score orders the records of each key value";
  query = "";
  view.setKey(nullptr);
  EXPECT_EQ(s.names(view), (std::vector<std::string>{"Кот 1", "ИВАНОВ", "Кот 2", "Иванова", "Лис", "ивонов"}))
      << "the query is read at open; an empty one scores all alike";
  matcher.Kill();
}

}  // namespace
}  // namespace viewtest
