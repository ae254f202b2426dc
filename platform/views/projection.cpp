#include "platform/views/projection.h"

#include <algorithm>

#include "platform/files/record_codec.h"

namespace views {

Projection::Projection(const core::RecordLayout& layout, std::span<const core::FieldDesc* const> first,
                       const std::vector<bool>& wanted)
    : layout_(layout) {
  const bool all = std::none_of(wanted.begin(), wanted.end(), [](bool w) { return w; });
  std::vector<bool> taken(layout.count, false);
  for (const core::FieldDesc* f : first)
    if (const core::FieldDesc* own = layout.find(*f); own && !taken[std::size_t(own - layout.fields)]) {
      fields_.push_back(own);
      taken[std::size_t(own - layout.fields)] = true;
    }
  for (std::size_t i = 0; i < layout.count; ++i)
    if ((all || wanted[i]) && !taken[i]) fields_.push_back(&layout.fields[i]);
  texts_.resize(fields_.size());
}

std::vector<std::string> Projection::columns() const {
  std::vector<std::string> names;
  for (const core::FieldDesc* f : fields_) names.push_back(std::string("\"") + f->name + '"');
  return names;
}

const char* Projection::pack(sqlite3_stmt* stmt, int first) {
  std::size_t size = 0;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const core::FieldDesc& f = *fields_[i];
    if (core::isText(f)) {
      texts_[i] = files::textColumn(stmt, first + int(i), f);
      size += core::PackedRows::textSize(texts_[i]);
    } else {
      size += core::PackedRows::kNumberSize;
    }
  }
  char* row = packed_->allocate(size);
  bytes_ += size;
  lastSize_ = size;
  char* to = row;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const core::FieldDesc& f = *fields_[i];
    to = core::isText(f) ? core::PackedRows::putText(to, texts_[i])
                         : core::PackedRows::putNumber(to, files::scaledColumn(stmt, first + int(i), f));
  }
  return row;
}

void Projection::add(sqlite3_stmt* stmt, int first) { rows_.push_back(pack(stmt, first)); }

void Projection::dropLast() {
  rows_.pop_back();
  packed_->giveBack(lastSize_);
  bytes_ -= lastSize_;
}

void Projection::replace(std::size_t row, sqlite3_stmt* stmt, int first) { rows_[row] = pack(stmt, first); }

void Projection::prefetch([[maybe_unused]] std::size_t row) const {
#if defined(__GNUC__)
  // The first lines of the image: a list's fields fit in a few.
  constexpr int kLines = 4, kLineBytes = 64;
  for (int line = 0; line < kLines; ++line) __builtin_prefetch(rows_[row] + line * kLineBytes);
#endif
}

void Projection::toRecord(std::size_t row, void* record) const {
  core::PackedRows::toRecord(rows_[row], fields_, record);
}

}  // namespace views
