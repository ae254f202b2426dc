#pragma once
// The frame that the update forms share: an update form over one data file whose
// entries each edit one field of the file's record. It runs the common steps of their
// Init and Kill (ui::ProcedureFrame) with what an update form adds to them (history
// copy and fields, update file, Cancel, the request's actions and the priming of the
// record, read-only entries in a view, the toolbar target) and the focus highlight.
// Each form gives its settings as a constant FormSetup and adds its own behaviour in
// overrides and in the frame's steps.

#include <initializer_list>
#include <span>

#include "platform/files/relation_manager.h"
#include "platform/threads/thread_context.h"
#include "platform/ui/focus_highlight.h"
#include "platform/ui/procedure_frame.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/update_form.h"
#include "platform/ui/window_resize.h"

namespace procedures {

// An entry of a form and the number (from 1) of the record field it edits.
struct FormEntry {
  const char* use;
  int field;
};

struct FormSetup {
  const char* name;  // in error messages; the INI section of the window's state
  const ui::WindowLayout* layout;
  const char* firstField;              // use name of the control selected first and after a failed save
  const char* okButton;                // use names of the buttons that save and that cancel
  const char* cancelButton;
  const char* escapeButton;            // use name of the button Escape presses; nullptr: none
  std::span<const FormEntry> entries;  // history fields; read-only in a view
  ui::FormActions actions;
  ui::AppStrategy resizeStrategy;
  const char* windowTopic;  // the help's window topic; "" sets none
  // Whether the frame's history and help buttons act on the form; without, none of the
  // frame's record and navigation buttons does (they stay disabled while it is active).
  bool toolbarTarget = true;
};

class RecordForm : public ui::UpdateFormManager, protected ui::ProcedureSteps {
 public:
  // `relation` is the file the form saves; `alsoOpened` are files the form reads,
  // opened before it and closed before it.
  RecordForm(ui::Window& window, const FormSetup& setup, files::RelationManager& relation,
             std::initializer_list<files::RelationManager*> alsoOpened = {});

  services::Level Init() override;
  services::Level Kill() override;
  // The focus highlight, then the window manager's.
  services::Level TakeSelected() override;

  int control(const char* use) const { return window().control(use); }

  ui::ToolbarClass Toolbar;
  ui::ToolbarUpdateClass ToolbarForm;
  ui::WindowResizeClass Resizer;
  ui::FocusHighlight Highlight;
  ui::ProcedureFrame Frame;

 protected:
  void beforeFiles() override;
  services::Level filesOpened() override;
  void windowOpened() override;
  void stateRestored() override;

 private:
  // Registers the record buffer with the thread's history copy of its record type.
  virtual void addHistoryFile() = 0;

  const FormSetup& setup_;
  files::RelationManager& relation_;
};

// A RecordForm over a buffer of `Record`.
template <typename Record>
class RecordFormOf : public RecordForm {
 public:
  RecordFormOf(ui::Window& window, const FormSetup& setup, Record& buffer, files::RelationManager& relation,
               std::initializer_list<files::RelationManager*> alsoOpened = {})
      : RecordForm(window, setup, relation, alsoOpened), buffer_(buffer) {}

 private:
  void addHistoryFile() override { AddHistoryFile(buffer_, ui::historyCopy<Record>()); }
  Record& buffer_;
};

// Binds each entry of the setup to its field of `record`.
void bindEntries(ui::Window& window, const FormSetup& setup, void* record, const core::RecordLayout& layout);

// The body of a form procedure: builds the window with its entries bound to `buffer`,
// runs `Form` and leaves its answer in GlobalResponse. The thread's history copy
// of the record type starts cleared the first time the thread runs such a form.
template <typename Form, typename Record>
void runRecordForm(const FormSetup& setup, Record& buffer, files::RelationManager& relation) {
  ui::historyCopy<Record>();
  ui::Window window(*setup.layout);
  bindEntries(window, setup, &buffer, Record::layout());
  Form form(window, setup, buffer, relation);
  threads::ThreadContext::current().GlobalResponse = form.Run();
}

}  // namespace procedures
