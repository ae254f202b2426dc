#include "printing/query_report.h"

#include <string>

#include "data/files.h"
#include "data/thread_data.h"
#include "layouts/progress_window.h"
#include "layouts/query_report.h"
#include "platform/ui/use_name.h"
#include "printing/detail_report.h"

namespace printing {

namespace {

using Use = ui::UseIn<layouts::query_report::kBands>;

// The query's filter applies when the pass begins; its beginning is printed in the
// page header.
class QueryReportManager final : public report::ReportManager {
 public:
  QueryReportManager(ui::Window& progress, report::ReportSettings settings, std::string filter)
      : ReportManager(progress, std::move(settings)), filter_(std::move(filter)) {}

  services::Level OpenReport() override {
    ZAPROS = filter_;  // the first 60 characters
    if (!filter_.empty()) process()->SetFilter(filter_);
    return ReportManager::OpenReport();
  }

  core::Text<60> ZAPROS;

 private:
  std::string filter_;
};

// The text the register handed over, taken before this thread first waits, so that no
// other report can take it meanwhile; the slot is left blank.
std::string takeQueryFilter() {
  std::string filter = data::GLO_ReportQueryResult.str();
  data::GLO_ReportQueryResult.clear();
  return filter;
}

}  // namespace

void Rep_input11() {
  std::string filter = takeQueryFilter();
  ui::Window progress(layouts::kProgressWindowPlain);
  report::Report report(layouts::kRepInput11);
  std::vector<const core::FieldDesc*> fields = bindRecordTexts(report, data::Forma1Record::layout(), &FRM);
  bindRecordTexts(report, data::KagentRecord::layout(), &KAG);
  report.bindBreak("KAG:ID", ui::Var::of(KAG.ID));

  DetailProcess process(report, Use("?DETAIL"));
  report::StepStringClass step;
  QueryReportManager manager(progress,
                             {.procedure = "Rep_input11",
                              .files = {Relate_FORMA1},
                              .primary = Relate_FORMA1,
                              .stringStep = &step,
                              .stepControls = 5,
                              .valueField = ui::Var::of(FRM.F2),
                              .key = &data::FRM_K2,
                              .order = "+FRM:datavv,+FRM:nomsv",
                              .ini = &data::INIMgr},
                             std::move(filter));
  report.bind(Use("?ZAPROS"), ui::Var::of(manager.ZAPROS));
  // The period report's names, for a query that reads them.
  for (const auto& [name, value] : {std::pair{"d1", "D1"}, std::pair{"d2", "D2"}}) {
    const data::GlobalField& g = processValue(value);
    process.BindField(name, g.desc, g.base);
  }
  process.SetJoin(*Relate_KAGENT, data::KAG_K2, *data::Forma1Record::layout().find("F2"));
  process.SetFields(std::move(fields));
  runReport(manager, process, report);
}

}  // namespace printing
