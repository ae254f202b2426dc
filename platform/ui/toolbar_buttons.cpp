#include "platform/ui/toolbar_buttons.h"

#include <algorithm>
#include <cctype>

namespace ui::toolbar {

int standardNumber(std::string_view use) {
  for (const Button& b : buttons)
    if (std::equal(use.begin(), use.end(), b.use.begin(), b.use.end(),
                   [](char x, char y) { return std::toupper(static_cast<unsigned char>(x)) == y; }))
      return b.number;
  return 0;
}

}  // namespace ui::toolbar
