#pragma once
// The inside of a browse: one sort order with its key, appended terms, range, filter
// and locator.

#include <optional>
#include <string>

#include "platform/ui/browse.h"

namespace ui {

struct BrowseClass::Order {
  const files::KeyDesc* key = nullptr;
  std::string terms;   // appended sort terms, comma-separated
  std::string filter;  // blank: none
  struct Range {
    const core::FieldDesc* field;   // of the browse file's record
    const core::FieldDesc* linked;  // of the related file's record
    files::RelationManager* related;
  };
  std::optional<Range> range;
  LocatorClass* locator = nullptr;
};

}  // namespace ui
