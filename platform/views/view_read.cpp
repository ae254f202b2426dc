// Reading a view: every row of the query at open, in one read transaction, checked
// against the range and filter and sorted by the computed terms; then delivered from
// memory.
#include <algorithm>
#include <numeric>

#include "platform/core/packed_rows.h"
#include "platform/files/record_codec.h"
#include "platform/views/term_values.h"
#include "platform/views/text_order.h"
#include "platform/views/view_plan.h"

namespace views {

namespace {

// Checking rows goes through the record buffers; this puts them (and the files'
// positions) back as they were, so that a read that delivers nothing leaves the
// record delivered last in the buffers.
class BuffersKept {
 public:
  explicit BuffersKept(std::initializer_list<files::RecordFile*> files) {
    for (files::RecordFile* f : files)
      if (f) {
        const char* bytes = static_cast<const char*>(f->buffer());
        kept_.push_back({f, std::vector<char>(bytes, bytes + f->layout().size), f->position()});
      }
  }
  ~BuffersKept() {
    for (const Kept& k : kept_) {
      std::copy(k.bytes.begin(), k.bytes.end(), static_cast<char*>(k.file->buffer()));
      k.file->setPosition(k.position);
    }
  }
  BuffersKept(const BuffersKept&) = delete;
  BuffersKept& operator=(const BuffersKept&) = delete;

