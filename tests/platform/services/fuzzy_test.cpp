#include "platform/services/fuzzy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace {

using services::FuzzyClass;
using services::FuzzyMatch;

// The matcher as the program sets it up: case ignored, not limited to whole words.
class FuzzyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    matcher.Init();
    matcher.SetOption(FuzzyClass::NoCase, 1);
    matcher.SetOption(FuzzyClass::WordOnly, 0);
  }
  void TearDown() override { matcher.Kill(); }

  int score(const char* query, const char* text) { return FuzzyMatch(std::string(query), std::string(text)); }

  FuzzyClass matcher;
};

// Certificate texts as the register joins them: number, day number, description,
// recipient, status, issuer.
const char* const kCertificates[] = {
    "1201 80010 КРС ООО Агрофирма Иванов и сыновья Выдано Ветврач Сидоров",
    "1202 80011 Свиньи ИП Ивонов Выдано Ветврач Сидоров",
    "1203 80012 Овцы ООО Петровское Выдано Ветврач Сидоров",
    "1204 80013 Лошади Иван Кузнецов Испорчено Ветврач Сидоров",
    "1205 80014 Куры ЗАО Птицефабрика Образец Ветврач Петров",
};

TEST_F(FuzzyTest, ExactBeatsOneTypoBeatsUnrelated) {
  const int exact = score("иванов", "ООО Иванов");
  const int typo = score("ивонов", "ООО Иванов");
  const int twoTypos = score("ивоноф", "ООО Иванов");
  const int unrelated = score("иванов", "ЗАО Птицефабрика Петров");
  EXPECT_EQ(exact, 100);
  EXPECT_EQ(typo, 83);
  EXPECT_EQ(twoTypos, 66);
  EXPECT_EQ(unrelated, 0);
  // Some words found: a part of the score.
  const int half = score("иванов сидоров", "ООО Иванов");
  EXPECT_GT(half, unrelated);
  EXPECT_LT(half, typo);
}

TEST_F(FuzzyTest, SortingByScorePutsTheSoughtCertificatesFirst) {
  for (const char* query : {"иванов", "ИВАНОВ", "ивонов"}) {
    std::vector<std::pair<int, int>> order;  // (200 - score, index), as the sort key
    for (int i = 0; i < int(std::size(kCertificates)); ++i) order.emplace_back(200 - score(query, kCertificates[i]), i);
    std::stable_sort(order.begin(), order.end());
    // The two Ivanov-like recipients first, the unrelated ones last.
    EXPECT_TRUE((order[0].second == 0 && order[1].second == 1) || (order[0].second == 1 && order[1].second == 0))
        << query;
    EXPECT_EQ(order[4].first, 200) << query;
  }
  EXPECT_GT(score("иванов", kCertificates[0]), score("иванов", kCertificates[1]));
  EXPECT_GT(score("ивонов", kCertificates[1]), score("ивонов", kCertificates[0]));
  EXPECT_EQ(score("1203", kCertificates[2]), 100);
}

// Many query words are looked for several at a time: each word still counts its own
// errors, wherever it stands in the query.
TEST_F(FuzzyTest, EveryWordOfALongQueryCountsItsOwnErrors) {
  const char* text = "ООО Агрофирма Иванов Выдано Ветврач Сидоров";
  EXPECT_EQ(score("иванов выдано ветврач сидоров агрофирма ооо", text), 100);
  // 35 letters: "щщщ" is not found, "ивонов" with one error counts 5 of its 6.
  for (const char* query : {"иванов выдано щщщ ветврач сидоров ивонов", "ивонов сидоров ветврач щщщ выдано иванов",
                            "щщщ иванов ивонов выдано ветврач сидоров"})
    EXPECT_EQ(score(query, text), 31 * 100 / 35) << query;
}

TEST_F(FuzzyTest, CaseIsIgnoredInCyrillicAndLatin) {
  EXPECT_EQ(score("ИВАНОВ", "иванов"), 100);
  EXPECT_EQ(score("иВаНоВ", "ИВАНОВ"), 100);
  EXPECT_EQ(score("agro", "AGROFIRM"), 100);
  EXPECT_EQ(score("ёлкин", "ЕЛКИН"), 100);  // Ё as Е
  EXPECT_EQ(score("щука", "ЩУКА Ъ"), 100);
  matcher.SetOption(FuzzyClass::NoCase, 0);
  EXPECT_EQ(score("иванов", "иванов"), 100);
  EXPECT_LT(score("иванов", "ИВАНОВ"), 100);
  EXPECT_LT(score("agro", "AGRO"), 100);
}

TEST_F(FuzzyTest, WordOnlyNeedsWholeWords) {
  EXPECT_EQ(score("иван", "Иванов Пётр"), 100);
  matcher.SetOption(FuzzyClass::WordOnly, 1);
  EXPECT_LT(score("иван", "Иванов Пётр"), 100);
  EXPECT_EQ(score("иван", "Пётр, Иван!"), 100);
  EXPECT_EQ(score("ивонов", "ООО Иванов"), 83);
  EXPECT_EQ(score("иванов", "Птицефабрика"), 0);
}

