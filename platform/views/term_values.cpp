#include "platform/views/term_values.h"

#include <QThreadPool>
#include <algorithm>
#include <latch>

#include "platform/core/packed_rows.h"

namespace views {

namespace {

// Rows scored by one task: enough that handing it over costs little beside the work,
// few enough that the last one ends soon after the read.
constexpr std::size_t kChunkRows = 1024;
// Chunks handed over and not yet scored, per thread of the pool: the read waits rather
// than run far ahead, since every chunk waiting holds its rows' images and subject.
constexpr int kWaitingPerThread = 4;

}  // namespace

struct TermValues::Chunk {
  std::size_t term = 0;
  std::vector<const char*> images;
  std::size_t first = 0;  // where its first score goes in the values; a row's others follow by the terms
  std::optional<expr::ScoreSubject> subject;
  std::vector<int> scores;
  std::latch done{1};
};

TermValues::TermValues(std::vector<expr::OrderTerm>& terms, std::vector<TermValue>& values,
                       std::span<const core::FieldDesc* const> fields, const core::RecordLayout& layout,
                       const void* record, const void* joined)
    : terms_(terms), values_(values), fields_(fields), splits_(terms.size()) {
  for (std::size_t t = 0; t < terms.size(); ++t) {
    std::optional<expr::Expression::SplitScore> split =
        terms[t].expression.splitScore(record, layout.size, {record, joined});
    if (split)
      splits_[t].emplace(Split{services::FuzzyScorer(split->query), std::move(split->subject), nullptr});
    else
      readsBuffers_ = true;
  }
}

TermValues::~TermValues() { waitForChunks(); }

void TermValues::waitForChunks() {
  for (const std::unique_ptr<Chunk>& c : sent_) c->done.wait();
}

void TermValues::append(const char* image) {
  for (std::size_t t = 0; t < terms_.size(); ++t) {
    if (!splits_[t]) {
      const expr::Value v = terms_[t].expression.evaluate();
      values_.push_back(v.isText() ? TermValue::ofText(v.textView()) : TermValue{v.toNumber(), nullptr});
      continue;
    }
    std::unique_ptr<Chunk>& c = splits_[t]->filling;
    if (!c) {
      c = std::make_unique<Chunk>();
      c->term = t;
      c->images.reserve(kChunkRows);
    }
    if (c->images.empty()) c->first = values_.size();
    c->images.push_back(image);
    values_.push_back(TermValue{});  // the score comes with its chunk
    if (c->images.size() == kChunkRows) send(t);
  }
}

void TermValues::send(std::size_t term) {
  QThreadPool& pool = *QThreadPool::globalInstance();
  const std::size_t mostWaiting = std::size_t(std::max(1, pool.maxThreadCount()) * kWaitingPerThread);
  for (; sent_.size() - scored_ >= mostWaiting; ++scored_) sent_[scored_]->done.wait();
  Split& split = *splits_[term];
  std::unique_ptr<Chunk> c = std::move(split.filling);
  c->subject.emplace(split.subject);
  Chunk* chunk = c.get();
  sent_.push_back(std::move(c));
  pool.start([this, chunk] {
    score(*chunk);
    chunk->done.count_down();
  });
}

// On a pool thread: each row's fields into the chunk's image, its subject, its score.
void TermValues::score(Chunk& c) const {
  c.scores.resize(c.images.size());
  const services::FuzzyScorer& scorer = splits_[c.term]->scorer;
  services::FuzzyRooms rooms;
  expr::NumberChars number;
  for (std::size_t i = 0; i < c.images.size(); ++i) {
    core::PackedRows::toRecord(c.images[i], fields_, c.subject->record());
    c.scores[i] = scorer.score(c.subject->evaluate(number), rooms);
  }
  // Only the scores are kept until the read has finished.
  c.images = {};
  c.subject.reset();
}

void TermValues::finish() {
  for (std::size_t t = 0; t < terms_.size(); ++t)
    if (splits_[t] && splits_[t]->filling) send(t);
  waitForChunks();
  for (const std::unique_ptr<Chunk>& c : sent_) {
    const expr::Expression& e = terms_[c->term].expression;
    for (std::size_t i = 0; i < c->scores.size(); ++i)
      values_[c->first + i * terms_.size()].number = e.scoreValue(c->scores[i]);
  }
  sent_.clear();
  scored_ = 0;
}

}  // namespace views
