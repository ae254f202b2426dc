#include "platform/files/statement.h"

namespace files {

int Statement::prepare(sqlite3* db, const std::string& sql) {
  if (stmt_) return SQLITE_OK;
  return sqlite3_prepare_v3(db, sql.c_str(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
}

void Statement::finalize() {
  sqlite3_finalize(stmt_);
  stmt_ = nullptr;
}

}  // namespace files
