#include "printing/forma1_printouts.h"

#include <vector>

#include "data/dictionary.h"
#include "data/files.h"
#include "data/globals.h"
#include "data/thread_data.h"
#include "layouts/forma1_printouts.h"
#include "layouts/progress_window.h"
#include "platform/core/qt_text.h"
#include "platform/report/report_manager.h"
#include "platform/services/procedure_registry.h"
#include "platform/threads/thread_context.h"
#include "platform/ui/use_name.h"
#include "platform/ui/window.h"
#include "printing/item_placement.h"

namespace printing {

namespace {

namespace printouts = layouts::forma1_printouts;
// Names every printout has, and names both backs have.
using Use = ui::UseIn<printouts::kFrontBand, printouts::kBackBand, printouts::kStubBand>;
using BackUse = ui::UseIn<printouts::kBackBand, printouts::kStubBand>;

struct PlacedControl {
  int control;
  ItemPlacement placement;
};

// The variable a control prints: the certificate's field of its name, or Z5, Z6.
ui::Var variableOf(std::string_view use) {
  if (use == BackUse("?Z5")) return ui::Var::of(data::Z5);
  if (use == BackUse("?Z6")) return ui::Var::of(data::Z6);
  constexpr std::string_view prefix = "?FRM:";
  if (!use.starts_with(prefix)) return {};
  const core::FieldDesc* f = data::Forma1Record::layout().find(use.substr(prefix.size()));
  return f ? ui::Var::field(&FRM, *f) : ui::Var{};
}

const data::GlobalField& processValue(std::string_view name) {
  for (const data::GlobalField& g : data::processValueFields())
    if (name == g.desc.name) return g;
  throw std::logic_error("no process value " + std::string(name));
}

// The per-certificate step: the layout record read, every item placed and fonted from
// it, the page shifted by the print shift, the page printed.
class PrintoutProcess final : public report::ProcessClass {
 public:
  PrintoutProcess(report::Report& report, std::vector<PlacedControl> placed)
      : report_(report), placed_(std::move(placed)) {}

  services::Level TakeRecord() override {
    Access_LAST->Set(data::LAS_K1);
    Access_LAST->TryNext();  // an empty layout file leaves the buffer as it is
    const data::LastRecord& las = LAS;
    const QString face = core::toQString(las.TYPEFACE.view()).trimmed();
    for (const PlacedControl& p : placed_) {
      report_.setX(p.control, millimetres(&las, *p.placement.x));
      report_.setY(p.control, millimetres(&las, *p.placement.y, p.placement.belowTenths));
      report_.setFontStyle(p.control, las.FONTSTYLE);
      report_.setFontFace(p.control, face);
      report_.setFontSize(p.control, p.placement.size ? p.placement.size : int(las.FONTSIZE));
      report_.setFontColor(p.control, las.FONTCOLOR);
      report_.setCharset(p.control, las.CHARSET);
    }
    report_.setOrigin(double(data::AX.scaled()) / 10, double(data::AY.scaled()) / 10);
    const services::Level result = ProcessClass::TakeRecord();
    report_.print(Use("?DETAIL"));
    return result;
  }

 private:
  report::Report& report_;
  std::vector<PlacedControl> placed_;
};

void runPrintout(const char* name, const report::ReportLayout& layout) {
  ui::Window progress(layouts::kProgressWindow);
  report::Report rpt(layout);
  std::vector<PlacedControl> placed;
  std::vector<const core::FieldDesc*> fields{data::Forma1Record::layout().find("NOMSV")};
  for (const int c : rpt.controls()) {
    const std::string_view use = rpt.use(c);
    rpt.bind(c, variableOf(use));
    if (const auto p = placementOf(use)) placed.push_back({c, *p});
    if (use.starts_with("?FRM:")) fields.push_back(data::Forma1Record::layout().find(use.substr(5)));
  }
  PrintoutProcess process(rpt, std::move(placed));
  const data::GlobalField& nform = processValue("NFORM");
  process.BindField("nform", nform.desc, nform.base);
  process.SetFields(fields);
  report::StepRealClass stepper;
  report::PrintPreviewClass previewer;
  report::ReportManager manager(progress, {.procedure = name,
                                           .files = {Relate_LAST, Relate_FORMA1},
                                           .primary = Relate_FORMA1,
                                           .realStep = &stepper,
                                           .stepControls = 4,
                                           .valueField = ui::Var::of(FRM.NOMSV),
                                           .key = &data::FRM_K1,
                                           .filter = "nform=FRM:nomsv",
                                           .ini = &data::INIMgr,
                                           .previewMaximized = true});
  manager.Init(process, rpt, previewer);
  threads::ThreadContext::current().GlobalResponse = manager.Run();
}

}  // namespace

void Print_F1_1() { runPrintout("Print_F1_1", layouts::kForma1Front); }
void Print_F1_2() { runPrintout("Print_F1_2", layouts::kForma1Back); }
void Print_F1_3() { runPrintout("Print_F1_3", layouts::kForma1StubBack); }

void fillFirstLayout(data::LastRecord& record) {
  record.NFORM = 1;
  record.NAME = "Настройка по бланку";
  // Every item at its designed place. The backs share their pairs: the back's design
  // places them, the stub's only the items it alone prints.
  for (const report::ReportLayout* layout : {&layouts::kForma1Front, &layouts::kForma1Back, &layouts::kForma1StubBack})
    for (const report::ReportControl& c : layout->bands[0].controls) {
      const auto p = placementOf(c.use);
      if (!p || p->belowTenths) continue;
      const ui::Var x = ui::Var::field(&record, *p->x), y = ui::Var::field(&record, *p->y);
      if (!x.blank() || !y.blank()) continue;
      x.setScaled(std::int64_t(c.at.x * 10 + 0.5) * (p->x->places == 2 ? 10 : 1));
      y.setScaled(std::int64_t(c.at.y * 10 + 0.5) * (p->y->places == 2 ? 10 : 1));
    }
  record.TYPEFACE = "Times New Roman CYR";
  record.FONTSIZE = 11;
  record.FONTCOLOR = 0;
  record.FONTSTYLE = ui::fontstyle::Bold;
  record.CHARSET = 204;
}

void registerPrintouts() {
  services::registerProcedure("Print_F1_1", Print_F1_1);
  services::registerProcedure("Print_F1_2", Print_F1_2);
  services::registerProcedure("Print_F1_3", Print_F1_3);
  data::setFirstLayout(fillFirstLayout);
}

}  // namespace printing
