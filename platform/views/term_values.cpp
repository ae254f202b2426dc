#include "platform/views/term_values.h"

#include <span>
#include <string_view>

#include "platform/services/fuzzy.h"

namespace views {

namespace {

// Rows scored at once: enough to keep every processor busy, few enough that the
// subjects held meanwhile take little memory.
constexpr std::size_t kChunkRows = 4096;

}  // namespace

TermValues::TermValues(std::vector<expr::OrderTerm>& terms, std::vector<TermValue>& values)
    : terms_(terms), values_(values), waiting_(terms.size()) {}

void TermValues::append() {
  for (std::size_t t = 0; t < terms_.size(); ++t) {
    expr::OrderTerm& term = terms_[t];
    if (!term.expression.isScore()) {
      const expr::Value v = term.expression.evaluate();
      values_.push_back(v.isText() ? TermValue{true, 0, std::string(v.textView())} : TermValue{false, v.toNumber(), {}});
      continue;
    }
    expr::NumberChars queryRoom, subjectRoom;
    const auto [query, subject] = term.expression.scoreTexts(queryRoom, subjectRoom);
    Waiting& w = waiting_[t];
    if (!w.slots.empty() && query != w.query) score(term, w);
    if (w.slots.empty()) w.query = query;
    w.slots.push_back(values_.size());
    w.subjects.append(subject);
    w.subjectEnds.push_back(w.subjects.size());
    values_.push_back(TermValue{false, 0, {}});  // the score comes with its chunk
    if (w.slots.size() == kChunkRows) score(term, w);
  }
}

void TermValues::finish() {
  for (std::size_t t = 0; t < terms_.size(); ++t)
    if (!waiting_[t].slots.empty()) score(terms_[t], waiting_[t]);
}

void TermValues::score(const expr::OrderTerm& term, Waiting& w) {
  std::vector<std::string_view> subjects(w.slots.size());
  std::size_t from = 0;
  for (std::size_t i = 0; i < subjects.size(); ++i) {
    subjects[i] = std::string_view(w.subjects).substr(from, w.subjectEnds[i] - from);
    from = w.subjectEnds[i];
  }
  std::vector<int> scores(subjects.size());
  services::FuzzyMatchEach(w.query, subjects, scores);
  for (std::size_t i = 0; i < scores.size(); ++i) values_[w.slots[i]].number = term.expression.scoreValue(scores[i]);
  w.slots.clear();
  w.subjects.clear();
  w.subjectEnds.clear();
}

}  // namespace views
