#pragma once
// The values of a view's computed sort terms, row after row.
//
// A fuzzy score whose subject reads only fields of the row (expression.h, splitScore)
// is worked out on the shared thread pool: the rows' packed images go in chunks to
// other threads, each of which fills a record image of its own, works the subject out
// and scores it, while this thread reads on. Every other term is evaluated here from
// the record buffers, which must then hold the row (readsBuffers()). The values are
// complete after finish().
//
// The other threads read only the images, their own copy of the subject and the
// prepared query, and write only their own chunk; the values are written here.

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/field.h"
#include "platform/services/fuzzy.h"
#include "platform/views/view_plan.h"

namespace views {

class TermValues {
 public:
  // Appends to `values`, a row's term values one after another. Rows come as packed
  // images (core::PackedRows) of `fields`; `record` is the view's record buffer,
  // `joined` the joined file's (or null).
  TermValues(std::vector<expr::OrderTerm>& terms, std::vector<TermValue>& values,
             std::span<const core::FieldDesc* const> fields, const core::RecordLayout& layout, const void* record,
             const void* joined);
  // Waits for the chunks still being scored.
  ~TermValues();
  TermValues(const TermValues&) = delete;
  TermValues& operator=(const TermValues&) = delete;

  // Whether a term is evaluated from the record buffers.
  bool readsBuffers() const { return readsBuffers_; }
  // Appends the values for a row: its image, and the record buffers holding it when
  // readsBuffers(). The image stays where it is until finish().
  void append(const char* image);
  // Scores the rows still waiting; the values are complete after it.
  void finish();

 private:
  struct Chunk;
  // A score worked out on other threads: its query, prepared, and its subject, copied
  // for each chunk.
  struct Split {
    services::FuzzyScorer scorer;
    expr::ScoreSubject subject;
    std::unique_ptr<Chunk> filling;
  };
  void send(std::size_t term);
  void score(Chunk& chunk) const;
  void waitForChunks();

  std::vector<expr::OrderTerm>& terms_;
  std::vector<TermValue>& values_;
  std::span<const core::FieldDesc* const> fields_;
  std::vector<std::optional<Split>> splits_;  // per term; none for a term evaluated here
  bool readsBuffers_ = false;
  std::vector<std::unique_ptr<Chunk>> sent_;
  std::size_t scored_ = 0;  // the chunks sent first that are known to be scored
};

}  // namespace views
