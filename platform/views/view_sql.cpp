#include "platform/views/view_sql.h"

#include "platform/views/text_order.h"

namespace views {

namespace {

std::string collated(const SortColumn& c) { return c.text ? c.column + " COLLATE " + kTextOrder : c.column; }

// The rows after the row whose order values are the parameters, in the reading
// direction: later in the first column, or equal in it and later by the rest. The
// first column's bound is repeated on its own so an index on it narrows the search.
std::string afterCondition(const ViewQuery& q, bool forward) {
  auto later = [&](std::size_t i, bool orEqual) {
    const SortColumn& c = q.order[i];
    const bool up = forward != c.descending;
    return collated(c) + (up ? ">" : "<") + (orEqual ? "=" : "") + "?" + std::to_string(q.afterParameter(i));
  };
  std::string s;
  for (std::size_t i = q.order.size(); i-- > 0;) {
    if (i + 1 == q.order.size())
      s = later(i, false);
    else
      s = "(" + later(i, false) + " OR (" + collated(q.order[i]) + "=?" + std::to_string(q.afterParameter(i)) + " AND " + s + "))";
  }
  return q.order.size() > 1 ? later(0, true) + " AND " + s : s;
}

}  // namespace

std::string ViewQuery::selectColumns() const {
  std::string s = "SELECT rowid,_ver";
  for (std::size_t i = 0; i + 1 < order.size(); ++i) s += "," + order[i].column;
  for (const std::string& f : fields) s += "," + f;
  return s + " FROM " + table;
}

std::string ViewQuery::whereAndOrder(const std::vector<std::string>& where, bool forward) const {
  std::string s;
  for (std::size_t i = 0; i < where.size(); ++i) s += (i ? " AND " : " WHERE ") + where[i];
  for (std::size_t i = 0; i < order.size(); ++i)
    s += (i ? "," : " ORDER BY ") + collated(order[i]) + (forward != order[i].descending ? "" : " DESC");
  return s;
}

std::string ViewQuery::select(bool forward, bool afterRow, bool limited) const {
  std::vector<std::string> where = conditions;
  if (afterRow) where.push_back(afterCondition(*this, forward));
  std::string s = selectColumns() + whereAndOrder(where, forward);
  if (limited) s += " LIMIT ?" + std::to_string(limitParameter());
  return s;
}

std::string ViewQuery::selectPositions() const { return "SELECT rowid FROM " + table + whereAndOrder(conditions, true); }

std::string ViewQuery::selectAt() const { return selectColumns() + " WHERE rowid=?1"; }

ColumnValue ColumnValue::of(sqlite3_stmt* stmt, int column) {
  ColumnValue v;
  v.type = sqlite3_column_type(stmt, column);
  switch (v.type) {
    case SQLITE_INTEGER: v.integer = sqlite3_column_int64(stmt, column); break;
    case SQLITE_FLOAT: v.real = sqlite3_column_double(stmt, column); break;
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
      const void* p = v.type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(stmt, column)) : sqlite3_column_blob(stmt, column);
      v.bytes.assign(static_cast<const char*>(p), std::size_t(sqlite3_column_bytes(stmt, column)));
      break;
    }
    default: break;
  }
  return v;
}

void ColumnValue::bind(sqlite3_stmt* stmt, int parameter) const {
  switch (type) {
    case SQLITE_INTEGER: sqlite3_bind_int64(stmt, parameter, integer); break;
    case SQLITE_FLOAT: sqlite3_bind_double(stmt, parameter, real); break;
    case SQLITE_TEXT: sqlite3_bind_text(stmt, parameter, bytes.data(), int(bytes.size()), SQLITE_TRANSIENT); break;
    case SQLITE_BLOB: sqlite3_bind_blob(stmt, parameter, bytes.data(), int(bytes.size()), SQLITE_TRANSIENT); break;
    default: sqlite3_bind_null(stmt, parameter); break;
  }
}

}  // namespace views
