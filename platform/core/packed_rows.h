#pragma once
// Rows of values held compactly in large blocks: a text as a two-byte length and its
// bytes (without the blanks that pad it in a record), a number as eight bytes. No
// allocation per row, so many rows take little more memory than their texts. Rows
// stay where they are put until the store is cleared.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/field.h"

namespace core {

class PackedRows {
 public:
  using TextLength = std::uint16_t;
  static constexpr std::size_t kNumberSize = sizeof(std::int64_t);
  static std::size_t textSize(std::string_view t) { return sizeof(TextLength) + t.size(); }

  // Room for a row of `bytes` bytes.
  char* allocate(std::size_t bytes);
  // Takes back the room of the row allocated last, of `bytes` bytes.
  void giveBack(std::size_t bytes) { used_ -= bytes; }
  void clear();

  static char* putText(char* to, std::string_view t) {
    const auto length = TextLength(t.size());
    std::memcpy(to, &length, sizeof length);
    if (length) std::memcpy(to + sizeof length, t.data(), length);
    return to + sizeof length + length;
  }
  static char* putNumber(char* to, std::int64_t v) {
    std::memcpy(to, &v, sizeof v);
    return to + sizeof v;
  }
  // Reads a value at `at` and moves past it.
  static std::string_view takeText(const char*& at) {
    TextLength length;
    std::memcpy(&length, at, sizeof length);
    const std::string_view t(at + sizeof length, length);
    at += sizeof length + length;
    return t;
  }
  static std::int64_t takeNumber(const char*& at) {
    std::int64_t v;
    std::memcpy(&v, at, sizeof v);
    at += sizeof v;
    return v;
  }
  // Copies a row of the values of `fields` (a null field: none in the row) into the
  // record, each text padded with blanks to its field's width. A text is never wider
  // than its field: it was read from one.
  static void toRecord(const char* row, std::span<const FieldDesc* const> fields, void* record);

 private:
  static constexpr std::size_t kBlock = std::size_t(1) << 20;
  std::vector<std::unique_ptr<char[]>> blocks_;
  std::size_t used_ = 0;
};

inline char* PackedRows::allocate(std::size_t bytes) {
  if (blocks_.empty() || used_ + bytes > kBlock) {
    blocks_.push_back(std::make_unique<char[]>(std::max(bytes, kBlock)));
    used_ = 0;
  }
  char* at = blocks_.back().get() + used_;
  used_ += bytes;
  return at;
}

inline void PackedRows::toRecord(const char* at, std::span<const FieldDesc* const> fields, void* record) {
  for (const FieldDesc* f : fields) {
    if (!f) continue;
    if (!isText(*f)) {
      setScaled(record, *f, takeNumber(at));
      continue;
    }
    const std::string_view t = takeText(at);
    char* to = static_cast<char*>(record) + f->offset;
    if (!t.empty()) std::memcpy(to, t.data(), t.size());
    std::memset(to + t.size(), ' ', f->size - t.size());
  }
}

inline void PackedRows::clear() {
  blocks_.clear();
  used_ = 0;
}

}  // namespace core
