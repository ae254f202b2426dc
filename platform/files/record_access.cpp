// Reading and writing records of a file instance.
#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/files/fault_injection.h"
#include "platform/files/record_file.h"

namespace files {

namespace {
constexpr int kLargestBatch = 256;
// A write failure that a test injects, as the engine reports a failed write.
FileError injectedWriteFailure() { return FileError::engine(SQLITE_IOERR_WRITE, "injected write failure"); }
}  // namespace

FileError RecordFile::prepared(Statement& s, const std::string& sql) {
  if (!open_) return FileError::of(FileNotOpen);
  const int rc = s.prepare(connection_.handle(), sql);
  return rc == SQLITE_OK ? FileError{} : engineError(rc);
}

FileError RecordFile::statement(StatementId id, Statement*& out) {
  if (!open_) return FileError::of(FileNotOpen);
  out = &statements_[id];
  if (out->prepared()) return {};
  switch (id) {
    case Insert: return prepared(*out, sql_.insert());
    case Update: return prepared(*out, sql_.update());
    case Erase: return prepared(*out, sql_.erase());
    case ById: return prepared(*out, sql_.selectById());
    case VersionOf: return prepared(*out, sql_.versionOf());
    case Count: return prepared(*out, sql_.count(countKept_));
    case DataVersion: return prepared(*out, sql_.dataVersion());
    case SelectAll: return prepared(*out, sql_.selectAll());
    case SetKeys: return prepared(*out, sql_.setKeys());
    case FileStatements: break;
  }
  return FileError::of(FileNotOpen);
}

FileError RecordFile::keyStatement(std::size_t key, KeyStatementId id, Statement*& out) {
  if (!open_) return FileError::of(FileNotOpen);
  out = &statements_[FileStatements + key * KeyStatements + id];
  if (out->prepared()) return {};
  switch (id) {
    case FirstForward: return prepared(*out, sql_.readInKeyOrder(key, true, false));
    case AfterForward: return prepared(*out, sql_.readInKeyOrder(key, true, true));
    case FirstBackward: return prepared(*out, sql_.readInKeyOrder(key, false, false));
    case BeforeBackward: return prepared(*out, sql_.readInKeyOrder(key, false, true));
    case ByKey: return prepared(*out, sql_.selectByKey(key));
    case WithKey: return prepared(*out, sql_.positionsWithKey(key));
    case WithKeyPrefix: return prepared(*out, sql_.positionsWithKeyPrefix(key));
    case LastKey: return prepared(*out, sql_.lastKeyValue(key));
    case KeyStatements: break;
  }
  return FileError::of(FileNotOpen);
}

void RecordFile::bindKeys(sqlite3_stmt* stmt, int first, const void* record) const {
  for (std::size_t k = 0; k < keyCount(); ++k)
    bindKey(stmt, first + int(k), keyValueOf(record, keyField(k)), keyField(k));
}

FileError RecordFile::add() {
  Statement* s = nullptr;
  if (FileError e = statement(Insert, s)) return e;
  if (FaultInjection::instance().writeFails()) return injectedWriteFailure();
  StatementUse use(*s);
  bindRecord(*use, 1, buffer_, layout_);
  bindKeys(*use, int(layout_.count) + 1, buffer_);
  if (const int rc = sqlite3_step(*use); rc != SQLITE_DONE) return engineError(rc);
  position_ = {sqlite3_last_insert_rowid(connection_.handle()), 0};
  connection_.noteWrite(schema_);
  return {};
}

// After a change or delete that met no row: the record is gone, or was changed.
FileError RecordFile::missingOrChanged() {
  Statement* s = nullptr;
  if (FileError e = statement(VersionOf, s)) return e;
  StatementUse use(*s);
  sqlite3_bind_int64(*use, 1, position_.rowid);
  const int rc = sqlite3_step(*use);
  if (rc == SQLITE_ROW) return FileError::of(RecordChanged);
  return rc == SQLITE_DONE ? FileError::of(RecordNotAvailable) : engineError(rc);
}

// Writes the record last read with the statement `id`, its parameters bound by `bind`.
// A write that meets no row finds the record gone, or changed by another station.
FileError RecordFile::writeLastRead(StatementId id, const std::function<void(sqlite3_stmt*)>& bind) {
  Statement* s = nullptr;
  if (FileError e = statement(id, s)) return e;
  if (position_.rowid == 0) return FileError::of(RecordNotAvailable);
  if (FaultInjection::instance().writeFails()) return injectedWriteFailure();
  {
    StatementUse use(*s);
    bind(*use);
    if (const int rc = sqlite3_step(*use); rc != SQLITE_DONE) return engineError(rc);
  }
  if (sqlite3_changes(connection_.handle()) == 0) return missingOrChanged();
  connection_.noteWrite(schema_);
  return {};
}

FileError RecordFile::put() {
  FileError e = writeLastRead(Update, [&](sqlite3_stmt* stmt) {
    const int last = int(layout_.count + keyCount());
    bindRecord(stmt, 1, buffer_, layout_);
    bindKeys(stmt, int(layout_.count) + 1, buffer_);
    sqlite3_bind_int64(stmt, last + 1, position_.rowid);
    sqlite3_bind_int64(stmt, last + 2, position_.version);
  });
  if (!e) ++position_.version;
  return e;
}

FileError RecordFile::erase() {
  return writeLastRead(Erase, [&](sqlite3_stmt* stmt) {
    sqlite3_bind_int64(stmt, 1, position_.rowid);
    sqlite3_bind_int64(stmt, 2, position_.version);
  });
}

FileError RecordFile::loadRow(sqlite3_stmt* stmt) {
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_DONE) return FileError::of(RecordNotFound);
  if (rc != SQLITE_ROW) return engineError(rc);
  readRecord(stmt, RecordSql::kFirstField, buffer_, layout_);
  position_ = {sqlite3_column_int64(stmt, 0), sqlite3_column_int64(stmt, 1)};
  return {};
}

