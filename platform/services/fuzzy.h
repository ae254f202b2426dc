#pragma once
// The fuzzy text matcher: how well a text matches a search query, as a score from 0 to
// 100, for ordering a list by relevance. The process has one active matcher, which the
// function FuzzyMatch uses (the expression function "FuzzyMatch" of sort orders).
//
// The score: the query is split into words (runs of letters and digits). Each word is
// looked for in the text allowing for typing errors (letters left out, added or
// changed), at most one error per three letters of the word; a word found with d errors
// counts its length less d, a word not found counts nothing. The score is the share of
// the query's letters so counted; 100 means every word occurs exactly. A query word
// longer than 64 letters counts as several words of at most 64. So "иванов"
// scores 100 against "Иванов И.И.", the misspelt "ивонов" 83, and "петров" 0.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace services {

// Room kept between scorings: the text's symbols and each query word's errors. Each
// thread that scores has its own.
struct FuzzyRooms {
  std::string symbols;
  std::vector<int> errors;
};

class FuzzyClass {
 public:
  enum Option : int {
    NoCase = 1,    // letters match regardless of case (Ё as Е); letters outside
                   // Windows-1251 all match one another
    WordOnly = 2,  // a query word must match a whole word of the text; otherwise it
                   // may match inside a longer word
  };

  FuzzyClass();
  ~FuzzyClass();
  FuzzyClass(const FuzzyClass&) = delete;
  FuzzyClass& operator=(const FuzzyClass&) = delete;

  // Makes this the matcher FuzzyMatch uses and resets the options (both off).
  void Init();
  // Sets an option to on (value not 0) or off; other option numbers are ignored.
  void SetOption(int option, int value);
  // Stops being the matcher FuzzyMatch uses and forgets its prepared queries.
  void Kill();

  // The score of `text` against `query` (both UTF-8) with this matcher's
  // options.
  int Match(std::string_view query, std::string_view text);

  struct Prepared;  // a query split into words, ready to be matched

 private:
  friend int FuzzyMatch(std::string_view query, std::string_view text);
  friend class FuzzyScorer;
  int matchLocked(std::string_view query, std::string_view utf8);
  const std::shared_ptr<const Prepared>& preparedLocked(std::string_view query);

  bool noCase_ = false;
  bool wordOnly_ = false;
  // Queries prepared lately, the latest first: several lists sorting by different
  // queries at once take turns without preparing their query again.
  std::vector<std::shared_ptr<const Prepared>> recent_;
  FuzzyRooms rooms_;  // of Match and FuzzyMatch, under the lock
};

// The score of `text` against `query` by the active matcher; 0 when none is active.
// Safe to call from any thread and from interleaved searches.
int FuzzyMatch(std::string_view query, std::string_view text);

// One query of the active matcher, prepared with its options, for scoring many texts
// on several threads at once: it is only read once made, so each thread scores with
// rooms of its own. A text scores what FuzzyMatch gave it when the scorer was made;
// every text scores 0 when no matcher was active.
class FuzzyScorer {
 public:
  explicit FuzzyScorer(std::string_view query);
  int score(std::string_view text, FuzzyRooms& rooms) const;

 private:
  std::shared_ptr<const FuzzyClass::Prepared> query_;
  bool wordOnly_ = false;
};

}  // namespace services
