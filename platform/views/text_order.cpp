#include "platform/views/text_order.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/core/codepage.h"

namespace views {

namespace {

int compareBytes(std::string_view a, std::string_view b) {
  const int c = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
  if (c != 0) return c;
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// UTF-8 texts in the order of their Windows-1251 bytes. ASCII is the same in both, so
// only the rest from the first other byte on is converted.
int compareTexts(void*, int na, const void* pa, int nb, const void* pb) {
  const std::string_view a(static_cast<const char*>(pa), std::size_t(na));
  const std::string_view b(static_cast<const char*>(pb), std::size_t(nb));
  std::size_t i = 0;
  const std::size_t n = std::min(a.size(), b.size());
  while (i < n && a[i] == b[i] && static_cast<unsigned char>(a[i]) < 0x80) ++i;
  if (i == n || (static_cast<unsigned char>(a[i]) < 0x80 && static_cast<unsigned char>(b[i]) < 0x80))
    return compareBytes(a.substr(i), b.substr(i));
  // Back to the start of the character that differs, so it converts whole.
  while (i > 0 && (static_cast<unsigned char>(a[i]) & 0xC0) == 0x80) --i;
  return compareBytes(core::utf8ToCp1251(a.substr(i)), core::utf8ToCp1251(b.substr(i)));
}

}  // namespace

void registerTextOrder(sqlite3* db) { sqlite3_create_collation_v2(db, kTextOrder, SQLITE_UTF8, nullptr, compareTexts, nullptr); }

}  // namespace views
