#include "platform/report/page_model.h"

namespace report {

const PlacedText* Page::text(std::string_view use) const {
  for (const PlacedText& t : texts)
    if (t.use == use) return &t;
  return nullptr;
}

}  // namespace report
