// Reading a view: the rows of the query, checked against the range and filter,
// either all at open or in batches as they are asked for.
#include <algorithm>

#include "platform/files/record_codec.h"
#include "platform/views/text_order.h"
#include "platform/views/view_plan.h"

namespace views {

namespace {

constexpr int kLargestBatch = 512;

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

}  // namespace

files::FileError View::sameConnection() {
  Plan& p = *plan_;
  if (!file_.isOpen()) return files::FileError::of(files::FileNotOpen);
  if (p.db != file_.connection().handle() || p.schema != file_.schema()) {
    // First use, or the file was closed and opened again since: new names, new
    // statements.
    for (files::Statement& s : p.statements) s.finalize();
    p.rowAt.finalize();
    p.db = file_.connection().handle();
    p.schema = file_.schema();
    p.query.table = '"' + p.schema + "\".records";
    if (p.textOrder) registerTextOrder(p.db);
  }
  return {};
}

files::FileError View::prepared(files::Statement*& out, bool forward, bool afterRow, bool limited) {
  Plan& p = *plan_;
  if (files::FileError e = sameConnection()) return e;
  out = &p.statements[(forward ? 4 : 0) + (afterRow ? 2 : 0) + (limited ? 1 : 0)];
  if (out->prepared()) return {};
  const int rc = out->prepare(p.db, p.query.select(forward, afterRow, limited));
  return rc == SQLITE_OK ? files::FileError{} : file_.connection().error(rc);
}

// Reads up to `limit` rows (all when 0) after `after` (from the start when none) in
// the direction, keeping those the range and filter let through; `read` counts the
// rows the query gave.
files::FileError View::scan(int direction, const RowKey* after, int limit, int& read) {
  Plan& p = *plan_;
  read = 0;
  if (p.matchesNothing) return {};
  const BuffersKept kept{&file_, join_ ? join_->file : nullptr};
  files::Statement* s = nullptr;
  if (files::FileError e = prepared(s, direction > 0, after != nullptr, limit > 0)) return e;
  files::StatementUse use(*s);
  if (p.rangeKeyField && !p.rangeValue.null) files::bindKey(*use, 1, p.rangeValue, *p.rangeKeyField);
  if (after) {
    for (std::size_t i = 0; i < after->values.size(); ++i) after->values[i].bind(*use, p.query.afterParameter(i));
    sqlite3_bind_int64(*use, p.query.afterParameter(after->values.size()), after->rowid);
  }
  if (limit > 0) sqlite3_bind_int(*use, p.query.limitParameter(), limit);
  int rc;
  while ((rc = sqlite3_step(*use)) == SQLITE_ROW) {
    ++read;
    accept(*use);
  }
  return rc == SQLITE_DONE ? files::FileError{} : file_.connection().error(rc);
}

void View::accept(sqlite3_stmt* stmt) {
  Plan& p = *plan_;
  const std::size_t n = p.count();
  const std::size_t size = p.projection->imageSize();
  const std::size_t orderColumns = p.query.order.size() - 1;
  if (p.keepsRowKeys()) {
    p.lastRead.rowid = sqlite3_column_int64(stmt, 0);
    p.lastRead.values.resize(orderColumns);
    for (std::size_t i = 0; i < orderColumns; ++i) p.lastRead.values[i] = ColumnValue::of(stmt, 2 + int(i));
  }
  p.images.resize((n + 1) * size);
  char* image = p.images.data() + n * size;
  files::readRecord(stmt, p.query.firstFieldColumn(), image, p.projection->imageLayout());
  if (p.checksRows()) {
    p.projection->toRecord(image, file_.buffer());
    if (!passes()) {
      p.images.resize(n * size);
      return;
    }
  }
  p.positions.push_back({sqlite3_column_int64(stmt, 0), sqlite3_column_int64(stmt, 1)});
  if (p.keepsRowKeys()) p.keys.push_back(p.lastRead);
  if (p.computed.empty()) return;
  // Rows of one key value are sorted among themselves; the key's own order stays.
  if (p.hasKey) {
    ColumnValue k = ColumnValue::of(stmt, 2);
    if (n == 0 || k.integer != p.lastGroup.integer || k.bytes != p.lastGroup.bytes) p.groupStarts.push_back(n);
    p.lastGroup = std::move(k);
  }
  for (expr::OrderTerm& t : p.computed) {
    const expr::Value v = t.expression.evaluate();
    p.termValues.push_back(v.isText() ? TermValue{true, 0, std::string(v.textView())} : TermValue{false, v.toNumber(), {}});
  }
}

bool View::passes() {
  Plan& p = *plan_;
  if (p.rangeCheckedField && !(files::keyValueOf(file_.buffer(), *p.rangeCheckedField) == p.rangeValue)) return false;
  if (p.joinFirst) joinRelated();
  return !p.filter || p.filter->isTrue();
}

void View::sortByComputedTerms() {
  Plan& p = *plan_;
  p.sequence.resize(p.count());
  for (std::uint32_t i = 0; i < p.sequence.size(); ++i) p.sequence[i] = i;
  if (p.computed.empty()) return;
  const std::size_t terms = p.computed.size();
  auto before = [&](std::uint32_t a, std::uint32_t b) {
    for (std::size_t t = 0; t < terms; ++t) {
      const int c = expr::compare(p.termValues[a * terms + t].value(), p.termValues[b * terms + t].value());
      if (c != 0) return p.computed[t].descending ? c > 0 : c < 0;
    }
    return false;
  };
  if (p.groupStarts.empty()) p.groupStarts.push_back(0);
  for (std::size_t g = 0; g < p.groupStarts.size(); ++g) {
    const std::size_t end = g + 1 < p.groupStarts.size() ? p.groupStarts[g + 1] : p.count();
    std::stable_sort(p.sequence.begin() + long(p.groupStarts[g]), p.sequence.begin() + long(end), before);
  }
}

files::FileError View::readAll() {
  int read = 0;
  if (files::FileError e = scan(+1, nullptr, 0, read)) return e;
  sortByComputedTerms();
  return {};
}

files::FileError View::step(int direction) {
  if (!plan_) return files::FileError::of(files::FileNotOpen);
  Plan& p = *plan_;
  if (!p.inMemory) return stepInBatches(direction);
  const long n = long(p.count());
  const long next = p.cursor < 0 ? (direction > 0 ? 0 : n - 1) : p.cursor + direction;
  if (next < 0 || next >= n) return files::FileError::of(files::RecordNotAvailable);
  p.cursor = next;
  deliver(p.sequence[std::size_t(next)]);
  return {};
}

files::FileError View::stepInBatches(int direction) {
  Plan& p = *plan_;
  const bool spent = p.cursor + 1 >= long(p.count());
  if (p.direction != direction || spent || p.changes != file_.connection().changeCount())
    if (files::FileError e = p.bySnapshot ? fillFromSnapshot(direction) : fill(direction)) return e;
  if (p.cursor + 1 >= long(p.count())) return files::FileError::of(files::RecordNotAvailable);
  ++p.cursor;
  deliver(std::size_t(p.cursor));
  if (p.bySnapshot)
    p.anchorAt = p.snapshotAt[std::size_t(p.cursor)];
  else
    p.anchor = p.keys[std::size_t(p.cursor)];
  return {};
}

files::FileError View::takeSnapshot() {
  Plan& p = *plan_;
  if (p.matchesNothing) return {};
  files::Statement s;
  if (const int rc = s.prepare(p.db, p.query.selectPositions()); rc != SQLITE_OK) return file_.connection().error(rc);
  files::StatementUse use(s);
  if (p.rangeKeyField && !p.rangeValue.null) files::bindKey(*use, 1, p.rangeValue, *p.rangeKeyField);
  int rc;
  while ((rc = sqlite3_step(*use)) == SQLITE_ROW) p.snapshot.push_back(sqlite3_column_int64(*use, 0));
  return rc == SQLITE_DONE ? files::FileError{} : file_.connection().error(rc);
}

// The next batch of the snapshot's rows in the direction after the row delivered last,
// each read by its position; rows deleted since are passed over.
files::FileError View::fillFromSnapshot(int direction) {
  Plan& p = *plan_;
  p.clearRows();
  p.cursor = -1;
  p.direction = direction;
  if (files::FileError e = sameConnection()) return e;
  if (!p.rowAt.prepared())
    if (const int rc = p.rowAt.prepare(p.db, p.query.selectAt()); rc != SQLITE_OK) return file_.connection().error(rc);
  const BuffersKept kept{&file_, join_ ? join_->file : nullptr};
  const long n = long(p.snapshot.size());
  long at = p.anchorAt < 0 ? (direction > 0 ? 0 : n - 1) : p.anchorAt + direction;
  for (; at >= 0 && at < n && long(p.count()) < p.batch; at += direction) {
    files::StatementUse use(p.rowAt);
    sqlite3_bind_int64(*use, 1, p.snapshot[std::size_t(at)]);
    const int rc = sqlite3_step(*use);
    if (rc == SQLITE_DONE) continue;
    if (rc != SQLITE_ROW) return file_.connection().error(rc);
    const std::size_t before = p.count();
    accept(*use);
    if (p.count() > before) p.snapshotAt.push_back(at);
  }
  p.batch = std::min(p.batch * 2, kLargestBatch);
  p.changes = file_.connection().changeCount();
  return {};
}

// A new batch in the direction after the row delivered last (from the start or the
// end when none was), read on past rows the range and filter leave out until one is
// taken or the view ends.
files::FileError View::fill(int direction) {
  Plan& p = *plan_;
  p.clearRows();
  p.cursor = -1;
  p.direction = direction;
  const RowKey* after = p.anchor ? &*p.anchor : nullptr;
  while (true) {
    int read = 0;
    const int limit = p.batch;
    p.batch = std::min(p.batch * 2, kLargestBatch);
    if (files::FileError e = scan(direction, after, limit, read)) return e;
    if (p.count() > 0 || read < limit) break;
    after = &p.lastRead;
  }
  p.changes = file_.connection().changeCount();
  return {};
}

}  // namespace views
