#pragma once
// A prepared SQLite statement owned by one file instance. Never left stepping across
// calls: every use ends with reset(), so no reader keeps a lock between calls.

#include <sqlite3.h>

#include <string>

namespace files {

class Statement {
 public:
  Statement() = default;
  ~Statement() { finalize(); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Prepares `sql` unless prepared already; returns the SQLite result code.
  int prepare(sqlite3* db, const std::string& sql);
  bool prepared() const { return stmt_ != nullptr; }
  sqlite3_stmt* get() const { return stmt_; }
  void reset() const {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  void finalize();

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

// Resets a statement when the scope ends, whatever way it ends.
class StatementUse {
 public:
  explicit StatementUse(const Statement& s) : s_(s) {}
  ~StatementUse() { s_.reset(); }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;
  sqlite3_stmt* operator*() const { return s_.get(); }

 private:
  const Statement& s_;
};

}  // namespace files
