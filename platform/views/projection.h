#pragma once
// The fields of a record that a view reads, and the rows it read: each row those
// fields decoded from the database and held compactly (core::PackedRows), copied into
// the record buffer on delivery, where every other field keeps its value. The rows'
// store may be shared, so that a consumer shows the rows without copying them.

#include <sqlite3.h>

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/field.h"
#include "platform/core/packed_rows.h"

namespace views {

class Projection {
 public:
  // `wanted[i]`: field i (from 0) is read. Nothing wanted reads every field. The
  // fields of `first` (fields of the layout) come first, in their order; the others
  // follow in the layout's order.
  Projection(const core::RecordLayout& layout, std::span<const core::FieldDesc* const> first,
             const std::vector<bool>& wanted);
  Projection(const Projection&) = delete;
  Projection& operator=(const Projection&) = delete;

  bool wholeRecord() const { return fields_.size() == layout_.count; }
  // The quoted column names of the fields read, in the order they are selected.
  std::vector<std::string> columns() const;

  // The fields read, in the order of a row's values.
  std::span<const core::FieldDesc* const> fields() const { return fields_; }
  // The rows read, numbered from 0 in the order added, each a packed image of the
  // fields in the store; an image stays where it is while the store is kept.
  std::size_t rows() const { return rows_.size(); }
  const char* image(std::size_t row) const { return rows_[row]; }
  std::shared_ptr<const core::PackedRows> store() const { return packed_; }
  // Makes room for `rows` rows in all.
  void reserve(std::size_t rows) { rows_.reserve(rows); }
  // Adds the row of the fields' columns of a selected row, from `first` on.
  void add(sqlite3_stmt* stmt, int first);
  // Row `row` takes the fields of a selected row instead.
  void replace(std::size_t row, sqlite3_stmt* stmt, int first);
  // Drops the row added last, with its room.
  void dropLast();
  // Starts bringing a row's image into the processor's cache, ahead of its use.
  void prefetch(std::size_t row) const;
  // Copies a row's fields into the record.
  void toRecord(std::size_t row, void* record) const;
  // The memory the rows take, in bytes.
  std::size_t bytes() const { return bytes_; }

 private:
  const char* pack(sqlite3_stmt* stmt, int first);

  const core::RecordLayout& layout_;
  std::vector<const core::FieldDesc*> fields_;
  std::vector<const char*> rows_;
  std::shared_ptr<core::PackedRows> packed_ = std::make_shared<core::PackedRows>();
  std::vector<std::string_view> texts_;  // of the row being packed, per field
  std::size_t bytes_ = 0;
  std::size_t lastSize_ = 0;  // of the row packed last
};

}  // namespace views
