#include "platform/views/text_order.h"

#include <algorithm>
#include <cstring>

namespace views {

namespace {

// UTF-8 texts in the order of their bytes, which is the order of their characters'
// code points: the order in which filters and sort expressions compare texts.
int compareTexts(void*, int na, const void* pa, int nb, const void* pb) {
  const int c = std::memcmp(pa, pb, std::size_t(std::min(na, nb)));
  if (c != 0) return c;
  return na < nb ? -1 : (na > nb ? 1 : 0);
}

}  // namespace

void registerTextOrder(sqlite3* db) {
  sqlite3_create_collation_v2(db, kTextOrder, SQLITE_UTF8, nullptr, compareTexts, nullptr);
}

}  // namespace views
