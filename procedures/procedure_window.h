#pragma once
// The steps that every window procedure's Init and Kill share: the procedure's name on
// the thread's error reporter, the request handed over, the toolbar, opening the
// window, the resizer, the window's state in the INI file, the alert keys, context
// help from "instr.chm" on F12; and the focus highlight of its TakeSelected. A procedure derives its ThisWindow from
// this class and adds its own behaviour in overrides that call these operations.

#include <memory>

#include "platform/ui/focus_highlight.h"
#include "platform/ui/html_help.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/window_manager.h"
#include "platform/ui/window_resize.h"

namespace procedures {

class ProcedureWindow : public ui::WindowManager {
 public:
  // `name` names the procedure in error messages and is the section of its window's
  // state in the INI file; `resizer` is null for a window without one.
  ProcedureWindow(ui::Window& window, const char* name, ui::WindowResizeClass* resizer = nullptr,
                  ui::AppStrategy resizeStrategy = ui::AppStrategy::Resize);

  services::Level Init() override;
  services::Level Kill() override;
  services::Level TakeSelected() override;

  const char* name() const { return name_; }

  ui::ToolbarClass Toolbar;
  ui::FocusHighlight Highlight;
  // The window's help, from the end of Init to Kill.
  std::unique_ptr<ui::HtmlHelpManager> OHH;

 private:
  const char* name_;
  ui::WindowResizeClass* resizer_;
  ui::AppStrategy resizeStrategy_;
};

}  // namespace procedures
