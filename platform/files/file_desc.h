#pragma once
// The declaration of a data file: its name, its record layout and its keys. Process-
// wide constants; every thread's instance of the file refers to the same declaration.

#include <span>

#include "platform/core/field.h"

namespace files {

// A key of one component, ascending, duplicates allowed, case ignored for text, and
// optional: a record whose key field is zero or blank is not entered in the key.
struct KeyDesc {
  const char* name;   // "K1"
  const char* field;  // the field it orders by, "NOMSV"
};

struct FileDesc {
  const char* name;  // as declared; a name without an extension gets ".DAT" on disk
  const core::RecordLayout& (*layout)();
  std::span<const KeyDesc* const> keys;
  // The fields its lists show, stored at the front of each row of a new file: a long
  // row spills onto overflow pages, and a field near its end is read only by walking
  // them. The rest follow in record order. A file made before keeps its own order.
  std::span<const char* const> storedFirst = {};
};

}  // namespace files
