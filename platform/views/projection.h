#pragma once
// The fields of a record that a view reads, and the rows it read: each row those
// fields decoded from the database and held compactly (core::PackedRows), copied into
// the record buffer on delivery, where every other field keeps its value.

#include <sqlite3.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/field.h"
#include "platform/core/packed_rows.h"

namespace views {

class Projection {
 public:
  // `wanted[i]`: field i (from 0) is read. Nothing wanted reads every field.
  Projection(const core::RecordLayout& layout, const std::vector<bool>& wanted);
  Projection(const Projection&) = delete;
  Projection& operator=(const Projection&) = delete;

  bool wholeRecord() const { return fields_.size() == layout_.count; }
  // The quoted column names of the fields read, in the order they are selected.
  std::vector<std::string> columns() const;

  // The rows read, numbered from 0 in the order added.
  std::size_t rows() const { return rows_.size(); }
  // Adds the row of the fields' columns of a selected row, from `first` on.
  void add(sqlite3_stmt* stmt, int first);
  // Row `row` takes the fields of a selected row instead.
  void replace(std::size_t row, sqlite3_stmt* stmt, int first);
  // Drops the row added last, with its room.
  void dropLast();
  // Copies a row's fields into the record.
  void toRecord(std::size_t row, void* record) const;
  // The memory the rows take, in bytes.
  std::size_t bytes() const { return bytes_; }

 private:
  const char* pack(sqlite3_stmt* stmt, int first);

  const core::RecordLayout& layout_;
  std::vector<const core::FieldDesc*> fields_;
  std::vector<const char*> rows_;
  core::PackedRows packed_;
  std::vector<std::string_view> texts_;  // of the row being packed, per field
  std::size_t bytes_ = 0;
  std::size_t lastSize_ = 0;  // of the row packed last
};

}  // namespace views
