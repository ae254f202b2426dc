#pragma once
// The inside of an open view: what open() worked out from the settings, and the rows
// read so far. Internal to the view.

#include <memory>
#include <optional>
#include <vector>

#include "platform/expr/order.h"
#include "platform/views/projection.h"
#include "platform/views/view.h"
#include "platform/views/view_sql.h"

namespace views {

// A row's place in the view's order: its values of the order columns and its position.
struct View::RowKey {
  std::vector<ColumnValue> values;
  std::int64_t rowid = 0;
};

// A computed sort term's value for one row.
struct TermValue {
  bool text = false;
  double number = 0;
  std::string bytes;
  expr::Value value() const { return text ? expr::Value::text(bytes) : expr::Value::number(number); }
};

struct View::Plan {
  bool inMemory = false;  // every row read at open
  ViewQuery query;
  std::unique_ptr<Projection> projection;
  sqlite3* db = nullptr;  // what the statements were prepared for
  std::string schema;
  bool textOrder = false;  // the order needs the program's text order
  files::Statement statements[8];  // by direction, after a row, limited

  // Range: nothing can match; or a key column's value (?1); or a field checked per row.
  bool matchesNothing = false;
  files::KeyValue rangeValue;
  const core::FieldDesc* rangeKeyField = nullptr;
  const core::FieldDesc* rangeCheckedField = nullptr;

  std::optional<expr::Expression> filter;
  std::vector<expr::OrderTerm> computed;  // every appended term, when one is an expression
  bool joinFirst = false;                 // the filter or a term reads the joined record
  bool checksRows() const { return rangeCheckedField || filter || !computed.empty(); }
  bool keepsRowKeys() const { return !inMemory && !bySnapshot; }
  bool hasKey = false;

  // An order that no index gives, read in batches: the positions of the rows in order
  // are taken at open (the database sorts once), then each batch reads its rows by
  // position.
  bool bySnapshot = false;
  std::vector<std::int64_t> snapshot;
  std::vector<long> snapshotAt;  // per row read: its place in the snapshot
  long anchorAt = -1;            // the place of the row delivered last
  files::Statement rowAt;

  // The rows read: positions, images of the fields read, row keys (batches), and for
  // computed terms the key groups, term values and the order of delivery.
  std::vector<files::RecordFile::Position> positions;
  std::vector<char> images;
  std::vector<RowKey> keys;
  std::vector<std::size_t> groupStarts;
  ColumnValue lastGroup;
  std::vector<TermValue> termValues;
  std::vector<std::uint32_t> sequence;
  std::size_t count() const { return positions.size(); }
  void clearRows() {
    positions.clear();
    images.clear();
    keys.clear();
    snapshotAt.clear();
  }

  // Where reading stands: the row delivered last (index into the rows, or into the
  // sequence when in memory), and for batches the direction, the connection's changes
  // when filled, the batch size, and the row key of the row delivered last and of the
  // last row read.
  long cursor = -1;
  int direction = 0;
  std::int64_t changes = -1;
  int batch = 16;
  std::optional<RowKey> anchor;
  RowKey lastRead;
};

}  // namespace views
