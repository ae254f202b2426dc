#pragma once
// One SQLite connection per program thread: every data file the thread opens becomes
// one of its databases, the first one opened as the main database and the others
// attached beside it. A transaction of the connection therefore spans all the thread's
// files and commits atomically across them (rollback journal, never WAL, full sync).
// The main database stays attached until the thread has closed all its files, since
// the atomic commit across files needs a main database with a real file. A file known
// to be damaged (damaged_files.h) is never written through any connection.
//
// Every failure of the engine becomes the file layer's error here, and here it is
// read for what it says of the files: damage marks the file damaged, wherever it is
// met; a file or folder gone since it was opened is said to be gone. Each commit
// notes the files it wrote (page_checks.h), so that a later change made behind the
// engine's back shows.

#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/file_error.h"

namespace files {

class Connection {
 public:
  Connection();
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  enum class Mode { ReadWrite, ReadOnly, Create };

  // Makes the database file at `path` a database of this connection and gives the
  // schema name to use in SQL. A file already in use here is shared (counted).
  FileError attach(const std::string& path, Mode mode, std::string& schema);
  // Ends one use of a schema; the last use detaches it (the main database stays while
  // any other file is attached).
  void release(const std::string& schema);
  // True when the engine could open the schema's file for reading only.
  bool readOnly(const std::string& schema) const;

  sqlite3* handle() const { return db_; }
  // How long a locked file is waited for before the operation fails.
  void setLockRecovery(int seconds);

  // Runs `sql`, which works on the file of `schema`; none: it may work on any file.
  FileError exec(const std::string& sql, std::string_view schema = {});
  // The engine's error for the result code of the last call, which worked on the file
  // of `schema`; none: it may have worked on any file, and each is looked at.
  FileError error(int rc, std::string_view schema = {}) const;
  // Rows changed through this connection so far (cached reads compare it).
  std::int64_t changeCount() const { return db_ ? sqlite3_total_changes64(db_) : 0; }

  bool inTransaction() const { return db_ && !sqlite3_get_autocommit(db_); }
  // The number of the transaction open now (each one begun takes the next), 0 outside
  // one.
  std::uint64_t transaction() const { return inTransaction() ? transactions_ : 0; }
  // Immediate: takes the write locks of every file at once; otherwise each file is
  // locked when first written.
  FileError begin(bool immediate = true);
  FileError commit();
  void rollback();
  // After a write to the file of `schema`: outside a transaction the engine has
  // committed it, and it is noted as a commit's writes are.
  void noteWrite(std::string_view schema) const;
  // The engine's change counter of the file of `schema`, read through this connection
  // (page_checks.h); nothing when it cannot be read.
  std::optional<std::uint32_t> changeCounter(const std::string& schema) const;

 private:
  struct Entry {
    std::string path;
    std::string schema;
    int users = 0;
  };
  static int onBusy(void* self, int tries);
  static int authorize(void* self, int action, const char* a1, const char* a2, const char* schema, const char* view);
  void watchWrites();
  std::string schemaFor(const std::string& path) const;
  void closeIfUnused();
  void markDamage(std::string_view schema, const FileError& damage) const;
  bool probeFindsDamage(const std::string& schema) const;
  FileError goneFileError(int code, std::string_view schema) const;

  sqlite3* db_ = nullptr;
  std::vector<Entry> entries_;
  int lockRecovery_ = 0;
  std::chrono::steady_clock::time_point busySince_;
  std::uint64_t transactions_ = 0;
};

// A transaction for a scope: starts one unless the connection is in one already (then
// the outer one decides), and rolls back at the end of the scope unless committed.
class Transaction {
 public:
  explicit Transaction(Connection& c) : c_(c) {}
  ~Transaction() {
    if (owns_) c_.rollback();
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  FileError start(bool immediate = true);
  FileError commit();
  void rollback();

 private:
  Connection& c_;
  bool owns_ = false;
};

}  // namespace files
