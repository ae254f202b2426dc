#include "printing/item_placement.h"

#include <string>

#include "data/records.h"
#include "layouts/forma1_printouts.h"
#include "platform/ui/use_name.h"
#include "platform/ui/variable.h"

namespace printing {

namespace {

// Names both backs of the printouts have.
using BackUse = ui::UseIn<layouts::forma1_printouts::kBackBand, layouts::forma1_printouts::kStubBand>;

struct ExtraLine {
  BackUse use;
  int belowTenths;
};
constexpr ExtraLine kIssuerLines[] = {{"?Z5", 30}, {"?Z6", 60}};
constexpr int kIssuerLineSize = 8;

}  // namespace

std::optional<ItemPlacement> placementOf(std::string_view use) {
  const core::RecordLayout& las = data::LastRecord::layout();
  for (const ExtraLine& line : kIssuerLines)
    if (use == line.use) return ItemPlacement{las.find("AXF49"), las.find("AYF49"), line.belowTenths, kIssuerLineSize};
  constexpr std::string_view prefix = "?FRM:";
  if (!use.starts_with(prefix)) return std::nullopt;
  const std::string item(use.substr(prefix.size()));
  const core::FieldDesc* x = las.find((item == "F1" ? "AZ" : "AX") + item);
  const core::FieldDesc* y = las.find("AY" + item);
  if (!x || !y) return std::nullopt;
  return ItemPlacement{x, y};
}

double millimetres(const void* record, const core::FieldDesc& field, int tenths) {
  const ui::Var v = ui::Var::field(const_cast<void*>(record), field);
  std::int64_t scale = 1;
  for (int i = 0; i < field.places; ++i) scale *= 10;
  // Tenths in the field's own places, so the sum is exact before it becomes a double.
  const std::int64_t scaled = v.scaled() + tenths * scale / 10;
  return double(scaled) / double(scale);
}

}  // namespace printing