TEST_F(FuzzyTest, QueriesWithoutWordsAndLongWords) {
  EXPECT_EQ(score("", "Иванов"), 0);
  EXPECT_EQ(score(" ,.-«»", "Иванов"), 0);
  EXPECT_EQ(score("иванов", ""), 0);
  const std::string longWord(150, 'x');
  EXPECT_EQ(FuzzyMatch(longWord, "a " + longWord + " b"), 100);
  EXPECT_EQ(FuzzyMatch(longWord, std::string(150, 'y')), 0);
}

TEST_F(FuzzyTest, InitResetsOptionsAndKillStopsMatching) {
  matcher.Init();
  EXPECT_LT(score("иванов", "ИВАНОВ"), 100);  // case counts again
  matcher.Kill();
  EXPECT_EQ(score("иванов", "иванов"), 0);
  {
    FuzzyClass other;
    other.Init();
    EXPECT_EQ(score("иванов", "иванов"), 100);
  }
  EXPECT_EQ(score("иванов", "иванов"), 0);  // a destroyed matcher is no longer used
}

// A scorer shared by several threads, each with rooms of its own, scores every text
// as FuzzyMatch does, under every option; it keeps scoring by the options it was made
// with; one made without an active matcher scores 0.
TEST_F(FuzzyTest, AScorerSharedByThreadsScoresAsFuzzyMatch) {
  std::vector<std::string> texts;
  for (int i = 0; i < 3000; ++i)
    texts.push_back(std::string(kCertificates[i % 5]) + " " + std::to_string(i) + (i % 7 ? " ქართლი" : " Қазақ"));
  const auto scoredOnThreads = [&](const services::FuzzyScorer& scorer) {
    std::vector<int> scores(texts.size(), -1);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < 4; ++t)
      threads.emplace_back([&, t] {
        services::FuzzyRooms rooms;
        for (std::size_t i = t; i < texts.size(); i += 4) scores[i] = scorer.score(texts[i], rooms);
      });
    for (std::thread& t : threads) t.join();
    return scores;
  };
  const char* const queries[] = {"", "иванов", "ИВОНОВ сидоров 1203", "Қазақ", "ქართლი", "x"};
  for (const int noCase : {1, 0})
    for (const int wordOnly : {0, 1}) {
      matcher.SetOption(FuzzyClass::NoCase, noCase);
      matcher.SetOption(FuzzyClass::WordOnly, wordOnly);
      for (const char* q : queries) {
        const services::FuzzyScorer scorer(q);
        std::vector<int> expected;
        for (const std::string& t : texts) expected.push_back(FuzzyMatch(q, t));
        matcher.SetOption(FuzzyClass::NoCase, !noCase);  // made before: scores as then
        matcher.SetOption(FuzzyClass::WordOnly, !wordOnly);
        ASSERT_EQ(scoredOnThreads(scorer), expected) << q << " " << noCase << wordOnly;
        matcher.SetOption(FuzzyClass::NoCase, noCase);
        matcher.SetOption(FuzzyClass::WordOnly, wordOnly);
      }
    }
  matcher.Kill();
  const std::vector<int> scores = scoredOnThreads(services::FuzzyScorer("иванов"));
  EXPECT_EQ(std::count(scores.begin(), scores.end(), 0), long(scores.size()));
}

// Two registers sorting by different queries at once: their calls interleave one by
// one, batch by batch and across more queries than are kept prepared, and each still
// gets its own scores.
TEST_F(FuzzyTest, InterleavedQueriesKeepTheirOwnScores) {
  std::vector<std::string> queries;
  for (const char* q : {"иванов", "ивонов", "сидоров", "петровское", "куры", "1204", "агрофирма", "лошади кузнецов",
                        "испорчено", "птица", "образец петров"})
    queries.push_back(std::string(q));
  std::vector<std::string> texts;
  for (const char* t : kCertificates) texts.push_back(std::string(t));

  std::vector<std::vector<int>> expected(queries.size());
  for (std::size_t q = 0; q < queries.size(); ++q) {
    FuzzyClass fresh;
    fresh.SetOption(FuzzyClass::NoCase, 1);
    for (const std::string& t : texts) expected[q].push_back(fresh.Match(queries[q], t));
  }
  ASSERT_NE(expected[0], expected[1]);

  for (int pass = 0; pass < 3; ++pass)
    for (std::size_t t = 0; t < texts.size(); ++t)
      for (std::size_t q = 0; q < queries.size(); ++q)
        EXPECT_EQ(FuzzyMatch(queries[q], texts[t]), expected[q][t]) << q << " " << t;

  const auto worker = [&](std::size_t q, std::vector<int>& out) {
    for (int round = 0; round < 2000; ++round)
      out.push_back(FuzzyMatch(queries[q], texts[std::size_t(round) % texts.size()]));
  };
  std::vector<int> a, b;
  std::thread first(worker, 0, std::ref(a)), second(worker, 1, std::ref(b));
  first.join();
  second.join();
  for (int round = 0; round < 2000; ++round) {
    ASSERT_EQ(a[round], expected[0][std::size_t(round) % texts.size()]);
    ASSERT_EQ(b[round], expected[1][std::size_t(round) % texts.size()]);
  }
}

}  // namespace
