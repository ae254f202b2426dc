#include "platform/report/report_manager.h"

#include <QElapsedTimer>
#include <QWidget>
#include <algorithm>

#include "platform/files/file_error.h"
#include "platform/report/printer.h"
#include "platform/report/progress_controls.h"
#include "platform/ui/window.h"

namespace report {

using services::Benign;
using services::Failed;

namespace {
constexpr int kTimerHundredths = 10;
using progress::kThermometer;
}

ReportManager::ReportManager(ui::Window& progress, ReportSettings settings)
    : WindowManager(progress),
      settings_(std::move(settings)),
      frame_(*this, *this,
             {.procedure = settings_.procedure,
              .ini = settings_.ini,
              .firstField = kThermometer,
              .files = settings_.files}) {}

ReportManager::~ReportManager() = default;

void ReportManager::Init(ProcessClass& process, Report& report, PrintPreviewClass& previewer) {
  process_ = &process;
  report_ = &report;
  previewer_ = &previewer;
}

services::Level ReportManager::Init() {
  return frame_.Init([this] { return WindowManager::Init(); });
}

services::Level ReportManager::filesOpened() {
  Thermometer = 0;
  window().bind(window().control(kThermometer), ui::Var::of(Thermometer));
  return Benign;
}

void ReportManager::stateRestored() {
  ui::Window& w = window();
  w.setTimer(kTimerHundredths);
  files::RelationManager& primary = *settings_.primary;
  const int percentText = w.control(progress::kPercentText);
  if (settings_.realStep) {
    settings_.realStep->Init(settings_.stepControls);
    process_->Init(primary, w, percentText, Thermometer, *settings_.realStep, settings_.valueField);
  } else if (settings_.stringStep) {
    settings_.stringStep->Init(settings_.stepControls);
    process_->Init(primary, w, percentText, Thermometer, *settings_.stringStep, settings_.valueField);
  } else {
    process_->Init(primary, w, percentText, Thermometer, settings_.recordEstimate);
  }
  process_->AddSortOrder(settings_.key);
  if (*settings_.order) process_->AppendOrder(settings_.order);
  process_->SetFilter(settings_.filter);
  cancel_ = w.control(progress::kCancel);
  AddItem(cancel_, ui::RequestCancelled);
  w.setText(w.control(progress::kUserString), QString());
  primary.SetQuickScan(true, 1);
  SkipPreview = 0;
  Zoom = 100;
  previewer_->Zoom = Zoom;
  previewer_->AllowUserZoom = true;
  previewer_->Maximize = settings_.previewMaximized;
  if (settings_.ini) previewer_->SetINIManager(*settings_.ini);
  passing_ = reportOpened_ = false;
}

services::Level ReportManager::OpenReport() {
  if (process_->Reset() != 0) return Failed;
  const int e = process_->Next();
  if (e == files::RecordNotAvailable) {
    Errors->Throw(services::MessageId::NoRecords);
    return Failed;
  }
  if (e != 0) return Failed;
  report_->open();
  reportOpened_ = true;
  return Benign;
}

services::Level ReportManager::TakeWindowEvent() {
  const services::Level result = WindowManager::TakeWindowEvent();
  switch (event().kind) {
    case ui::EventKind::OpenWindow:
      if (!passing_ && !reportOpened_) {
        if (OpenReport() == Benign)
          passing_ = true;
        else
          endPass(ui::RequestCancelled);
      }
      break;
    case ui::EventKind::Timer:
      if (passing_) takeBatch();
      break;
    default: break;
  }
  return result;
}

// Records are taken until the view ends or the batch has used the time between two
// timer events (never more than the time slice): the pass runs at full pace, and the
// window still repaints and takes Cancel between batches.
void ReportManager::takeBatch() {
  QElapsedTimer clock;
  clock.start();
  const qint64 budget = qint64(std::min(TimeSlice, kTimerHundredths)) * 10;
  while (passing_) {
    process_->TakeRecord();
    const int e = process_->Next();
    if (e == files::RecordNotAvailable)
      endPass(ui::RequestCompleted);
    else if (e != 0)
      endPass(ui::RequestCancelled);
    if (clock.elapsed() >= budget) break;
  }
}

void ReportManager::endPass(ui::ProcedureResponse response) {
  passing_ = false;
  Response = response;
  window().setTimer(0);
  window().post(ui::EventKind::CloseWindow);
}

services::Level ReportManager::TakeCloseEvent() {
  passing_ = false;
  window().setTimer(0);
  window().host()->hide();
  if (reportOpened_) {
    if (Response == ui::RequestCompleted) {
      report_->end();
      const QPrinter& printer = chosenPrinter();
      if (SkipPreview) {
        printDocument(printer, report_->document());
      } else {
        previewer_->Zoom = Zoom;
        previewer_->Display(report_->document(), printer);
      }
    }
    report_->discard();
    reportOpened_ = false;
  }
  return WindowManager::TakeCloseEvent();
}

services::Level ReportManager::Kill() {
  return frame_.Kill([this] {
    const services::Level result = WindowManager::Kill();
    if (result == Benign && process_) {
      if (settings_.primary) settings_.primary->SetQuickScan(false, 1);
      process_->Kill();
    }
    return result;
  });
}

}  // namespace report
