#include "platform/files/connection.h"

#include <algorithm>
#include <cctype>

#include "platform/files/busy_wait.h"
#include "platform/files/damaged_files.h"
#include "platform/files/engine_vfs.h"
#include "platform/files/file_check.h"
#include "platform/files/page_checks.h"

namespace files {

namespace {

// A file name as an SQLite URI with the open mode; '?', '#' and '%' are escaped.
std::string uriOf(const std::string& path, Connection::Mode mode) {
  std::string uri = "file:";
  static const char hex[] = "0123456789ABCDEF";
  for (const char c : path) {
    if (c == '?' || c == '#' || c == '%') {
      uri += '%';
      uri += hex[static_cast<unsigned char>(c) >> 4];
      uri += hex[c & 0xF];
    } else {
      uri += c;
    }
  }
  switch (mode) {
    case Connection::Mode::ReadWrite: return uri + "?mode=rw";
    case Connection::Mode::ReadOnly: return uri + "?mode=ro";
    case Connection::Mode::Create: return uri + "?mode=rwc";
  }
  return uri;
}

std::string quoted(const std::string& schema) { return '"' + schema + '"'; }

}  // namespace

Connection::Connection() {
  addDamageListener(this, [](void* self) { static_cast<Connection*>(self)->watchWrites(); });
}

Connection::~Connection() {
  removeDamageListener(this);
  if (db_) sqlite3_close_v2(db_);
}

// Setting the authorizer again also expires the statements prepared so far, so each
// is authorized anew before its next run.
void Connection::watchWrites() {
  if (db_) sqlite3_set_authorizer(db_, &Connection::authorize, this);
}

int Connection::authorize(void* self, int action, const char* a1, const char*, const char* schema, const char*) {
  switch (action) {
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_INDEX:
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_INDEX: break;
    case SQLITE_ALTER_TABLE: schema = a1; break;
    default: return SQLITE_OK;
  }
  if (!schema) return SQLITE_OK;
  const auto& entries = static_cast<Connection*>(self)->entries_;
  const auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.schema == schema; });
  return it != entries.end() && isDamaged(it->path) ? SQLITE_DENY : SQLITE_OK;
}

std::string Connection::schemaFor(const std::string& path) const {
  std::string base = path.substr(path.find_last_of('/') + 1);
  base = base.substr(0, base.find('.'));
  std::string name;
  for (const char c : base)
    name += std::isalnum(static_cast<unsigned char>(c)) ? char(std::toupper(static_cast<unsigned char>(c))) : '_';
  name = "f_" + name;
  std::string unique = name;
  for (int n = 2; std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.schema == unique; });
       ++n)
    unique = name + "_" + std::to_string(n);
  return unique;
}

FileError Connection::attach(const std::string& path, Mode mode, std::string& schema) {
  for (Entry& e : entries_)
    if (e.path == path) {
      ++e.users;
      schema = e.schema;
      return {};
    }
  const std::string uri = uriOf(path, mode);
  Entry entry{path, db_ ? schemaFor(path) : "main", 1};
  if (!db_) {
    const int rc = sqlite3_open_v2(uri.c_str(), &db_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI |
                                       SQLITE_OPEN_NOMUTEX,  // used by one OS thread only
                                   engineVfs());
    if (rc != SQLITE_OK) {
      FileError e = error(rc);
      sqlite3_close_v2(db_);
      db_ = nullptr;
      return e;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_handler(db_, &Connection::onBusy, this);
    watchWrites();
  } else {
    sqlite3_stmt* stmt = nullptr;
    const std::string sql = "ATTACH DATABASE ?1 AS " + quoted(entry.schema);
    int rc = sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_bind_text(stmt, 1, uri.c_str(), -1, SQLITE_TRANSIENT);
      rc = sqlite3_step(stmt);
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return error(rc, entry.schema);
  }
  entries_.push_back(entry);
  // A file opened for reading only is never written, so it needs no journal settings;
  // nor does it need a lock to be opened, which another station may hold.
  if (mode == Mode::ReadOnly) {
    schema = entry.schema;
    return {};
  }
  // Reading the journal mode reads the file's header: a file that is not a database
  // fails here.
  FileError e = exec("PRAGMA " + quoted(entry.schema) + ".journal_mode=DELETE", entry.schema);
  if (!e) e = exec("PRAGMA " + quoted(entry.schema) + ".synchronous=FULL", entry.schema);
  if (e) {
    release(entry.schema);
    return e;
  }
  schema = entry.schema;
  return {};
}

void Connection::release(const std::string& schema) {
  const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.schema == schema; });
  if (it == entries_.end() || --it->users > 0) return;
  if (schema != "main") {
    exec("DETACH DATABASE " + quoted(schema));
    entries_.erase(it);
  }
  closeIfUnused();
}

