#pragma once
// The row queue of a browse list: one row per record shown, holding the displayed
// fields (typed like their record fields, so a row can be copied back into the record
// buffer and sorted by value), per cell the four colours (normal text, normal
// background, selected text, selected background; -1 the list's own) and a style
// number, and the record's position by which the browse fetches it again.
//
// Rows are packed (core::PackedRows), each row's fields one after another, so a list
// of many rows takes little more memory than its texts; a re-sort permutes an index, so every row keeps its
// colours and styles. A cell's look is held as an index into the queue's few distinct
// looks. Rows are numbered from 0 in display order.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/field.h"
#include "platform/core/packed_rows.h"
#include "platform/core/picture.h"
#include "platform/ui/list_format.h"

namespace ui {

struct CellLook {
  std::int32_t text = kNoColor;
  std::int32_t background = kNoColor;
  std::int32_t selectedText = kNoColor;
  std::int32_t selectedBackground = kNoColor;
  std::int32_t style = 0;  // 0: the list's font

  friend bool operator==(const CellLook&, const CellLook&) = default;
  friend auto operator<=>(const CellLook&, const CellLook&) = default;
};

class RowQueue {
 public:
  // The queue's fields are the columns' fields, in order; a field's type and size are
  // those of the record field that AddField pairs with it (bind).
  explicit RowQueue(std::span<const ListColumn> columns);
  RowQueue(const RowQueue&) = delete;
  RowQueue& operator=(const RowQueue&) = delete;

  std::span<const ListColumn> columns() const { return columns_; }
  std::size_t columnCount() const { return columns_.size(); }
  // The column of a queue field ("FRM:NOMSV", letters in any case); -1 when none.
  int columnOf(std::string_view field) const;
  // Gives a column the type and size of a record field. Rows are dropped.
  void bind(int column, const core::FieldDesc& recordField);
  // The type, size and places of the column's field.
  const core::FieldDesc& field(int column) const { return fields_[std::size_t(column)]; }
  const std::optional<core::Picture>& picture(int column) const { return pictures_[std::size_t(column)]; }

  std::size_t Records() const { return order_.size(); }
  bool empty() const { return order_.empty(); }
  void Free();
  // Makes room for `rows` rows in all, so that adding them allocates once.
  void reserve(std::size_t rows);
  // Appends a row for the record at `position`, its fields zero and its looks the
  // list's own; returns its row number.
  std::size_t add(std::int64_t position);
  // Copies the bound fields of `record` into a row.
  void fromRecord(std::size_t row, const void* record);
  // Keeps another's store of row images until Free(), for rows that share its images.
  void keep(std::shared_ptr<const core::PackedRows> store);
  // A row shows an image of a kept store, without a copy: the image holds the values
  // of the bound fields first, in column order (any others after them go unread).
  void share(std::size_t row, const char* image) { rows_[slot(row)] = image; }

  // A cell's value: a text without its trailing blanks, a number times 10^places.
  std::string_view textAt(std::size_t row, int column) const { return textIn(slot(row), column); }
  std::int64_t scaledAt(std::size_t row, int column) const { return scaledIn(slot(row), column); }
  std::int64_t position(std::size_t row) const { return positions_[slot(row)]; }
  const CellLook& look(std::size_t row, int column) const { return palette_[looks_.at(cell(row, column))]; }
  void setLook(std::size_t row, int column, const CellLook& look);
  // Copies a row's bound fields into `record`.
  void toRecord(std::size_t row, void* record) const;
  // A row as stored: a packed image (core::PackedRows) of the bound fields, per column
  // its record field or null for a column not bound; null for a row not filled.
  const char* image(std::size_t row) const { return rows_[slot(row)]; }
  std::span<const core::FieldDesc* const> recordFields() const { return bound_; }
  // A cell as its picture shows it (UTF-8).
  std::string text(std::size_t row, int column) const;
  // The row showing this record position; -1 when none.
  long rowOf(std::int64_t position) const;

  // Re-orders the rows by a sort list: queue fields each with "+" (ascending, the
  // default) or "-" (descending) in front, separated by commas ("-FRM:datavv,+FRM:nomsv").
  // Texts compare without regard to letter case, numbers and dates by value; rows that
  // compare equal keep their order. False (nothing changed) when a name is no field of
  // the queue.
  bool sort(std::string_view sortList);
  // Re-orders the rows: row i shows what row `rows[i]` showed, with its looks; rows
  // not named are no longer shown.
  void reorder(std::span<const std::uint32_t> rows);

 private:
  std::size_t slot(std::size_t row) const { return order_[row]; }
  // Where a column's value starts in the stored row of a slot; nullptr for a row not
  // filled yet.
  const char* cellIn(std::size_t slot, int column) const;
  std::string_view textIn(std::size_t slot, int column) const;
  std::int64_t scaledIn(std::size_t slot, int column) const;
  std::size_t cell(std::size_t row, int column) const { return slot(row) * columns_.size() + std::size_t(column); }

  // Per cell, its look's index in the palette: two bytes a cell while the palette has
  // at most 65 536 looks (a list has a handful), four from then on.
  class CellLooks {
   public:
    std::uint32_t at(std::size_t cell) const { return wide_.empty() ? narrow_[cell] : wide_[cell]; }
    void set(std::size_t cell, std::uint32_t look);
    void add(std::size_t cells);  // cells with the list's own look
    void reserve(std::size_t cells);
    void clear();

   private:
    std::vector<std::uint16_t> narrow_;
    std::vector<std::uint32_t> wide_;
  };

  std::span<const ListColumn> columns_;
  std::vector<core::FieldDesc> fields_;        // image layout per column
  std::vector<const core::FieldDesc*> bound_;  // the record field of each column, if bound
  std::vector<std::optional<core::Picture>> pictures_;
  // The stored rows: per slot its start in one of the blocks, or in a kept store.
  std::vector<const char*> rows_;
  core::PackedRows packed_;
  std::vector<std::shared_ptr<const core::PackedRows>> kept_;  // of rows shared
  std::vector<std::string_view> texts_;                        // of the row being stored, per column
  CellLooks looks_;
  std::vector<CellLook> palette_{CellLook{}};
  std::map<CellLook, std::uint32_t> paletteIndex_{{CellLook{}, 0}};
  std::uint32_t recent_[4] = {};  // the looks set last, tried before the index
  std::vector<std::int64_t> positions_;
  std::vector<std::uint32_t> order_;  // display row → storage slot
};

}  // namespace ui
