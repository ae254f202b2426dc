#include "printing/period_report.h"

#include "data/thread_data.h"
#include "layouts/period_report.h"
#include "layouts/progress_window.h"
#include "platform/ui/use_name.h"
#include "printing/detail_report.h"

namespace printing {

namespace {

using Use = ui::UseIn<layouts::period_report::kBands>;

// The period and status of one report, taken when it begins, so that a change in the
// period window meanwhile does not reach a report already running.
struct Period {
  core::DateField from = data::D1;
  core::DateField to = data::D2;
  core::Text<9> status = data::COMMENT;
};

const core::FieldDesc kFromDesc = core::describeField<core::DateField>("D1", 0);
const core::FieldDesc kToDesc = core::describeField<core::DateField>("D2", 0);
const core::FieldDesc kStatusDesc = core::describeField<core::Text<9>>("COMMENT", 0);

}  // namespace

void Rep_input1() {
  Period period;
  ui::Window progress(layouts::kProgressWindowPlain);
  report::Report report(layouts::kRepInput1);
  std::vector<const core::FieldDesc*> fields = bindRecordTexts(report, data::Forma1Record::layout(), &FRM);
  report.bind(Use("?D1"), ui::Var::of(period.from));
  report.bind(Use("?D2"), ui::Var::of(period.to));
  report.bind(Use("?COMMENT"), ui::Var::of(period.status));
  // The closing line's group is the authority's Z2: one group for the whole report.
  report.bindBreak("Z2", ui::Var::of(data::Z2));

  DetailProcess process(report, Use("?DETAIL"));
  report::ReportManager manager(progress, {.procedure = "Rep_input1",
                                           .files = {Relate_FORMA1},
                                           .primary = Relate_FORMA1,
                                           .valueField = {},
                                           .order = "+FRM:datavv,+FRM:nomsv",
                                           .filter = "(d1<=frm:datavv) and (d2>=frm:datavv) and (comment=frm:comment)",
                                           .ini = &data::INIMgr});
  process.BindField("d1", kFromDesc, &period.from);
  process.BindField("d2", kToDesc, &period.to);
  process.BindField("comment", kStatusDesc, &period.status);
  process.SetFields(std::move(fields));
  runReport(manager, process, report);
}

}  // namespace printing
