#include "printing/animal_inventories.h"

#include "data/thread_data.h"
#include "layouts/animal_inventories.h"
#include "layouts/progress_window.h"
#include "platform/ui/use_name.h"
#include "printing/detail_report.h"

namespace printing {

namespace {

// The names of controls and bands that both inventories have.
using Use = ui::UseIn<layouts::animal_inventories::kCommodityBands, layouts::animal_inventories::kBreedingBands>;

// The animals of one certificate: no key, only the filter on the number and the order
// of the line numbers.
void runInventory(const char* procedure, const report::ReportLayout& layout) {
  ui::Window progress(layouts::kProgressWindow);
  report::Report report(layout);
  std::vector<const core::FieldDesc*> fields = bindRecordTexts(report, data::AnimRecord::layout(), &ANI);
  bindProcessTexts(report);
  report.bindBreak("ANI:NFORM", ui::Var::of(ANI.NFORM));

  DetailProcess process(report, Use("?DETAIL"));
  report::ReportManager manager(progress, {.procedure = procedure,
                                           .files = {Relate_ANIM},
                                           .primary = Relate_ANIM,
                                           .valueField = {},
                                           .order = "+ani:npp",
                                           .filter = "nform=ani:nform",
                                           .ini = &data::INIMgr,
                                           .previewMaximized = true});
  const data::GlobalField& nform = processValue("NFORM");
  process.BindField("nform", nform.desc, nform.base);
  process.SetFields(std::move(fields));
  runReport(manager, process, report);
}

}  // namespace

void Opis_t() { runInventory("Opis_t", layouts::kOpisT); }
void Opis_p() { runInventory("Opis_p", layouts::kOpisP); }

}  // namespace printing