 private:
  struct Kept {
    files::RecordFile* file;
    std::vector<char> bytes;
    files::RecordFile::Position position;
  };
  std::vector<Kept> kept_;
};

// Sorts rows (indexes into `values`, a row's term values one after another) by the
// terms; rows that compare equal keep their order.
void sortByTerms(std::vector<std::uint32_t>::iterator first, std::vector<std::uint32_t>::iterator last,
                 const std::vector<expr::OrderTerm>& terms, const std::vector<TermValue>& values) {
  const std::size_t n = terms.size();
  // One number per row (a score): compared as plain numbers, the rows sorted in place
  // (a copy of the numbers beside them would take as much again as the values).
  if (n == 1 && std::none_of(first, last, [&](std::uint32_t row) { return values[row].isText(); })) {
    const bool descending = terms.front().descending;
    std::stable_sort(first, last, [&values, descending](std::uint32_t a, std::uint32_t b) {
      const int c = expr::compareNumbers(values[a].number, values[b].number);
      return descending ? c > 0 : c < 0;
    });
    return;
  }
  std::stable_sort(first, last, [&](std::uint32_t a, std::uint32_t b) {
    for (std::size_t t = 0; t < n; ++t) {
      const int c = expr::compare(values[a * n + t].value(), values[b * n + t].value());
      if (c != 0) return terms[t].descending ? c > 0 : c < 0;
    }
    return false;
  });
}

// How many rows ahead of the one delivered a row is fetched toward the processor.
constexpr long kLookAhead = 16;

}  // namespace

files::FileError View::readAll() {
  Plan& p = *plan_;
  files::Connection& c = file_.connection();
  if (p.textOrder) registerTextOrder(c.handle());
  files::Transaction snapshot(c);
  if (files::FileError e = snapshot.start(false)) return e;
  // Every file read is locked for reading at once, before the long read: another
  // station's commit across these files then comes wholly before or after the read.
  for (const files::RecordFile* f : {&file_, join_ ? join_->file : nullptr})
    if (f && &f->connection() == &c && f->isOpen())
      if (files::FileError e = c.exec("SELECT count(*) FROM \"" + f->schema() + "\".sqlite_master", f->schema()))
        return e;
  if (files::FileError e = scan()) return e;
  p.changes = c.changeCount();
  lastRead_.changes = p.changes;
  if (files::FileError e = file_.dataVersion(lastRead_.version)) return e;
  if (files::FileError e = snapshot.commit()) return e;
  sortByComputedTerms();
  return {};
}

// Reads the query's rows, keeping those the range and filter let through, with their
// key groups and computed term values.
files::FileError View::scan() {
  Plan& p = *plan_;
  if (p.matchesNothing) return {};
  files::Connection& c = file_.connection();
  const BuffersKept kept{&file_, join_ ? join_->file : nullptr};
  files::Statement s;
  if (const int rc = s.prepare(c.handle(), p.query.select()); rc != SQLITE_OK) return c.error(rc, file_.schema());
  files::StatementUse use(s);
  if (p.rangeKeyField && !p.rangeValue.null) files::bindKey(*use, 1, p.rangeValue, *p.rangeKeyField);
  if (p.rangePrefixEnd) files::bindKey(*use, 2, {false, 0, *p.rangePrefixEnd}, *p.rangeKeyField);
  Projection& rows = *p.projection;
  // A read of the whole file sets room aside for every record at once: the room no row
  // takes is never touched and costs no memory, and growing never holds a copy of what
  // was read beside it.
  if (!p.rangeKeyField && !p.rangeCheckedField)
    if (std::int64_t records = 0; !file_.records(records)) {
      p.positions.reserve(std::size_t(records));
      rows.reserve(std::size_t(records));
      p.termValues.reserve(std::size_t(records) * p.computed.size());
    }
  TermValues terms(p.computed, p.termValues, rows.fields(), file_.layout(), file_.buffer(),
                   join_ ? join_->file->buffer() : nullptr);
  const bool fillBuffers = p.checksRows() || terms.readsBuffers();
  int rc;
  while ((rc = sqlite3_step(*use)) == SQLITE_ROW) {
    const std::size_t n = p.count();
    if (!accept(*use, n, fillBuffers)) continue;
    p.positions.push_back({sqlite3_column_int64(*use, 0), sqlite3_column_int64(*use, 1)});
    if (p.computed.empty()) continue;
    // Rows of one key value are sorted among themselves; the key's own order stays.
    if (p.hasKey) {
      ColumnValue k = ColumnValue::of(*use, 2);
      if (n == 0 || k.integer != p.lastGroup.integer || k.bytes != p.lastGroup.bytes) p.groupStarts.push_back(n);
      p.lastGroup = std::move(k);
    }
    terms.append(rows.image(n));
  }
  terms.finish();
  return rc == SQLITE_DONE ? files::FileError{} : c.error(rc, file_.schema());
}

// Takes a selected row's fields as row `at` (a row added when `at` is the count);
// true when the range and filter take it, otherwise an added row goes again. With
// `fillBuffers` the row is left in the record buffers.
bool View::accept(sqlite3_stmt* stmt, std::size_t at, bool fillBuffers) {
  Plan& p = *plan_;
  Projection& rows = *p.projection;
  const bool adding = at == rows.rows();
  if (adding)
    rows.add(stmt, p.query.firstFieldColumn());
  else
    rows.replace(at, stmt, p.query.firstFieldColumn());
  if (!fillBuffers) return true;
  rows.toRecord(at, file_.buffer());
  if (passes()) return true;
  if (adding) rows.dropLast();
  return false;
}

bool View::passes() {
  Plan& p = *plan_;
  if (p.rangeCheckedField && !(files::keyValueOf(file_.buffer(), *p.rangeCheckedField, p.rangeWidth) == p.rangeValue))
    return false;
  if (p.joinFirst) joinRelated();
  return !p.filter || p.filter->isTrue();
}

void View::sortByComputedTerms() {
  Plan& p = *plan_;
  p.sequence.resize(p.count());
  std::iota(p.sequence.begin(), p.sequence.end(), 0u);
  if (p.computed.empty()) return;
  if (p.groupStarts.empty()) p.groupStarts.push_back(0);
  for (std::size_t g = 0; g < p.groupStarts.size(); ++g) {
    const std::size_t end = g + 1 < p.groupStarts.size() ? p.groupStarts[g + 1] : p.count();
    sortByTerms(p.sequence.begin() + long(p.groupStarts[g]), p.sequence.begin() + long(end), p.computed, p.termValues);
  }
  p.termValues = std::vector<TermValue>();
}

bool View::unchangedSinceRead() {
  std::int64_t version = 0;
  return !file_.dataVersion(version) && version == lastRead_.version &&
         file_.connection().changeCount() == lastRead_.changes;
}

// Whether every field of the file that `text` reads is one the consumer holds.
bool View::holdsWhatItReads(std::string_view text) const {
  std::vector<bool> read(file_.layout().count, false), held(file_.layout().count, false);
  markFieldsRead(text, context_, {&file_.layout(), file_.buffer()}, read);
  for (const core::FieldDesc* f : fields_) want(held, file_.layout(), *f);
  for (std::size_t i = 0; i < read.size(); ++i)
    if (read[i] && !held[i]) return false;
  return true;
}

std::optional<std::vector<std::uint32_t>> View::orderHeldRows(const HeldRows& held) {
  const LastRead& last = lastRead_;
  if (!last.servesOthers || held.rowids.size() != last.rows || range_ || join_ || fields_.empty() || !file_.isOpen())
    return std::nullopt;
  const BufferRef primary{&file_.layout(), file_.buffer()};
  const bool heldEveryRecord = !last.key && blank(last.filter);
  // The same key and an order by fields alone order the rows as before; the rows
  // held passed no filter, or this one, when it reads the record alone.
  const bool narrowed = key_ == last.key && order_ == last.order && fieldTerms(order_, context_, primary) &&
                        (blank(last.filter) || (last.filter == filter_ && readsOnlyRecord(filter_, context_, primary)));
  if (!(narrowed || (heldEveryRecord && takesEveryRecord()))) return std::nullopt;
  if (!unchangedSinceRead()) return std::nullopt;
  std::optional<std::vector<std::uint32_t>> rows = narrowed ? filterHeldRows(held) : sortHeldRows(held);
  if (rows) {
    lastRead_.key = key_;
    lastRead_.order = order_;
    lastRead_.filter = filter_;
    lastRead_.rows = rows->size();
  }
  return rows;
}

std::optional<std::vector<std::uint32_t>> View::sortHeldRows(const HeldRows& held) {
  expr::Order order = expr::compileOrder(order_, context_);
  // Plain field terms are ordered by the database's text order: read.
  if (!order.ok() || (!order.terms.empty() && fieldTerms(order_, context_, {&file_.layout(), file_.buffer()})) ||
      !holdsWhatItReads(order_))
    return std::nullopt;
  // In record order first, as the database reads them; the terms keep it among equals.
  const std::span<const std::int64_t> rowids = held.rowids;
  std::vector<std::uint32_t> sequence(rowids.size());
  std::iota(sequence.begin(), sequence.end(), 0u);
  std::sort(sequence.begin(), sequence.end(), [&](std::uint32_t a, std::uint32_t b) { return rowids[a] < rowids[b]; });
  if (order.terms.empty()) return sequence;
  std::vector<TermValue> values;
  values.reserve(rowids.size() * order.terms.size());
  {
    const BuffersKept kept{&file_};
    TermValues terms(order.terms, values, held.fields, file_.layout(), file_.buffer(), nullptr);
    for (std::size_t row = 0; row < rowids.size(); ++row) {
      const char* image = held.image(row);
      if (terms.readsBuffers()) core::PackedRows::toRecord(image, held.fields, file_.buffer());
      terms.append(image);
    }
    terms.finish();
  }
  sortByTerms(sequence.begin(), sequence.end(), order.terms, values);
  return sequence;
}

// The rows held, in their order, that the filter lets through; rows held under the
// same filter (reading the record alone) all pass.
std::optional<std::vector<std::uint32_t>> View::filterHeldRows(const HeldRows& held) {
  const std::size_t count = held.rowids.size();
  std::vector<std::uint32_t> kept;
  if (blank(filter_) || filter_ == lastRead_.filter) {
    kept.resize(count);
    std::iota(kept.begin(), kept.end(), 0u);
    return kept;
  }
  expr::Expression filter = expr::Expression::compile(filter_, context_);
  if (!filter.ok() || !holdsWhatItReads(filter_)) return std::nullopt;
  const BuffersKept buffers{&file_};
  for (std::uint32_t row = 0; row < count; ++row) {
    core::PackedRows::toRecord(held.image(row), held.fields, file_.buffer());
    if (filter.isTrue()) kept.push_back(row);
  }
  return kept;
}

// A row read at open, read again by its position because the view's own connection
// wrote since; `kept` is false when it is gone or the range or filter leave it out now.
files::FileError View::readAgain(std::size_t row, bool& kept) {
  Plan& p = *plan_;
  files::Connection& c = file_.connection();
  kept = false;
  if (!p.rowAt.prepared())
    if (const int rc = p.rowAt.prepare(c.handle(), p.query.selectAt()); rc != SQLITE_OK)
      return c.error(rc, file_.schema());
  const BuffersKept buffers{&file_, join_ ? join_->file : nullptr};
  files::StatementUse use(p.rowAt);
  sqlite3_bind_int64(*use, 1, p.positions[row].rowid);
  const int rc = sqlite3_step(*use);
  if (rc == SQLITE_DONE) return {};
  if (rc != SQLITE_ROW) return c.error(rc, file_.schema());
  kept = accept(*use, row, p.checksRows());
  p.positions[row] = {sqlite3_column_int64(*use, 0), sqlite3_column_int64(*use, 1)};
  return {};
}

std::size_t View::rows() const { return plan_ ? plan_->count() : 0; }

files::FileError View::step(int direction) {
  if (!plan_) return files::FileError::of(files::FileNotOpen);
  Plan& p = *plan_;
  const long n = long(p.count());
  for (long next = p.cursor < 0 ? (direction > 0 ? 0 : n - 1) : p.cursor + direction; next >= 0 && next < n;
       next += direction) {
    const std::size_t row = p.sequence[std::size_t(next)];
    bool kept = true;
    if (p.changes != file_.connection().changeCount())
      if (files::FileError e = readAgain(row, kept)) return e;
    if (!kept) continue;
    p.cursor = next;
    // Sorted rows lie scattered over memory: the one a few steps on is fetched toward
    // the processor while this one is delivered.
    if (const long ahead = next + kLookAhead * direction; ahead >= 0 && ahead < n)
      p.projection->prefetch(p.sequence[std::size_t(ahead)]);
    deliver(row);
    return {};
  }
  return files::FileError::of(files::RecordNotAvailable);
}

}  // namespace views
