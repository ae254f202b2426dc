#include "platform/views/view_sql.h"

#include "platform/views/text_order.h"

namespace views {

namespace {

std::string collated(const SortColumn& c) { return c.text ? c.column + " COLLATE " + kTextOrder : c.column; }

}  // namespace

std::string ViewQuery::selectColumns() const {
  std::string s = "SELECT rowid,_ver";
  for (std::size_t i = 0; i + 1 < order.size(); ++i) s += "," + order[i].column;
  for (const std::string& f : fields) s += "," + f;
  return s + " FROM " + table;
}

std::string ViewQuery::select() const {
  std::string s = selectColumns();
  for (std::size_t i = 0; i < conditions.size(); ++i) s += (i ? " AND " : " WHERE ") + conditions[i];
  for (std::size_t i = 0; i < order.size(); ++i)
    s += (i ? "," : " ORDER BY ") + collated(order[i]) + (order[i].descending ? " DESC" : "");
  return s;
}

std::string ViewQuery::selectAt() const { return selectColumns() + " WHERE rowid=?1"; }

ColumnValue ColumnValue::of(sqlite3_stmt* stmt, int column) {
  ColumnValue v;
  v.type = sqlite3_column_type(stmt, column);
  switch (v.type) {
    case SQLITE_INTEGER: v.integer = sqlite3_column_int64(stmt, column); break;
    case SQLITE_FLOAT: v.real = sqlite3_column_double(stmt, column); break;
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
      const void* p = v.type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(stmt, column))
                                            : sqlite3_column_blob(stmt, column);
      v.bytes.assign(static_cast<const char*>(p), std::size_t(sqlite3_column_bytes(stmt, column)));
      break;
    }
    default: break;
  }
  return v;
}

}  // namespace views