FileError RecordFile::getAt(std::int64_t rowid) {
  Statement* s = nullptr;
  if (FileError e = statement(ById, s)) return e;
  StatementUse use(*s);
  sqlite3_bind_int64(*use, 1, rowid);
  FileError e = loadRow(*use);
  return e.code == RecordNotFound ? FileError::of(RecordNotAvailable) : e;
}

FileError RecordFile::reget(bool sameVersion) {
  const Position before = position_;
  if (FileError e = getAt(before.rowid)) return e;
  return sameVersion && position_.version != before.version ? FileError::of(RecordChanged) : FileError{};
}

FileError RecordFile::fetch(std::size_t key) {
  const KeyValue value = keyValueOf(buffer_, keyField(key));
  if (value.null) return FileError::of(RecordNotFound);
  Statement* s = nullptr;
  if (FileError e = keyStatement(key, ByKey, s)) return e;
  StatementUse use(*s);
  bindKey(*use, 1, value, keyField(key));
  return loadRow(*use);
}

FileError RecordFile::addNumbered(std::size_t key) {
  Transaction t(connection_);
  if (FileError e = t.start()) return e;
  Statement* s = nullptr;
  if (FileError e = keyStatement(key, LastKey, s)) return e;
  std::int64_t last = 0;
  {
    StatementUse use(*s);
    const int rc = sqlite3_step(*use);
    if (rc == SQLITE_ROW)
      last = sqlite3_column_int64(*use, 0);
    else if (rc != SQLITE_DONE)
      return engineError(rc);
  }
  const core::FieldDesc& f = keyField(key);
  const std::int64_t unit = f.type == core::FieldType::kDecimal ? core::pow10(f.places) : 1;
  core::setScaled(buffer_, f, (std::max<std::int64_t>(last / unit, 0) + 1) * unit);
  if (FileError e = add()) return e;
  return t.commit();
}

FileError RecordFile::positionsWithKey(std::size_t key, const KeyValue& value, std::vector<Position>& out) {
  return positionsOf(key, WithKey, value, out);
}

FileError RecordFile::positionsWithKeyPrefix(std::size_t key, const KeyValue& prefix, std::vector<Position>& out) {
  return positionsOf(key, WithKeyPrefix, prefix, out);
}

FileError RecordFile::positionsOf(std::size_t key, KeyStatementId id, const KeyValue& value,
                                  std::vector<Position>& out) {
  out.clear();
  if (value.null) return {};
  Statement* s = nullptr;
  if (FileError e = keyStatement(key, id, s)) return e;
  StatementUse use(*s);
  bindKey(*use, 1, value, keyField(key));
  if (id == WithKeyPrefix) bindKey(*use, 2, {false, 0, keyPrefixEnd(value.bytes)}, keyField(key));
  int rc;
  while ((rc = sqlite3_step(*use)) == SQLITE_ROW)
    out.push_back({sqlite3_column_int64(*use, 0), sqlite3_column_int64(*use, 1)});
  return rc == SQLITE_DONE ? FileError{} : engineError(rc);
}

