#pragma once
// A window procedure without data files of its own (the frame, the about window, the
// period window): the common steps of its Init and Kill (ui::ProcedureFrame) and the
// focus highlight of its TakeSelected. A procedure derives its window manager from
// this class and adds its own behaviour in overrides and in the frame's steps.

#include "platform/ui/focus_highlight.h"
#include "platform/ui/procedure_frame.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/window_manager.h"
#include "platform/ui/window_resize.h"

namespace procedures {

class ProcedureWindow : public ui::WindowManager, protected ui::ProcedureSteps {
 public:
  // `name` names the procedure in error messages and is the section of its window's
  // state in the INI file; `resizer` is null for a window without one.
  ProcedureWindow(ui::Window& window, const char* name, ui::WindowResizeClass* resizer = nullptr,
                  ui::AppStrategy resizeStrategy = ui::AppStrategy::Resize);

  services::Level Init() override;
  services::Level Kill() override;
  services::Level TakeSelected() override;

  ui::ToolbarClass Toolbar;
  ui::FocusHighlight Highlight;
  ui::ProcedureFrame Frame;
};

}  // namespace procedures
