#include "printing/detail_report.h"

#include <stdexcept>
#include <string>

#include "platform/report/print_preview.h"
#include "platform/threads/thread_context.h"

namespace printing {

namespace {

// The variable a text's use name names: "?Z2:2" names Z2, "?FRM:F2" names FRM:F2.
std::string_view variableName(std::string_view use) {
  if (!use.empty() && use.front() == '?') use.remove_prefix(1);
  const std::size_t colon = use.rfind(':');
  if (colon != std::string_view::npos && colon + 1 < use.size() &&
      use.find_first_not_of("0123456789", colon + 1) == std::string_view::npos)
    use = use.substr(0, colon);
  return use;
}

template <typename Visit>
void forEachText(const report::Report& report, Visit visit) {
  for (const report::BandLayout& band : report.layout().bands)
    for (const report::ReportControl& c : band.controls)
      if (c.kind == report::ControlKind::Text && c.total == report::Total::None) visit(c.use, variableName(c.use));
}

const data::GlobalField* findProcessValue(std::string_view name) {
  for (const auto& values : {data::formBufferFields(), data::processValueFields()})
    for (const data::GlobalField& g : values)
      if (name == g.desc.name) return &g;
  return nullptr;
}

}  // namespace

services::Level DetailProcess::TakeRecord() {
  const services::Level result = ProcessClass::TakeRecord();
  report_.print(detail_);
  return result;
}

std::vector<const core::FieldDesc*> bindRecordTexts(report::Report& report, const core::RecordLayout& layout,
                                                    void* buffer) {
  std::vector<const core::FieldDesc*> fields;
  const std::string prefix = std::string(layout.prefix) + ":";
  forEachText(report, [&](std::string_view use, std::string_view name) {
    if (!name.starts_with(prefix)) return;
    if (const core::FieldDesc* f = layout.find(name)) {
      report.bind(use, ui::Var::field(buffer, *f));
      fields.push_back(f);
    }
  });
  return fields;
}

void bindProcessTexts(report::Report& report) {
  forEachText(report, [&](std::string_view use, std::string_view name) {
    if (const data::GlobalField* g = findProcessValue(name)) report.bind(use, ui::Var::field(g->base, g->desc));
  });
}

const data::GlobalField& processValue(std::string_view name) {
  if (const data::GlobalField* g = findProcessValue(name)) return *g;
  throw std::invalid_argument("no process-wide value " + std::string(name));
}

void runReport(report::ReportManager& manager, report::ProcessClass& process, report::Report& report) {
  report::PrintPreviewClass previewer;
  manager.Init(process, report, previewer);
  threads::ThreadContext::current().GlobalResponse = manager.Run();
}

}  // namespace printing