FileError RecordFile::dataVersion(std::int64_t& version) {
  Statement* s = nullptr;
  if (FileError e = statement(DataVersion, s)) return e;
  StatementUse use(*s);
  if (const int rc = sqlite3_step(*use); rc != SQLITE_ROW) return engineError(rc);
  version = sqlite3_column_int64(*use, 0);
  return {};
}

FileError RecordFile::records(std::int64_t& count) {
  // The version and the count are read in one transaction, so the count belongs to it.
  Transaction read(connection_);
  if (FileError e = read.start(false)) return e;
  std::int64_t version = 0;
  if (FileError e = dataVersion(version)) return e;
  const std::int64_t changes = connection_.changeCount();
  if (counted_.count >= 0 && counted_.version == version && counted_.changes == changes) {
    count = counted_.count;
    return read.commit();
  }
  Statement* s = nullptr;
  if (FileError e = statement(Count, s)) return e;
  {
    StatementUse use(*s);
    if (const int rc = sqlite3_step(*use); rc != SQLITE_ROW) return engineError(rc);
    count = sqlite3_column_int64(*use, 0);
  }
  counted_ = {count, version, changes};
  return read.commit();
}

void RecordFile::set(std::size_t key, bool fromBuffer) {
  cursor_ = Cursor{};
  cursor_.key = key;
  if (fromBuffer) cursor_.value = keyValueOf(buffer_, keyField(key));
  cursor_.from = fromBuffer && !cursor_.value.null ? Cursor::From::Value : Cursor::From::Start;
  cursor_.batch = quickScan_ ? kLargestBatch : 1;
}

FileError RecordFile::step(int direction) {
  Cursor& c = cursor_;
  if (c.key == kNoKey) return FileError::of(RecordNotAvailable);
  if (c.direction != direction || c.taken >= c.rows.size() || c.changes != connection_.changeCount())
    if (FileError e = fill(direction)) return e;
  if (c.taken >= c.rows.size()) return FileError::of(RecordNotAvailable);
  const BatchRow& row = c.rows[c.taken];
  std::memcpy(buffer_, c.images.data() + c.taken * layout_.size, layout_.size);
  position_ = row.position;
  c.from = Cursor::From::Row;
  c.value = row.key;
  c.rowid = row.position.rowid;
  ++c.taken;
  return {};
}

// Reads the next batch of rows past the cursor's position in the given direction.
FileError RecordFile::fill(int direction) {
  Cursor& c = cursor_;
  const bool forward = direction > 0;
  const bool after = c.from != Cursor::From::Start;
  Statement* s = nullptr;
  if (FileError e = keyStatement(
          c.key, after ? (forward ? AfterForward : BeforeBackward) : (forward ? FirstForward : FirstBackward), s))
    return e;
  StatementUse use(*s);
  int limitParam = 1;
  if (after) {
    // From a key value: every row with that value, whichever way the reading goes.
    const std::int64_t rowid = c.from == Cursor::From::Row ? c.rowid
                               : forward                   ? 0
                                                           : std::numeric_limits<std::int64_t>::max();
    bindKey(*use, 1, c.value, keyField(c.key));
    sqlite3_bind_int64(*use, 2, rowid);
    limitParam = 3;
  }
  sqlite3_bind_int(*use, limitParam, c.batch);
  c.rows.clear();
  c.images.resize(std::size_t(c.batch) * layout_.size);
  int rc;
  while ((rc = sqlite3_step(*use)) == SQLITE_ROW) {
    readRecord(*use, RecordSql::kFirstField, c.images.data() + c.rows.size() * layout_.size, layout_);
    c.rows.push_back({{sqlite3_column_int64(*use, 0), sqlite3_column_int64(*use, 1)}, columnKey(*use, 2)});
  }
  c.taken = 0;
  c.direction = direction;
  c.changes = connection_.changeCount();
  c.batch = std::min(c.batch * 2, kLargestBatch);
  return rc == SQLITE_DONE ? FileError{} : engineError(rc);
}

}  // namespace files
