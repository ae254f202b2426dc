#pragma once
// The steps that every window procedure's Init and Kill share, written once, in this
// order (a procedure without the thing a step needs — files, a toolbar, a resizer, an
// INI manager — skips that step):
//
//   Init  the procedure's name on the thread's error reporter; the thread's request
//         taken; the parent Init (a failure ends Init with its answer); the first field;
//         the thread's toolbar request and error reporter; no request or answer left for
//         a procedure this one calls; the toolbar
//           [beforeFiles]
//         the data files opened, in order (FilesOpened)
//           [filesOpened: anything but Benign ends Init with Failed, the window unopened]
//         the window opened (Opened)
//           [windowOpened]
//         the resizer set up and registered; the window's stored state fetched; the
//         resizer follows it
//           [stateRestored]
//         the alert keys of every component
//           [alertsSet]
//         help from "instr.chm" on F12, with the window topic.
//   Kill  the parent Kill (a failure ends Kill with its answer); the files closed
//           [filesClosed]
//         the window's state stored while the window is still open; the name withdrawn
//         from the error reporter; the help taken down.
//
// A procedure's window manager owns a ProcedureFrame, runs the frame's Init and Kill
// from its own, and adds its own steps at the places in brackets (ProcedureSteps).

#include <functional>
#include <memory>
#include <vector>

#include "platform/files/relation_manager.h"
#include "platform/services/ini_class.h"
#include "platform/ui/html_help.h"
#include "platform/ui/window_manager.h"
#include "platform/ui/window_resize.h"

namespace ui {

// What a procedure adds to the common steps, each at its place (see above).
class ProcedureSteps {
 public:
  // Before the data files open: an update form's history and update files.
  virtual void beforeFiles() {}
  // With the files open, before the window opens: an update form primes its record,
  // a list sets its browses up on the files.
  virtual services::Level filesOpened() { return services::Benign; }
  // The procedure's own settings on the open window, before it takes its stored state.
  virtual void windowOpened() {}
  // After the window took its stored state, before the alert keys are set.
  virtual void stateRestored() {}
  // After the alert keys, before the help.
  virtual void alertsSet() {}
  // Kill: after the files closed, before the window's state is stored.
  virtual void filesClosed() {}

 protected:
  ~ProcedureSteps() = default;
};

struct FrameSettings {
  const char* procedure = "";         // in error messages; the INI section of the window's state
  services::INIClass* ini = nullptr;  // keeps the window's state; none: not kept
  const char* firstField = nullptr;   // use name; none: the window's first control
  ToolbarClass* toolbar = nullptr;
  std::vector<files::RelationManager*> files{};  // opened in this order, closed in this order
  bool filesMustOpen = false;                  // a file that does not open ends Init with Failed
  // Set up by the frame; a procedure that places controls by strategies of its own
  // registers its resizer itself when the window has opened.
  WindowResizeClass* resizer = nullptr;
  AppStrategy resizeStrategy = AppStrategy::Resize;
  bool minimumSize = false;      // the design size is the smallest the window may take
  const char* helpTopic = "";  // the help's window topic; "" sets none
};

class ProcedureFrame {
 public:
  ProcedureFrame(WindowManager& manager, ProcedureSteps& steps, FrameSettings settings);

  // `parentInit` and `parentKill` are the Init and Kill of the manager's base class.
  services::Level Init(const std::function<services::Level()>& parentInit);
  services::Level Kill(const std::function<services::Level()>& parentKill);

  // The window's help, from the end of Init to Kill.
  std::unique_ptr<HtmlHelpManager> OHH;

 private:
  bool openFiles();

  WindowManager& manager_;
  ProcedureSteps& steps_;
  FrameSettings settings_;
  std::size_t filesOpen_ = 0;  // how many of the files Init opened
};

}  // namespace ui
