#include "platform/ui/row_queue.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "platform/core/casefold.h"

namespace ui {

namespace {

// A queue field's name compared with a column's ("FRM:NOMSV" or "nomsv").
bool sameName(std::string_view column, std::string_view name) {
  auto bare = [](std::string_view s) {
    const std::size_t colon = s.rfind(':');
    return colon == std::string_view::npos ? s : s.substr(colon + 1);
  };
  if (name.find(':') == std::string_view::npos) column = bare(column);
  return core::equalsIgnoreCase(column, name);
}

}  // namespace

RowQueue::RowQueue(std::span<const ListColumn> columns)
    : columns_(columns),
      fields_(columns.size()),
      bound_(columns.size(), nullptr),
      pictures_(columns.size()),
      texts_(columns.size()) {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    fields_[i] = {columns[i].field, core::FieldType::kText, 0, 0, 0};
    pictures_[i] = core::Picture::parse(columns[i].picture ? columns[i].picture : "");
  }
}

int RowQueue::columnOf(std::string_view field) const {
  for (std::size_t i = 0; i < columns_.size(); ++i)
    if (sameName(columns_[i].field, field)) return int(i);
  return -1;
}

void RowQueue::bind(int column, const core::FieldDesc& recordField) {
  Free();
  bound_[std::size_t(column)] = &recordField;
  const core::FieldDesc& r = recordField;
  fields_[std::size_t(column)] = {columns_[std::size_t(column)].field, r.type, 0, r.size, r.places};
}

void RowQueue::Free() {
  rows_ = {};
  packed_.clear();
  kept_ = {};
  looks_.clear();
  positions_ = {};
  order_ = {};
}

void RowQueue::reserve(std::size_t rows) {
  rows_.reserve(rows);
  looks_.reserve(rows * columns_.size());
  positions_.reserve(rows);
  order_.reserve(rows);
}

void RowQueue::CellLooks::set(std::size_t cell, std::uint32_t look) {
  if (wide_.empty() && look > 0xFFFF) {
    wide_.assign(narrow_.begin(), narrow_.end());
    narrow_ = {};
  }
  if (wide_.empty())
    narrow_[cell] = std::uint16_t(look);
  else
    wide_[cell] = look;
}

void RowQueue::CellLooks::add(std::size_t cells) {
  if (wide_.empty())
    narrow_.resize(narrow_.size() + cells);
  else
    wide_.resize(wide_.size() + cells);
}

void RowQueue::CellLooks::reserve(std::size_t cells) {
  if (wide_.empty())
    narrow_.reserve(cells);
  else
    wide_.reserve(cells);
}

void RowQueue::CellLooks::clear() {
  narrow_ = {};
  wide_ = {};
}

void RowQueue::setLook(std::size_t row, int column, const CellLook& look) {
  const std::size_t at = cell(row, column);
  for (const std::uint32_t i : recent_)
    if (palette_[i] == look) {
      looks_.set(at, i);
      return;
    }
  auto [found, added] = paletteIndex_.try_emplace(look, std::uint32_t(palette_.size()));
  if (added) palette_.push_back(look);
  std::copy_backward(std::begin(recent_), std::end(recent_) - 1, std::end(recent_));
  recent_[0] = found->second;
  looks_.set(at, found->second);
}

std::size_t RowQueue::add(std::int64_t position) {
  const std::size_t slot = positions_.size();
  rows_.push_back(nullptr);
  looks_.add(columns_.size());
  positions_.push_back(position);
  order_.push_back(std::uint32_t(slot));
  return order_.size() - 1;
}

void RowQueue::fromRecord(std::size_t row, const void* record) {
  using core::PackedRows;
  std::size_t size = 0;
  for (std::size_t i = 0; i < fields_.size(); ++i)
    if (const core::FieldDesc* r = bound_[i]) {
      if (core::isText(*r)) texts_[i] = core::textOf(record, *r);
      size += core::isText(*r) ? PackedRows::textSize(texts_[i]) : PackedRows::kNumberSize;
    }
  char* to = packed_.allocate(size);
  rows_[slot(row)] = to;
  for (std::size_t i = 0; i < fields_.size(); ++i)
    if (const core::FieldDesc* r = bound_[i])
      to =
          core::isText(*r) ? PackedRows::putText(to, texts_[i]) : PackedRows::putNumber(to, core::scaledOf(record, *r));
}

