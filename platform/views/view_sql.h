#pragma once
// The SQL of a view: one SELECT over the file's table with the conditions that hold
// for every row of the view (key present, range on a key column), ordered by the
// view's key and field terms with the position (rowid) last, reading the columns of
// the fields the view needs. Read in batches, each batch starts after the last row of
// the one before, by that row's values of the order columns.

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

namespace views {

struct SortColumn {
  std::string column;  // "key_K1", "\"DATAVV\"", "rowid"
  bool descending = false;
  bool text = false;   // ordered in the program's text order
};

struct ViewQuery {
  std::string table;                    // "\"main\".records"
  std::vector<std::string> conditions;  // joined by AND; may use the parameter ?1
  std::vector<SortColumn> order;        // ends with rowid
  std::vector<std::string> fields;      // the field columns read, quoted

  // Columns of a selected row: 0 rowid, 1 version, then the order columns but the last
  // (rowid), then the fields.
  int firstFieldColumn() const { return 2 + int(order.size()) - 1; }
  // The parameter of the row to read after: ?2 … for the order columns but rowid,
  // then rowid; then the number of rows to read.
  int afterParameter(std::size_t column) const { return 2 + int(column); }
  int limitParameter() const { return 2 + int(order.size()); }

  // `afterRow`: only the rows that come after the given one; `limited`: at most the
  // given number of rows. Backward reads the view's order reversed.
  std::string select(bool forward, bool afterRow, bool limited) const;
  // The positions of the view's rows in order.
  std::string selectPositions() const;
  // The row at the position ?1, with the columns of select().
  std::string selectAt() const;

 private:
  std::string selectColumns() const;
  std::string whereAndOrder(const std::vector<std::string>& where, bool forward) const;
};

// A value of an order column of a row, kept to read on after that row.
struct ColumnValue {
  int type = SQLITE_NULL;
  std::int64_t integer = 0;
  double real = 0;
  std::string bytes;  // texts and blobs

  static ColumnValue of(sqlite3_stmt* stmt, int column);
  void bind(sqlite3_stmt* stmt, int parameter) const;
};

}  // namespace views