void Connection::closeIfUnused() {
  if (std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.users > 0; })) return;
  sqlite3_close_v2(db_);
  db_ = nullptr;
  entries_.clear();
}

bool Connection::readOnly(const std::string& schema) const {
  return db_ && sqlite3_db_readonly(db_, schema.c_str()) == 1;
}

void Connection::setLockRecovery(int seconds) { lockRecovery_ = seconds; }

int Connection::onBusy(void* self, int tries) {
  auto* c = static_cast<Connection*>(self);
  const auto now = std::chrono::steady_clock::now();
  if (tries == 0) c->busySince_ = now;
  if (now - c->busySince_ >= std::chrono::seconds(c->lockRecovery_)) return 0;
  busyWait();
  return 1;
}

FileError Connection::exec(const std::string& sql, std::string_view schema) {
  if (!db_) return FileError::of(FileNotOpen);
  const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
  return rc == SQLITE_OK ? FileError{} : error(rc, schema);
}

FileError Connection::error(int rc, std::string_view schema) const {
  if (!db_) return FileError::engine(rc, sqlite3_errstr(rc));
  const int code = sqlite3_extended_errcode(db_);
  // The only writes this connection refuses are those to damaged files.
  if (code == SQLITE_AUTH) return damagedFileError();
  FileError e = FileError::engine(code, sqlite3_errmsg(db_));
  if (isDamage(e)) {
    markDamage(schema, e);
    return e;
  }
  FileError gone = goneFileError(code, schema);
  return gone ? gone : e;
}

// The damage is in the file the call worked on; when it may have worked on any, in
// each file whose header and schema the engine finds damaged when it reads them alone
// (a transaction's start reads every file's header).
void Connection::markDamage(std::string_view schema, const FileError& damage) const {
  for (const Entry& e : entries_)
    if (schema.empty() ? probeFindsDamage(e.schema) : e.schema == schema) markDamaged(e.path, damage);
}

bool Connection::probeFindsDamage(const std::string& schema) const {
  const std::string sql = "SELECT count(*) FROM " + quoted(schema) + ".sqlite_master";
  return isDamage(FileError::engine(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), {}));
}

// The engine says of a file removed since it was opened (its folder removed, its share
// gone) only that it cannot write or open it; the file layer says what happened.
FileError Connection::goneFileError(int code, std::string_view schema) const {
  const int primary = code & 0xFF;
  if (primary != SQLITE_READONLY && primary != SQLITE_CANTOPEN && primary != SQLITE_IOERR) return {};
  for (const Entry& e : entries_)
    if ((schema.empty() || e.schema == schema) && fileStateOf(e.path) == FileState::Missing)
      return FileError::of(folderGone(e.path) ? PathNotFound : FileNotFound);
  return {};
}

FileError Connection::begin(bool immediate) {
  ++transactions_;
  return exec(immediate ? "BEGIN IMMEDIATE" : "BEGIN");
}

FileError Connection::commit() {
  std::vector<std::string> writing;
  if (db_)
    for (const Entry& entry : entries_)
      if (sqlite3_txn_state(db_, entry.schema.c_str()) == SQLITE_TXN_WRITE) writing.push_back(entry.schema);
  FileError e = exec("COMMIT");
  if (!e)
    for (const Entry& entry : entries_)
      if (std::find(writing.begin(), writing.end(), entry.schema) != writing.end())
        noteEngineWrites(entry.path, changeCounter(entry.schema));
  return e;
}

void Connection::noteWrite(std::string_view schema) const {
  if (inTransaction()) return;
  for (const Entry& e : entries_)
    if (e.schema == schema) noteEngineWrites(e.path, changeCounter(e.schema));
}

std::optional<std::uint32_t> Connection::changeCounter(const std::string& schema) const {
  return changeCounterOf(db_, schema.c_str());
}

void Connection::rollback() {
  if (inTransaction()) exec("ROLLBACK");
}

FileError Transaction::start(bool immediate) {
  if (c_.inTransaction()) return {};
  FileError e = c_.begin(immediate);
  owns_ = !e;
  return e;
}

FileError Transaction::commit() {
  if (!owns_) return {};
  FileError e = c_.commit();
  if (!e) owns_ = false;
  return e;
}

void Transaction::rollback() {
  if (owns_) c_.rollback();
  owns_ = false;
}

}  // namespace files
