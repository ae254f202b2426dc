#pragma once
// The program's order of texts for the database: the order of their UTF-8 bytes, as
// filters and sort expressions compare them. A view ordering by a text field names
// this collation.

#include <sqlite3.h>

namespace views {

inline constexpr const char* kTextOrder = "KESTROW_TEXT";

// Makes the collation known to a connection; doing it again changes nothing.
void registerTextOrder(sqlite3* db);

}  // namespace views
