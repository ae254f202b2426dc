#pragma once
// The protocol the update forms share (the certificate, animal, counterparty and
// layout forms). The caller puts the request in GlobalRequest and the record in the
// file's buffer, runs the form and reads the answer from GlobalResponse: completed or
// cancelled. A form derives its window manager from UpdateFormManager and in its Init:
//
//   HistoryKey := key::CtrlH; AddHistoryFile(buffer, historyCopy<Record>());
//   AddHistoryField(control, field number) for each entry; AddUpdateFile(Access);
//   AddItem(?CANCEL, RequestCancelled);
//   after opening its files: Primary := its relation manager; then
//   SetRequestActions(its actions, ?OK), failing Init with Failed unless Benign;
//   after opening the window: ReadOnlyInView(its entries); SetAlerts.
//
// The actions (InsertMode, ChangeMode, DeleteMode, CancelMode in window_manager.h) say
// what the form does after a save, on a delete request and on closing; a view request
// sets the View actions and CancelMode::NeverAsk.

#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/core/field.h"
#include "platform/files/relation_manager.h"
#include "platform/threads/thread_context.h"
#include "platform/ui/window_manager.h"

namespace ui {

// The calling thread's history copy of a record type: a record of the same layout,
// created cleared the first time the thread asks for it and kept as long as the thread.
template <typename Record>
Record& historyCopy() {
  struct Copy {
    Copy() { core::clearRecord(&record, Record::layout()); }
    Record record;
  };
  return threads::ThreadContext::current().state<Copy>().record;
}

// The actions a form sets for every request but view.
struct FormActions {
  ChangeMode change = ChangeMode::Close;
  CancelMode cancel = CancelMode::Ask;
  DeleteMode del = DeleteMode::Ask;
};

class UpdateFormManager : public WindowManager {
 public:
  using WindowManager::WindowManager;

  // Forgets the registrations of an earlier run, then the window manager's Init.
  services::Level Init() override;
  // Discards the snapshots, then the window manager's Kill.
  services::Level Kill() override;
  // The window manager's Run; a view request always answers cancelled.
  ProcedureResponse Run() override;
  using WindowManager::Run;

  // Registers a record buffer and its history copy; the history fields added after it
  // belong to it. Both must outlive the form.
  template <typename Record>
  void AddHistoryFile(Record& buffer, Record& history) {
    historyFiles_.push_back({&buffer, &history, &Record::layout()});
  }
  // Ties a control to a field (numbered from 1) of the history file added last.
  // Throws std::invalid_argument without a history file or for a number it lacks.
  void AddHistoryField(int control, int fieldNumber);
  // A file whose buffer counts towards "the form's record has changed".
  void AddUpdateFile(files::FileManager& file);

  // View request: the View insert, change and delete actions, CancelMode::NeverAsk,
  // no OKControl; `okControl` then only closes the window. Any other request: the
  // form's change, cancel and delete actions, OKControl := `okControl`, and
  // PrimeUpdate's result.
  services::Level SetRequestActions(const FormActions& actions, int okControl);
  // View request: makes the controls of these use names read-only.
  void ReadOnlyInView(std::initializer_list<std::string_view> uses);

  // Takes the snapshots; primes an insert (PrimeFields setting Response cancelled makes
  // it answer Fatal); carries out a delete request and answers Fatal, so the window
  // never opens.
  services::Level PrimeUpdate() override;
  // The history key becomes an alert key of every history field.
  void SetAlerts() override;
  // The focused field's value from the history copy, when the control has a history
  // field and is not read-only.
  void RestoreField(int control) override;
  // Copies every registered buffer into its history copy.
  void SaveHistory();
  // True when a buffer of the primary or of an update file differs from its snapshot.
  bool Changed() const;

  // A close first takes what is typed into the focused control into the record.
  services::Level TakeEvent() override;
  // Completed: the history copies, then the insert or the change.
  services::Level TakeCompleted() override;
  // Asks before losing changes and gives an auto-numbered record of an insert back;
  // answers Handled (the form stays open) when the user keeps the form or the give-back fails.
  services::Level TakeCloseEvent() override;
  // The view request's OK control closes the window.
  services::Level TakeAccepted() override;
  // Cancelling also clears a pending toolbar navigation request.
  void SetResponse(ProcedureResponse response) override;

  files::RelationManager* Primary = nullptr;  // the file the form saves
  std::vector<char> Saved;                    // the primary record when primed

 private:
  struct HistoryFile {
    void* buffer;
    void* history;
    const core::RecordLayout* layout;
  };
  struct HistoryField {
    int control;
    std::size_t file;  // index into historyFiles_
    const core::FieldDesc* field;
  };
  struct Snapshot {
    files::FileManager* file;
    std::vector<char> bytes;
  };

  void takeSnapshots();
  void saveInsert();
  void saveChange();
  void focusFirstField();
  services::ErrorClass& reporter() const;

  std::vector<HistoryFile> historyFiles_;
  std::vector<HistoryField> historyFields_;
  std::vector<files::FileManager*> updateFiles_;
  std::vector<Snapshot> snapshots_;
  int viewCloseControl_ = 0;
};

}  // namespace ui
