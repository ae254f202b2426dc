#pragma once
// One program thread's instance of a data file: the file's declaration, the thread's
// record buffer and the thread's connection. It reads records into the buffer and
// writes the buffer, remembering the position and version of the record last read or
// added, so that a change or delete of a record that another station changed since is
// refused. Reading in key order keeps only a position between calls and fetches rows
// in batches, so no read holds a lock while the program does something else.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/connection.h"
#include "platform/files/file_desc.h"
#include "platform/files/file_error.h"
#include "platform/files/record_codec.h"
#include "platform/files/record_sql.h"
#include "platform/files/statement.h"

namespace files {

class RecordFile {
 public:
  RecordFile(Connection& connection, const FileDesc& desc, void* buffer);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  const FileDesc& desc() const { return desc_; }
  const core::RecordLayout& layout() const { return layout_; }
  void* buffer() const { return buffer_; }
  Connection& connection() const { return connection_; }
  // The file's name on disk: the declared name, with ".DAT" when it has no extension.
  std::string path() const;
  // The same, absolute: how connections and the damaged-file list know the file (as
  // it is when the current folder is gone, and no absolute path can be made).
  std::string absolutePath() const;

  static constexpr std::size_t kNoKey = std::size_t(-1);
  std::size_t keyCount() const { return keyFields_.size(); }
  std::size_t keyIndex(const KeyDesc& key) const;  // kNoKey when not a key of this file
  const core::FieldDesc& keyField(std::size_t key) const { return *keyFields_[key]; }

  // Opening: the file becomes a database of the connection.
  FileError attach(Connection::Mode mode);
  bool isOpen() const { return open_; }
  // The name of the file's database in the connection's SQL, while open.
  const std::string& schema() const { return schema_; }
  bool readOnly() const { return open_ && connection_.readOnly(schema_); }
  void close();

  enum class Health { Sound, Empty, KeysDamaged, Foreign };
  FileError checkHealth(Health& health);
  // Creates the missing file with its table and keys. The file is built under another
  // name and then takes its own, so no station ever sees it half made; when another
  // station created it meanwhile, that file stays, this one is dropped and `created`
  // stays false.
  FileError createFile(bool& created);
  FileError createTable();
  // Computes every key column anew and recreates the key indexes.
  FileError rebuildKeys();
  // Adds the list indexes and the kept count (record_sql.h) that checkHealth() found
  // missing: a file made before them lacks them.
  FileError addListParts();
  bool lacksListParts() const { return !missingListIndexes_.empty() || (sql_.keepsCount() && !countKept_); }

  // Where the record last read or added is: its rowid and its version.
  struct Position {
    std::int64_t rowid = 0;
    std::int64_t version = 0;
  };
  Position position() const { return position_; }
  void setPosition(Position p) { position_ = p; }

  FileError add();    // a new record from the buffer
  FileError put();    // the buffer over the record last read
  FileError erase();  // the record last read
  // Reads the record last read again; with `sameVersion`, a record changed since is
  // read but reported as changed.
  FileError reget(bool sameVersion);
  FileError getAt(std::int64_t rowid);
  FileError fetch(std::size_t key);  // the first record with the buffer's key value
  // Adds a record numbered one above the last in the key's order (or 1).
  FileError addNumbered(std::size_t key);
  FileError positionsWithKey(std::size_t key, const KeyValue& value, std::vector<Position>& out);
  // The records whose text key value begins with `prefix`'s.
  FileError positionsWithKeyPrefix(std::size_t key, const KeyValue& prefix, std::vector<Position>& out);
  // The number of records; counted again only when the file changed since the last
  // count (counting walks the whole file).
  FileError records(std::int64_t& count);
  // A number that changes when another connection commits a change to the file (this
  // connection's own changes: Connection::changeCount).
  FileError dataVersion(std::int64_t& version);

  // Reading in key order: from the start (or end), or from the buffer's key value.
  void set(std::size_t key, bool fromBuffer);
  FileError next() { return step(+1); }
  FileError previous() { return step(-1); }
  // A quick scan reads in large batches from the first row on.
  void setQuickScan(bool on) { quickScan_ = on; }
  bool quickScan() const { return quickScan_; }

 private:
  enum StatementId { Insert, Update, Erase, ById, VersionOf, Count, DataVersion, SelectAll, SetKeys, FileStatements };
  enum KeyStatementId {
    FirstForward,
    AfterForward,
    FirstBackward,
    BeforeBackward,
    ByKey,
    WithKey,
    WithKeyPrefix,
    LastKey,
    KeyStatements
  };
  struct BatchRow {
    Position position;
    KeyValue key;
  };
  struct Cursor {
    std::size_t key = kNoKey;
    enum class From { Start, Value, Row } from = From::Start;
    KeyValue value;
    std::int64_t rowid = 0;
    int direction = 0;
    std::vector<char> images;
    std::vector<BatchRow> rows;
    std::size_t taken = 0;
    std::int64_t changes = -1;
    int batch = 1;
  };

  FileError prepared(Statement& s, const std::string& sql);
  FileError statement(StatementId id, Statement*& out);
  FileError keyStatement(std::size_t key, KeyStatementId id, Statement*& out);
  FileError positionsOf(std::size_t key, KeyStatementId id, const KeyValue& value, std::vector<Position>& out);
  void bindKeys(sqlite3_stmt* stmt, int first, const void* record) const;
  FileError loadRow(sqlite3_stmt* stmt);
  FileError missingOrChanged();
  FileError writeLastRead(StatementId id, const std::function<void(sqlite3_stmt*)>& bind);
  FileError step(int direction);
  FileError fill(int direction);
  FileError engineError(int rc) const { return connection_.error(rc, schema_); }

  Connection& connection_;
  const FileDesc& desc_;
  const core::RecordLayout& layout_;
  void* buffer_;
  std::vector<const core::FieldDesc*> keyFields_;
  RecordSql sql_;
  std::string schema_;
  std::vector<std::size_t> missingListIndexes_;  // as checkHealth() found them
  bool countKept_ = false;                       // the file keeps its count, as checkHealth() found
  bool open_ = false;
  std::unique_ptr<Statement[]> statements_;
  Position position_;
  Cursor cursor_;
  bool quickScan_ = false;
  // The last count, with the file's data version and the connection's changes then.
  struct Counted {
    std::int64_t count = -1;
    std::int64_t version = 0;
    std::int64_t changes = 0;
  } counted_;
};

}  // namespace files
