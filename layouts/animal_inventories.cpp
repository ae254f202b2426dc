#include "layouts/animal_inventories.h"

namespace layouts {

namespace {

using report_items::arialCyr;

constexpr report::ReportLayout inventory(std::span<const report::BandLayout> b, ui::FontLayout font) {
  return {.title = "anim Report", .area = {0, 20, 210, 260}, .font = font, .bands = b};
}

}  // namespace

const report::ReportLayout kOpisT = inventory(animal_inventories::kCommodityBands, arialCyr(9));
const report::ReportLayout kOpisP = inventory(animal_inventories::kBreedingBands, {.face = "MS Sans Serif", .size = 8});

}  // namespace layouts
