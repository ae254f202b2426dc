#include "procedures/procedure_window.h"

#include "data/globals.h"

namespace procedures {

ProcedureWindow::ProcedureWindow(ui::Window& window, const char* name, ui::WindowResizeClass* resizer,
                                 ui::AppStrategy resizeStrategy)
    : WindowManager(window),
      Frame(*this, *this,
            {.procedure = name,
             .ini = &data::INIMgr,
             .toolbar = &Toolbar,
             .resizer = resizer,
             .resizeStrategy = resizeStrategy}) {}

services::Level ProcedureWindow::Init() {
  return Frame.Init([this] { return WindowManager::Init(); });
}

services::Level ProcedureWindow::Kill() {
  return Frame.Kill([this] { return WindowManager::Kill(); });
}

services::Level ProcedureWindow::TakeSelected() {
  Highlight.select(window(), field());
  return WindowManager::TakeSelected();
}

}  // namespace procedures
