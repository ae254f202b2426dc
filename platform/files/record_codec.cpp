#include "platform/files/record_codec.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/core/casefold.h"

namespace files {

namespace {

using core::FieldDesc;
using core::FieldType;

double scale(int places) { return double(core::pow10(places)); }

// More bytes than any key takes: at most four for each character of a field, which has
// four bytes a character and fewer than 64 KiB.
constexpr std::size_t kMaxKeyBytes = std::size_t(1) << 16;

}  // namespace

bool storedExactly(const FieldDesc& f) {
  return f.type != FieldType::kDecimal || f.places == 0 || 2 * int(f.size) - 1 <= std::numeric_limits<double>::digits10;
}

const char* sqlTypeOf(const FieldDesc& f) {
  if (f.type == FieldType::kText) return "TEXT";
  return f.type == FieldType::kDecimal && f.places > 0 ? "REAL" : "INTEGER";
}

void bindRecord(sqlite3_stmt* stmt, int first, const void* record, const core::RecordLayout& layout) {
  for (std::size_t i = 0; i < layout.count; ++i) {
    const FieldDesc& f = layout.fields[i];
    const int index = first + int(i);
    if (f.type == FieldType::kText) {
      const std::string_view text = core::textOf(record, f);
      sqlite3_bind_text(stmt, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
    } else if (f.type == FieldType::kDecimal && f.places > 0) {
      sqlite3_bind_double(stmt, index, double(core::scaledOf(record, f)) / scale(f.places));
    } else {
      sqlite3_bind_int64(stmt, index, core::scaledOf(record, f));
    }
  }
}

std::string_view textColumn(sqlite3_stmt* stmt, int column, const FieldDesc& f) {
  const auto* s = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  if (!s) return {};
  return core::firstCharacters({s, std::size_t(sqlite3_column_bytes(stmt, column))}, core::textWidth(f));
}

std::int64_t scaledColumn(sqlite3_stmt* stmt, int column, const FieldDesc& f) {
  if (f.type == FieldType::kDecimal && f.places > 0)
    return std::llround(sqlite3_column_double(stmt, column) * scale(f.places));
  return sqlite3_column_int64(stmt, column);
}

void readRecord(sqlite3_stmt* stmt, int first, void* record, const core::RecordLayout& layout) {
  for (std::size_t i = 0; i < layout.count; ++i) {
    const FieldDesc& f = layout.fields[i];
    const int column = first + int(i);
    if (f.type == FieldType::kText)
      core::textAt(record, f).assign(textColumn(stmt, column, f));
    else
      core::setScaled(record, f, scaledColumn(stmt, column, f));
  }
}

KeyValue keyValueOf(const void* record, const FieldDesc& keyField) {
  return keyValueOf(record, keyField, core::textWidth(keyField));
}

KeyValue keyValueOf(const void* record, const FieldDesc& keyField, std::size_t width) {
  KeyValue v;
  if (keyField.type == FieldType::kText) {
    v.bytes = core::collationKey(core::firstCharacters(core::textOf(record, keyField), width));
    v.null = v.bytes.empty();
  } else {
    v.number = core::scaledOf(record, keyField);
    v.null = v.number == 0;
  }
  return v;
}

// The prefix with its last byte raised, after dropping the bytes that cannot be; a
// prefix of such bytes alone is followed by bytes longer than any key can be.
std::string keyPrefixEnd(std::string_view prefix) {
  std::string end(prefix);
  while (!end.empty() && static_cast<unsigned char>(end.back()) == 0xFF) end.pop_back();
  if (end.empty()) return std::string(prefix) + std::string(kMaxKeyBytes, char(0xFF));
  end.back() = char(static_cast<unsigned char>(end.back()) + 1);
  return end;
}

void bindKey(sqlite3_stmt* stmt, int index, const KeyValue& value, const FieldDesc& keyField) {
  if (value.null)
    sqlite3_bind_null(stmt, index);
  else if (keyField.type == FieldType::kText)
    sqlite3_bind_blob(stmt, index, value.bytes.data(), int(value.bytes.size()), SQLITE_TRANSIENT);
  else
    sqlite3_bind_int64(stmt, index, value.number);
}

KeyValue columnKey(sqlite3_stmt* stmt, int column) {
  KeyValue v;
  switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_NULL: break;
    case SQLITE_BLOB:
      v.null = false;
      v.bytes.assign(static_cast<const char*>(sqlite3_column_blob(stmt, column)), sqlite3_column_bytes(stmt, column));
      break;
    default: v.null = false; v.number = sqlite3_column_int64(stmt, column);
  }
  return v;
}

}  // namespace files
