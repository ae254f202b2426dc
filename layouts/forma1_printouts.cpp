#include "layouts/forma1_printouts.h"

namespace layouts {

namespace {

using report::BandLayout;
using report::ReportLayout;

constexpr ReportLayout page(std::span<const BandLayout> band) {
  return {.title = "forma1 Report", .area = {0, 0, 210, 297}, .paper = report::kPaperA4,
          .font = {.face = "MS Sans Serif", .size = 8, .style = ui::fontstyle::Normal}, .bands = band};
}

}  // namespace

const ReportLayout kForma1Front = page(forma1_printouts::kFrontBand);
const ReportLayout kForma1Back = page(forma1_printouts::kBackBand);
const ReportLayout kForma1StubBack = page(forma1_printouts::kStubBand);

}  // namespace layouts
