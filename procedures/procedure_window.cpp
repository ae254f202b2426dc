#include "procedures/procedure_window.h"

#include "data/globals.h"
#include "platform/threads/thread_context.h"
#include "platform/ui/keys.h"
#include "platform/ui/window_state.h"

namespace procedures {

ProcedureWindow::ProcedureWindow(ui::Window& window, const char* name, ui::WindowResizeClass* resizer,
                                 ui::AppStrategy resizeStrategy)
    : WindowManager(window), name_(name), resizer_(resizer), resizeStrategy_(resizeStrategy) {}

services::Level ProcedureWindow::Init() {
  takeRequest(name_);
  if (const services::Level result = WindowManager::Init(); result != services::Benign) return result;
  const std::vector<int> controls = window().controls();
  FirstField = controls.empty() ? 0 : controls.front();
  takeThread();
  AddItem(Toolbar);
  window().open();
  Opened = 1;
  if (resizer_) {
    resizer_->Init(window(), resizeStrategy_, false, false);
    resizer_->SetParentDefaults();
    AddItem(*resizer_);
  }
  ui::fetchWindowState(data::INIMgr, name_, window());
  if (resizer_) {
    resizer_->Resize();
    resizer_->Reset();
  }
  SetAlerts();
  OHH = std::make_unique<ui::HtmlHelpManager>(window());
  OHH->Init(QStringLiteral("instr.chm"), ui::key::F12);
  return services::Benign;
}

services::Level ProcedureWindow::Kill() {
  if (const services::Level result = WindowManager::Kill(); result != services::Benign) return result;
  if (Opened) ui::storeWindowState(data::INIMgr, name_, window());
  threads::ThreadContext::current().GlobalErrors.SetProcedureName();
  if (OHH) {
    OHH->Kill();
    OHH.reset();
  }
  return services::Benign;
}

services::Level ProcedureWindow::TakeSelected() {
  Highlight.select(window(), field());
  return WindowManager::TakeSelected();
}

}  // namespace procedures
