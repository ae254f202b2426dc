#pragma once
// Where the layout record places a printed item: the X and Y fields of its pair, an
// offset below Y, and a type size of its own. The pair is named after the item
// ("?FRM:F2" → LAS:AXF2, LAS:AYF2), except the X field of FRM:F1 (LAS:AZF1) and the
// issuer's extra lines Z5 and Z6, which follow FRM:F49 3.0 and 6.0 mm lower in 8 pt.

#include <optional>
#include <string_view>

#include "platform/core/field.h"

namespace printing {

struct ItemPlacement {
  const core::FieldDesc* x;
  const core::FieldDesc* y;
  int belowTenths = 0;  // tenths of a millimetre added to Y
  int size = 0;         // points; 0: the layout's size
};

// Nothing for a control the layout record does not place.
std::optional<ItemPlacement> placementOf(std::string_view use);

// A layout field's value in millimetres, plus tenths of a millimetre added exactly.
double millimetres(const void* record, const core::FieldDesc& field, int tenths = 0);

}  // namespace printing
