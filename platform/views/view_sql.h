#pragma once
// The SQL of a view: one SELECT over the file's table with the conditions that hold
// for every row of the view (key present, range on a key column), ordered by the
// view's key and field terms with the position (rowid) last, reading the columns of
// the fields the view needs.

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

namespace views {

struct SortColumn {
  std::string column;  // "key_K1", "\"DATAVV\"", "rowid"
  bool descending = false;
  bool text = false;  // ordered in the program's text order
};

struct ViewQuery {
  std::string table;                    // "\"main\".records"
  std::vector<std::string> conditions;  // joined by AND; may use the parameter ?1
  std::vector<SortColumn> order;        // ends with rowid
  std::vector<std::string> fields;      // the field columns read, quoted

  // Columns of a selected row: 0 rowid, 1 version, then the order columns but the last
  // (rowid), then the fields.
  int firstFieldColumn() const { return 2 + int(order.size()) - 1; }

  // The view's rows in its order.
  std::string select() const;
  // The row at the position ?1, with the columns of select().
  std::string selectAt() const;

 private:
  std::string selectColumns() const;
};

// A value of an order column of a row.
struct ColumnValue {
  int type = SQLITE_NULL;
  std::int64_t integer = 0;
  double real = 0;
  std::string bytes;  // texts and blobs

  static ColumnValue of(sqlite3_stmt* stmt, int column);
};

}  // namespace views
