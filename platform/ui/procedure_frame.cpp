#include "platform/ui/procedure_frame.h"

#include "platform/threads/thread_context.h"
#include "platform/ui/keys.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/window_state.h"

namespace ui {

using services::Benign;
using services::Failed;

ProcedureFrame::ProcedureFrame(WindowManager& manager, ProcedureSteps& steps, FrameSettings settings)
    : manager_(manager), steps_(steps), settings_(std::move(settings)) {}

services::Level ProcedureFrame::Init(const std::function<services::Level()>& parentInit) {
  threads::ThreadContext& thread = threads::ThreadContext::current();
  thread.GlobalErrors.SetProcedureName(settings_.procedure);
  manager_.Request = thread.GlobalRequest;
  if (const services::Level result = parentInit(); result != Benign) return result;
  Window& window = manager_.window();
  if (settings_.firstField) {
    manager_.FirstField = window.control(settings_.firstField);
  } else {
    const std::vector<int> controls = window.controls();
    manager_.FirstField = controls.empty() ? 0 : controls.front();
  }
  manager_.VCRRequest = &thread.VCRRequest;
  manager_.Errors = &thread.GlobalErrors;
  thread.GlobalRequest = ProcedureRequest::None;
  thread.GlobalResponse = ProcedureResponse::None;
  if (settings_.toolbar) manager_.AddItem(*settings_.toolbar);

  steps_.beforeFiles();
  if (!openFiles()) return Failed;
  // An update form's delete request is carried out (or refused) here; the window then never opens.
  if (steps_.filesOpened() != Benign) return Failed;
  window.open();
  manager_.Opened = 1;

  steps_.windowOpened();
  if (WindowResizeClass* resizer = settings_.resizer) {
    resizer->Init(window, settings_.resizeStrategy, settings_.minimumSize, false);
    resizer->SetParentDefaults();
    manager_.AddItem(*resizer);
  }
  if (settings_.ini) fetchWindowState(*settings_.ini, settings_.procedure, window);
  if (WindowResizeClass* resizer = manager_.resizer()) {
    resizer->Resize();
    resizer->Reset();
  }

  steps_.stateRestored();
  manager_.SetAlerts();
  steps_.alertsSet();
  OHH = std::make_unique<HtmlHelpManager>(window);
  OHH->Init(QStringLiteral("instr.chm"), key::F12);
  if (*settings_.helpTopic) OHH->SetTopic(QString::fromUtf8(settings_.helpTopic));
  return Benign;
}

// Each file opens through its relation; a file that must open and does not ends the
// opening, and Kill closes only those that opened.
bool ProcedureFrame::openFiles() {
  filesOpen_ = 0;
  for (files::RelationManager* file : settings_.files) {
    if (file->Open() != Benign && settings_.filesMustOpen) break;
    ++filesOpen_;
  }
  if (filesOpen_ > 0) manager_.FilesOpened = 1;
  return filesOpen_ == settings_.files.size();
}

services::Level ProcedureFrame::Kill(const std::function<services::Level()>& parentKill) {
  if (const services::Level result = parentKill(); result != Benign) return result;
  if (manager_.FilesOpened)
    for (std::size_t i = 0; i < filesOpen_; ++i) settings_.files[i]->Close();
  steps_.filesClosed();
  if (manager_.Opened && settings_.ini) storeWindowState(*settings_.ini, settings_.procedure, manager_.window());
  threads::ThreadContext::current().GlobalErrors.SetProcedureName();
  if (OHH) {
    OHH->Kill();
    OHH.reset();
  }
  return Benign;
}

}  // namespace ui
