#include "platform/files/record_file.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <filesystem>
#include <set>

#include "platform/files/engine_vfs.h"

namespace files {

namespace {

// The key fields of a declaration that the storage can hold; a declaration it cannot
// (or that names a field the record lacks) is a program error.
std::vector<const core::FieldDesc*> checkedKeyFields(const FileDesc& desc) {
  const core::RecordLayout& layout = desc.layout();
  for (std::size_t i = 0; i < layout.count; ++i)
    if (!storedExactly(layout.fields[i]))
      declarationError(std::string("field ") + layout.fields[i].name + " of " + desc.name +
                       " cannot be stored exactly");
  for (const char* name : desc.storedFirst)
    if (!layout.find(name))
      declarationError(std::string("field ") + name + " stored first in " + desc.name + " is no field");
  std::vector<const core::FieldDesc*> fields;
  for (const KeyDesc* key : desc.keys) {
    const core::FieldDesc* f = layout.find(key->field);
    if (!f) declarationError(std::string("key ") + key->name + " of " + desc.name + " names no field " + key->field);
    fields.push_back(f);
  }
  return fields;
}

// Runs a query on the file of `schema` and collects the text of one column of every row.
FileError columnValues(Connection& c, const std::string& schema, const std::string& sql, int column,
                       std::set<std::string>& out) {
  Statement s;
  if (const int rc = s.prepare(c.handle(), sql); rc != SQLITE_OK) return c.error(rc, schema);
  StatementUse use(s);
  int rc;
  while ((rc = sqlite3_step(*use)) == SQLITE_ROW)
    out.insert(reinterpret_cast<const char*>(sqlite3_column_text(*use, column)));
  return rc == SQLITE_DONE ? FileError{} : c.error(rc, schema);
}

}  // namespace

RecordFile::RecordFile(Connection& connection, const FileDesc& desc, void* buffer)
    : connection_(connection),
      desc_(desc),
      layout_(desc.layout()),
      buffer_(buffer),
      keyFields_(checkedKeyFields(desc)),
      sql_(layout_, keyFields_, desc.keys, desc.storedFirst) {}

RecordFile::~RecordFile() { close(); }

std::string RecordFile::path() const {
  const std::string name = desc_.name;
  return std::filesystem::path(name).has_extension() ? name : name + ".DAT";
}

std::string RecordFile::absolutePath() const {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(path(), ec);
  return (ec ? std::filesystem::path(path()) : absolute).lexically_normal().string();
}

std::size_t RecordFile::keyIndex(const KeyDesc& key) const {
  for (std::size_t k = 0; k < desc_.keys.size(); ++k)
    if (desc_.keys[k] == &key) return k;
  return kNoKey;
}

FileError RecordFile::attach(Connection::Mode mode) {
  if (FileError e = connection_.attach(absolutePath(), mode, schema_)) return e;
  sql_.setSchema(schema_);
  statements_ = std::make_unique<Statement[]>(FileStatements + keyCount() * KeyStatements);
  cursor_ = Cursor{};
  counted_ = Counted{};
  open_ = true;
  return {};
}

void RecordFile::close() {
  if (!open_) return;
  statements_.reset();
  connection_.release(schema_);
  open_ = false;
  cursor_ = Cursor{};
  position_ = {};
}

FileError RecordFile::checkHealth(Health& health) {
  std::set<std::string> tables, triggers, columns, indexes;
  const std::string schema = '"' + schema_ + '"';
  if (FileError e = columnValues(connection_, schema_,
                                 "SELECT name FROM " + schema + ".sqlite_master WHERE type='table'", 0, tables))
    return e;
  if (!tables.count("records")) {
    health = tables.empty() ? Health::Empty : Health::Foreign;
    return {};
  }
  if (FileError e = columnValues(connection_, schema_,
                                 "SELECT name FROM " + schema + ".sqlite_master WHERE type='trigger'", 0, triggers))
    return e;
  const auto [counts, in, out] = RecordSql::kCountParts;
  countKept_ = sql_.keepsCount() && tables.count(counts) && triggers.count(in) && triggers.count(out);
  if (statements_) statements_[Count].finalize();  // it counts the way found now
  if (FileError e = columnValues(connection_, schema_, "PRAGMA " + schema + ".table_info(records)", 1, columns))
    return e;
  health = Health::Foreign;
  if (!columns.count("_ver")) return {};
  for (std::size_t i = 0; i < layout_.count; ++i)
    if (!columns.count(layout_.fields[i].name)) return {};
  health = Health::Sound;
  // A key is sound when its column and its partial index on that column are there.
  if (FileError e = columnValues(connection_, schema_, "PRAGMA " + schema + ".index_list(records)", 1, indexes))
    return e;
  missingListIndexes_.clear();
  for (std::size_t i = 0; i < sql_.listIndexCount(); ++i)
    if (!indexes.count(sql_.listIndexName(i))) missingListIndexes_.push_back(i);
  for (std::size_t k = 0; k < keyCount() && health == Health::Sound; ++k) {
    std::set<std::string> indexed;
    if (!columns.count(sql_.keyColumn(k)) || !indexes.count(sql_.indexName(k))) {
      health = Health::KeysDamaged;
    } else if (FileError e =
                   columnValues(connection_, schema_, "PRAGMA " + schema + ".index_info(\"" + sql_.indexName(k) + "\")",
                                2, indexed)) {
      return e;
    } else if (indexed != std::set<std::string>{sql_.keyColumn(k)}) {
      health = Health::KeysDamaged;
    }
  }
  return {};
}

FileError RecordFile::createFile(bool& created) {
  namespace fs = std::filesystem;
  const std::string target = absolutePath();
  const std::string building = target + "." + std::to_string(QCoreApplication::applicationPid()) + ".new";
  std::error_code ignored;
  fs::remove(building, ignored);
  fs::remove(building + "-journal", ignored);
  RecordSql sql(layout_, keyFields_, desc_.keys, desc_.storedFirst);
  sql.setSchema("main");
  std::string script = "BEGIN;" + sql.createTable() + ";";
  for (std::size_t k = 0; k < keyCount(); ++k) script += sql.createIndex(k) + ";";
  for (std::size_t i = 0; i < sql.listIndexCount(); ++i) script += sql.createListIndex(i) + ";";
  if (sql.keepsCount()) script += sql.createCount() + ";";
  script += "COMMIT;";
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(building.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, engineVfs());
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr);
  FileError e = rc == SQLITE_OK ? FileError{} : FileError::engine(rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  sqlite3_close_v2(db);
  // Renaming never replaces a file of that name that another station made meanwhile.
  if (!e) {
    created = QFile::rename(QString::fromStdString(building), QString::fromStdString(target));
    if (!created && !fs::exists(target, ignored)) e = FileError::engine(SQLITE_CANTOPEN, "cannot give the new file its name");
  }
  fs::remove(building, ignored);
  return e;
}

// Both lock this file only, so that other files of the connection stay free.
FileError RecordFile::createTable() {
  Transaction t(connection_);
  if (FileError e = t.start(false)) return e;
  if (FileError e = connection_.exec(sql_.createTable(), schema_)) return e;
  for (std::size_t k = 0; k < keyCount(); ++k)
    if (FileError e = connection_.exec(sql_.createIndex(k), schema_)) return e;
  for (std::size_t i = 0; i < sql_.listIndexCount(); ++i)
    if (FileError e = connection_.exec(sql_.createListIndex(i), schema_)) return e;
  if (sql_.keepsCount())
    if (FileError e = connection_.exec(sql_.createCount(), schema_)) return e;
  if (FileError e = t.commit()) return e;
  countKept_ = sql_.keepsCount();
  statements_[Count].finalize();
  return {};
}

FileError RecordFile::addListParts() {
  if (!lacksListParts()) return {};
  Transaction t(connection_);
  if (FileError e = t.start(false)) return e;
  for (const std::size_t i : missingListIndexes_)
    if (FileError e = connection_.exec(sql_.createListIndex(i), schema_)) return e;
  if (sql_.keepsCount() && !countKept_)
    if (FileError e = connection_.exec(sql_.createCount(), schema_)) return e;
  if (FileError e = t.commit()) return e;
  missingListIndexes_.clear();
  countKept_ = sql_.keepsCount();
  statements_[Count].finalize();
  return {};
}

FileError RecordFile::rebuildKeys() {
  Transaction t(connection_);
  if (FileError e = t.start(false)) return e;
  std::set<std::string> columns;
  if (FileError e = columnValues(connection_, schema_, "PRAGMA \"" + schema_ + "\".table_info(records)", 1, columns))
    return e;
  for (std::size_t k = 0; k < keyCount(); ++k) {
    if (FileError e = connection_.exec(sql_.dropIndex(k), schema_)) return e;
    if (!columns.count(sql_.keyColumn(k)))
      if (FileError e = connection_.exec(sql_.addKeyColumn(k), schema_)) return e;
  }
  // Key values of every record first, then written back: the scan never sees its own
  // changes.
  struct RowKeys {
    std::int64_t rowid;
    std::vector<KeyValue> keys;
  };
  std::vector<RowKeys> rows;
  std::vector<char> record(layout_.size);
  Statement* all = nullptr;
  Statement* setKeys = nullptr;
  if (FileError e = statement(SelectAll, all)) return e;
  if (FileError e = statement(SetKeys, setKeys)) return e;
  {
    StatementUse use(*all);
    int rc;
    while ((rc = sqlite3_step(*use)) == SQLITE_ROW) {
      readRecord(*use, RecordSql::kFirstField, record.data(), layout_);
      RowKeys row{sqlite3_column_int64(*use, 0), {}};
      for (std::size_t k = 0; k < keyCount(); ++k) row.keys.push_back(keyValueOf(record.data(), keyField(k)));
      rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) return engineError(rc);
  }
  for (const RowKeys& row : rows) {
    StatementUse use(*setKeys);
    for (std::size_t k = 0; k < keyCount(); ++k) bindKey(*use, int(k) + 1, row.keys[k], keyField(k));
    sqlite3_bind_int64(*use, int(keyCount()) + 1, row.rowid);
    if (const int rc = sqlite3_step(*use); rc != SQLITE_DONE) return engineError(rc);
  }
  for (std::size_t k = 0; k < keyCount(); ++k)
    if (FileError e = connection_.exec(sql_.createIndex(k), schema_)) return e;
  return t.commit();
}

}  // namespace files
