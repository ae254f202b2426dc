#pragma once
// The program's order of texts for the database: texts are stored as UTF-8, but the
// program orders them by their Windows-1251 bytes (as filters and sort expressions
// compare them), so a view ordering by a text field names this collation.

#include <sqlite3.h>

namespace views {

inline constexpr const char* kTextOrder = "KESTROW_TEXT";

// Makes the collation known to a connection; doing it again changes nothing.
void registerTextOrder(sqlite3* db);

}  // namespace views