void RowQueue::keep(std::shared_ptr<const core::PackedRows> store) { kept_.push_back(std::move(store)); }

const char* RowQueue::cellIn(std::size_t slot, int column) const {
  const char* at = rows_[slot];
  if (!at) return nullptr;
  for (int i = 0; i < column; ++i) {
    const core::FieldDesc* r = bound_[std::size_t(i)];
    if (!r) continue;
    if (core::isText(*r))
      core::PackedRows::takeText(at);
    else
      core::PackedRows::takeNumber(at);
  }
  return at;
}

std::string_view RowQueue::textIn(std::size_t slot, int column) const {
  const char* at = cellIn(slot, column);
  if (!at || !bound_[std::size_t(column)]) return {};
  return core::PackedRows::takeText(at);
}

std::int64_t RowQueue::scaledIn(std::size_t slot, int column) const {
  const char* at = cellIn(slot, column);
  if (!at || !bound_[std::size_t(column)]) return 0;
  return core::PackedRows::takeNumber(at);
}

void RowQueue::toRecord(std::size_t row, void* record) const {
  if (const char* at = image(row)) {
    core::PackedRows::toRecord(at, bound_, record);
    return;
  }
  for (const core::FieldDesc* r : bound_)  // a row not filled holds empty values
    if (r) core::isText(*r) ? core::textAt(record, *r).assign({}) : core::setScaled(record, *r, 0);
}

std::string RowQueue::text(std::size_t row, int column) const {
  const core::FieldDesc& f = field(column);
  const std::optional<core::Picture>& pic = picture(column);
  if (core::isText(f)) {
    const std::string_view t = textAt(row, column);
    return pic ? pic->formatText(t) : std::string(t);
  }
  const std::int64_t scaled = scaledAt(row, column);
  if (pic) return pic->format(scaled, f.places);
  static const core::Picture plain = *core::Picture::parse("n-20");
  const std::string shown = plain.format(scaled, f.places);
  return shown.substr(std::min(shown.find_first_not_of(' '), shown.size()));
}

long RowQueue::rowOf(std::int64_t position) const {
  for (std::size_t row = 0; row < order_.size(); ++row)
    if (positions_[order_[row]] == position) return long(row);
  return -1;
}

bool RowQueue::sort(std::string_view sortList) {
  struct Key {
    int column;
    bool descending;
  };
  std::vector<Key> keys;
  while (!sortList.empty()) {
    const std::size_t comma = sortList.find(',');
    std::string_view term = sortList.substr(0, comma);
    sortList = comma == std::string_view::npos ? std::string_view() : sortList.substr(comma + 1);
    while (!term.empty() && term.front() == ' ') term.remove_prefix(1);
    while (!term.empty() && term.back() == ' ') term.remove_suffix(1);
    bool descending = false;
    if (!term.empty() && (term.front() == '+' || term.front() == '-')) {
      descending = term.front() == '-';
      term.remove_prefix(1);
    }
    const int column = columnOf(term);
    if (column < 0 || !bound_[std::size_t(column)]) return false;
    keys.push_back({column, descending});
  }
  // Texts are compared by their collation keys, computed once per row.
  std::vector<std::vector<std::string>> collated(keys.size());
  for (std::size_t k = 0; k < keys.size(); ++k)
    if (core::isText(field(keys[k].column))) {
      collated[k].resize(positions_.size());
      for (std::size_t slot = 0; slot < positions_.size(); ++slot)
        collated[k][slot] = core::collationKey(textIn(slot, keys[k].column));
    }
  std::stable_sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
    for (std::size_t k = 0; k < keys.size(); ++k) {
      int c;
      if (core::isText(field(keys[k].column))) {
        c = collated[k][a].compare(collated[k][b]);
      } else {
        const std::int64_t x = scaledIn(a, keys[k].column);
        const std::int64_t y = scaledIn(b, keys[k].column);
        c = x < y ? -1 : (x > y ? 1 : 0);
      }
      if (c != 0) return keys[k].descending ? c > 0 : c < 0;
    }
    return false;
  });
  return true;
}

void RowQueue::reorder(std::span<const std::uint32_t> rows) {
  std::vector<std::uint32_t> order(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) order[i] = order_[rows[i]];
  order_ = std::move(order);
}

}  // namespace ui
