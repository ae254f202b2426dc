#pragma once
// What the period and query reports and the animal inventories share: a pass whose
// step prints the detail band for every record taken, the report's texts bound by
// their names to the record buffers and process-wide values, and the run of the
// report frame with its preview.

#include <string_view>
#include <vector>

#include "data/globals.h"
#include "platform/report/report.h"
#include "platform/report/report_manager.h"

namespace printing {

// The step of the pass: the detail band (its use name, "?DETAIL") for the record in hand.
class DetailProcess final : public report::ProcessClass {
 public:
  DetailProcess(report::Report& report, const char* detail) : report_(report), detail_(detail) {}
  services::Level TakeRecord() override;

 private:
  report::Report& report_;
  const char* detail_;
};

// Binds every text of the report whose name is a field of `layout` ("?FRM:F2",
// "?ANI:NPP") to that field of `buffer`; returns the fields bound, for the pass to read.
std::vector<const core::FieldDesc*> bindRecordTexts(report::Report& report, const core::RecordLayout& layout,
                                                    void* buffer);
// Binds every text named after a process-wide value ("?Z1", "?Z2:2", "?F49") to it.
void bindProcessTexts(report::Report& report);
// A process-wide value by name ("NFORM").
const data::GlobalField& processValue(std::string_view name);

// Runs the report procedure whose manager is `manager`: the pass over `process`
// printing `report`, then the preview; the answer is left in GlobalResponse.
void runReport(report::ReportManager& manager, report::ProcessClass& process, report::Report& report);

}  // namespace printing
