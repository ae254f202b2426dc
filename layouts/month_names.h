#pragma once
// The month names in the genitive case ("«05» января"), January first: the items of
// the form's month drop lists, and the month of the date line printed on the blank.

#include <string_view>

namespace layouts {

// An empty choice, then the twelve names, as the item list of a drop list. A macro as
// well, so that a list can add items of its own by joining literals.
#define KESTROW_MONTH_ITEMS "|января|февраля|марта|апреля|мая|июня|июля|августа|сентября|октября|ноября|декабря"
inline constexpr const char* kMonthItems = KESTROW_MONTH_ITEMS;

// The genitive name of `month`, 1 to 12.
constexpr std::string_view monthName(int month) {
  std::string_view rest = kMonthItems;
  for (int i = 0; i < month; ++i) rest.remove_prefix(rest.find('|') + 1);
  return rest.substr(0, rest.find('|'));
}
static_assert(monthName(1) == "января" && monthName(5) == "мая" && monthName(12) == "декабря");

}  // namespace layouts
