#include "platform/files/record_codec.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/core/casefold.h"
#include "platform/core/codepage.h"

namespace files {

namespace {

using core::FieldDesc;
using core::FieldType;

bool isAscii(std::string_view s) {
  for (const char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// Decodes one UTF-8 character at s[i]; advances i. Malformed input gives U+FFFD.
char32_t nextCodePoint(const unsigned char* s, int n, int& i) {
  const unsigned char lead = s[i++];
  if (lead < 0x80) return lead;
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  char32_t u = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= n || (s[i] & 0xC0) != 0x80) return 0xFFFD;
    u = (u << 6) | (s[i++] & 0x3F);
  }
  return u;
}

// UTF-8 into a blank-padded Windows-1251 field, cut to its width. ASCII and the
// Cyrillic letters А…я (U+0410…U+044F, 0xC0…0xFF in Windows-1251), which make up
// nearly all stored text, take the short way.
void decodeText(const unsigned char* s, int n, char* out, std::size_t width) {
  std::size_t o = 0;
  for (int i = 0; i < n && o < width;) {
    const unsigned char c = s[i];
    if (c < 0x80) {
      out[o++] = char(c);
      ++i;
    } else if ((c == 0xD0 || c == 0xD1) && i + 1 < n && (s[i + 1] & 0xC0) == 0x80) {
      const char32_t u = char32_t((c & 0x1F) << 6 | (s[i + 1] & 0x3F));
      out[o++] = u >= 0x410 && u <= 0x44F ? char(0xC0 + (u - 0x410)) : core::cp1251Of(u);
      i += 2;
    } else {
      out[o++] = core::cp1251Of(nextCodePoint(s, n, i));
    }
  }
  std::memset(out + o, ' ', width - o);
}

double scale(int places) { return double(core::pow10(places)); }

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
      if (isAscii(text)) {
        sqlite3_bind_text(stmt, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
      } else {
        const std::string utf8 = core::cp1251ToUtf8(text);
        sqlite3_bind_text(stmt, index, utf8.data(), int(utf8.size()), SQLITE_TRANSIENT);
      }
    } else if (f.type == FieldType::kDecimal && f.places > 0) {
      sqlite3_bind_double(stmt, index, double(core::scaledOf(record, f)) / scale(f.places));
    } else {
      sqlite3_bind_int64(stmt, index, core::scaledOf(record, f));
    }
  }
}

void readRecord(sqlite3_stmt* stmt, int first, void* record, const core::RecordLayout& layout) {
  for (std::size_t i = 0; i < layout.count; ++i) {
    const FieldDesc& f = layout.fields[i];
    const int column = first + int(i);
    if (f.type == FieldType::kText) {
      const auto* s = sqlite3_column_text(stmt, column);
      decodeText(s, s ? sqlite3_column_bytes(stmt, column) : 0, static_cast<char*>(record) + f.offset, f.size);
    } else if (f.type == FieldType::kDecimal && f.places > 0) {
      core::setScaled(record, f, std::llround(sqlite3_column_double(stmt, column) * scale(f.places)));
    } else {
      core::setScaled(record, f, sqlite3_column_int64(stmt, column));
    }
  }
}

KeyValue keyValueOf(const void* record, const FieldDesc& keyField) {
  KeyValue v;
  if (keyField.type == FieldType::kText) {
    v.bytes = core::collationKey(core::textOf(record, keyField));
    v.null = v.bytes.empty();
  } else {
    v.number = core::scaledOf(record, keyField);
    v.null = v.number == 0;
  }
  return v;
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
    case SQLITE_NULL:
      break;
    case SQLITE_BLOB:
      v.null = false;
      v.bytes.assign(static_cast<const char*>(sqlite3_column_blob(stmt, column)), sqlite3_column_bytes(stmt, column));
      break;
    default:
      v.null = false;
      v.number = sqlite3_column_int64(stmt, column);
  }
  return v;
}

}  // namespace files
