#pragma once
// The values of a view's computed sort terms, record after record. A term that is a
// fuzzy score is not scored as each record is read: its subjects are kept for a chunk
// of rows and scored together on several processor threads; its slots hold the score
// once the chunk is full, or at finish().

#include <cstddef>
#include <string>
#include <vector>

#include "platform/views/view_plan.h"

namespace views {

class TermValues {
 public:
  // Appends to `values`, a row's term values one after another.
  TermValues(std::vector<expr::OrderTerm>& terms, std::vector<TermValue>& values);
  TermValues(const TermValues&) = delete;
  TermValues& operator=(const TermValues&) = delete;

  // Appends the values for the record in the buffers.
  void append();
  // Scores the rows still waiting; the values are complete after it.
  void finish();

 private:
  // The rows of one score term waiting to be scored: their slots in `values` and
  // their subjects one after another in `subjects`, all under one query.
  struct Waiting {
    std::string query;
    std::vector<std::size_t> slots;
    std::string subjects;
    std::vector<std::size_t> subjectEnds;
  };
  void score(const expr::OrderTerm& term, Waiting& waiting);

  std::vector<expr::OrderTerm>& terms_;
  std::vector<TermValue>& values_;
  std::vector<Waiting> waiting_;  // per term; unused for terms not scores
};

}  // namespace views
