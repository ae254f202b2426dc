#pragma once
// The report manager: the window manager of a report procedure's progress window. It
// runs the frame every printed output shares:
//
//   Init     the procedure's name on the thread's error reporter, its files opened,
//            the progress window opened at its stored place, the pass set up over the
//            primary file (order, filter, progress estimator), Cancel registered,
//            quick scan on, the preview's settings, help on F12;
//   the pass when the window opens the report is opened (OpenReport): the view is
//            reset and its first record read; an empty view shows NoRecords and ends
//            with RequestCancelled. On each timer event (every 10 hundredths) a batch
//            of records is taken: the process's TakeRecord, then the next record, for
//            up to the time until the next timer event. The end of the view answers
//            RequestCompleted; Cancel (or a read error) RequestCancelled;
//   closing  the progress window hides; after a complete pass the pages go to the
//            preview, and to the printer when the user prints from it; otherwise
//            they are dropped;
//   Kill     quick scan off, the files closed, the window's place stored.
//
// Its Init and Kill run the steps every window procedure shares (ui::ProcedureFrame);
// the pass's set-up stands at the frame's places: the progress bar is bound before
// the window opens, the pass is set up once the window has its stored place.
//
// How a report procedure uses it (see also report.h and process.h):
//
//   ui::Window progress(layouts::kProgressWindow);      // "?PROGRESS:…" controls
//   report::Report report(layouts::kMyReport);          // bind its controls
//   MyProcess process;                                  // its TakeRecord prints bands
//   process.BindField("nform", ...); process.SetFields(...);
//   report::PrintPreviewClass previewer;
//   report::ReportManager manager(progress, {.procedure = "My_Report", .files = {...},
//       .primary = Relate_FILE, .key = &FILE_K1, .filter = "...", .ini = &INIMgr});
//   manager.Init(process, report, previewer);
//   GlobalResponse = manager.Run();
//
// A procedure overrides OpenReport to apply a filter known only when the pass begins.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/files/relation_manager.h"
#include "platform/report/print_preview.h"
#include "platform/report/process.h"
#include "platform/report/report.h"
#include "platform/ui/procedure_frame.h"
#include "platform/ui/window_manager.h"

namespace report {

struct ReportSettings {
  const char* procedure = "";                  // error reporter name and INI section
  std::vector<files::RelationManager*> files;  // opened in Init, closed in Kill, in order
  files::RelationManager* primary = nullptr;   // the file the pass reads
  StepRealClass* realStep = nullptr;           // a progress estimator, or none
  StepStringClass* stringStep = nullptr;
  int stepControls = 0;
  ui::Var valueField;                   // the estimator's value field
  std::int64_t recordEstimate = 0;      // without an estimator; 0: the file's count
  const files::KeyDesc* key = nullptr;  // order: a key and/or appended terms
  const char* order = "";
  const char* filter = "";
  services::INIClass* ini = nullptr;  // window places; none: not kept
  bool previewMaximized = false;
};

class ReportManager : public ui::WindowManager, protected ui::ProcedureSteps {
 public:
  ReportManager(ui::Window& progress, ReportSettings settings);
  ~ReportManager() override;

  // The pass, the report it prints and the preview that shows it.
  void Init(ProcessClass& process, Report& report, PrintPreviewClass& previewer);
  services::Level Init() override;
  services::Level Kill() override;
  services::Level TakeWindowEvent() override;
  services::Level TakeCloseEvent() override;
  // Resets the pass and reads its first record; Benign when there is one. An empty
  // view shows NoRecords. Anything else ends the run with RequestCancelled and no pages.
  virtual services::Level OpenReport();

  std::uint8_t SkipPreview = 0;  // 1: pages go to the printer without a preview
  int Zoom = 100;
  int TimeSlice = 100;           // hundredths of a second a batch may take at most
  std::uint8_t Thermometer = 0;  // Progress:Thermometer, 0 to 100
  ProcessClass* process() const { return process_; }

 protected:
  services::Level filesOpened() override;
  void stateRestored() override;

 private:
  void takeBatch();
  void endPass(ui::ProcedureResponse response);

  ReportSettings settings_;
  ui::ProcedureFrame frame_;
  ProcessClass* process_ = nullptr;
  Report* report_ = nullptr;
  PrintPreviewClass* previewer_ = nullptr;
  bool passing_ = false;
  bool reportOpened_ = false;
  int cancel_ = 0;
};

}  // namespace report
