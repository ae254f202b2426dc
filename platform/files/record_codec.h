#pragma once
// A record as a table row and back: one column per field, texts as UTF-8 without
// trailing blanks, whole decimals, dates and longs as integers, decimals with places
// as reals (read back rounded to the places). Keys as the values of their key columns.

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/field.h"

namespace files {

const char* sqlTypeOf(const core::FieldDesc& f);
// False for a decimal with places too long for a real to carry every digit (more than
// 15 digits): its value would come back changed.
bool storedExactly(const core::FieldDesc& f);

// Binds the record's fields, in order, to the parameters from `first` on.
void bindRecord(sqlite3_stmt* stmt, int first, const void* record, const core::RecordLayout& layout);
// Reads the fields, in order, from the columns from `first` on.
void readRecord(sqlite3_stmt* stmt, int first, void* record, const core::RecordLayout& layout);
// A field's value in a selected column: a text cut to the field's width, a number as
// a value times 10^places.
std::string_view textColumn(sqlite3_stmt* stmt, int column, const core::FieldDesc& f);
std::int64_t scaledColumn(sqlite3_stmt* stmt, int column, const core::FieldDesc& f);

// The value of a record in a key: the number, or the case-folded text as bytes whose
// plain order is the key's order; null for a zero number or a blank text, which the
// key leaves out.
struct KeyValue {
  bool null = true;
  std::int64_t number = 0;
  std::string bytes;  // text keys

  friend bool operator==(const KeyValue&, const KeyValue&) = default;
};

KeyValue keyValueOf(const void* record, const core::FieldDesc& keyField);
// The value of a text in a key, cut to its first `width` characters: how a link to a
// narrower text sees it (numbers are never cut).
KeyValue keyValueOf(const void* record, const core::FieldDesc& keyField, std::size_t width);
// A bound above every key value that begins with `prefix` and below every other value
// above `prefix`: the values from `prefix` up to it are those that begin with it.
std::string keyPrefixEnd(std::string_view prefix);
void bindKey(sqlite3_stmt* stmt, int index, const KeyValue& value, const core::FieldDesc& keyField);
KeyValue columnKey(sqlite3_stmt* stmt, int column);

}  // namespace files
