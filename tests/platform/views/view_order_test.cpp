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

// Five thousand certificates, more than one chunk of rows scored together on several
// threads: the fuzzy order is the order of the scores worked out one by one here,
// equal scores in record order, for every query and matcher option, and the same as
// an order whose term is no bare score and is evaluated row by row.
TEST_F(ViewOrder, FuzzyOrderScoredInChunksIsTheOrderOfTheScoresOneByOne) {
  Station s;
  const char* const words[] = {"Иванов", "ивонов", "ПЕТРОВ", "Калининский", "овцы",  "Овцы",  "КРС", "Ivanov",
                               "ivanoff", "Қазақ",  "ქართლი", "Ёлкин",       "елкин", "1203", "",    "а-б"};
  const char* const notes[] = {"Выдано", "образец", "", "Испорчено"};
  std::vector<std::string> subjects;
  files::Transaction adding(s.connection);
  ASSERT_FALSE(adding.start());
  for (int i = 0; i < 5000; ++i) {
    const std::string big = std::string(words[i % 16]) + " " + words[(i / 16 + i * 7) % 16] + " " + words[i / 256 % 16];
    const std::string note = notes[i / 3 % 4];
    subjects.push_back(big + " " + note);
    s.addCert(i % 9, "r" + std::to_string(i), 0, note, big);
  }
  ASSERT_FALSE(adding.commit());
  services::FuzzyClass matcher;
  matcher.Init();
  core::Text<40> query;
  s.context.bind("FuzzyQuery12", core::describeField<core::Text<40>>("Q", 0), &query);
  const char* const queries[] = {"",       "   ",          "иванов",   "ИВАНОВ", "Калининский овцы", "ивонов петров кот",
                                 "Қазақ", "ქართლი 1203", "IvAnOv", "ёлкин",  "- , ."};
  for (const int noCase : {1, 0})
    for (const int wordOnly : {0, 1}) {
      matcher.SetOption(services::FuzzyClass::NoCase, noCase);
      matcher.SetOption(services::FuzzyClass::WordOnly, wordOnly);
      for (const char* q : queries) {
        query = q;
        SCOPED_TRACE(std::string(q) + " NoCase " + std::to_string(noCase) + " WordOnly " + std::to_string(wordOnly));
        std::vector<int> rows(subjects.size());
        std::iota(rows.begin(), rows.end(), 0);
        std::vector<int> scores;
        for (const std::string& subject : subjects) scores.push_back(services::FuzzyMatch(q, subject));
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return scores[a] > scores[b]; });
        std::vector<std::string> expected;
        for (const int r : rows) expected.push_back("r" + std::to_string(r));
        views::View scored(s.certs, s.context);
        scored.setOrder("200-FuzzyMatch(FuzzyQuery12,CRT:big&' '&CRT:note)");
        EXPECT_EQ(s.names(scored), expected);
        views::View evaluated(s.certs, s.context);
        evaluated.setOrder("(200-FuzzyMatch(FuzzyQuery12,CRT:big&' '&CRT:note))*1");
        EXPECT_EQ(s.names(evaluated), expected);
      }
    }
  matcher.Kill();
}

}  // namespace
}  // namespace viewtest
