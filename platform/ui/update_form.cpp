#include "platform/ui/update_form.h"

#include <cstring>
#include <stdexcept>

namespace ui {

using services::Benign;
using services::Handled;

namespace {

std::vector<char> bytesOf(const files::FileManager& file) {
  const char* buffer = static_cast<const char*>(file.File().buffer());
  return {buffer, buffer + file.File().layout().size};
}

bool differs(const files::FileManager& file, const std::vector<char>& snapshot) {
  return std::memcmp(file.File().buffer(), snapshot.data(), snapshot.size()) != 0;
}

}  // namespace

services::Level UpdateFormManager::Init() {
  historyFiles_.clear();
  historyFields_.clear();
  updateFiles_.clear();
  snapshots_.clear();
  Saved.clear();
  Primary = nullptr;
  viewCloseControl_ = 0;
  return WindowManager::Init();
}

services::Level UpdateFormManager::Kill() {
  snapshots_.clear();
  Saved.clear();
  return WindowManager::Kill();
}

ProcedureResponse UpdateFormManager::Run() {
  const ProcedureResponse response = WindowManager::Run();
  return Request == ViewRecord ? RequestCancelled : response;
}

void UpdateFormManager::AddHistoryField(int control, int fieldNumber) {
  if (historyFiles_.empty()) throw std::invalid_argument("a history field needs a history file");
  const core::RecordLayout& layout = *historyFiles_.back().layout;
  if (fieldNumber < 1 || std::size_t(fieldNumber) > layout.count)
    throw std::invalid_argument("no such field in the history file");
  historyFields_.push_back({control, historyFiles_.size() - 1, &layout.field(std::size_t(fieldNumber))});
}

void UpdateFormManager::AddUpdateFile(files::FileManager& file) { updateFiles_.push_back(&file); }

services::Level UpdateFormManager::SetRequestActions(const FormActions& actions, int okControl) {
  if (Request == ViewRecord) {
    InsertAction = InsertMode::View;
    ChangeAction = ChangeMode::View;
    DeleteAction = DeleteMode::View;
    CancelAction = CancelMode::NeverAsk;
    OKControl = 0;
    viewCloseControl_ = okControl;
    return Benign;
  }
  ChangeAction = actions.change;
  CancelAction = actions.cancel;
  DeleteAction = actions.del;
  OKControl = okControl;
  return PrimeUpdate();
}

void UpdateFormManager::ReadOnlyInView(std::initializer_list<std::string_view> uses) {
  if (Request != ViewRecord) return;
  for (std::string_view use : uses)
    if (const int control = window().control(use)) window().set(control, Prop::ReadOnly, 1);
}

services::Level UpdateFormManager::PrimeUpdate() {
  if (Request == DeleteRecord) {
    // The record goes (or stays) before the window opens; the window never opens.
    const bool deletes = DeleteAction == DeleteMode::Ask || DeleteAction == DeleteMode::AtOnce;
    Response =
        deletes && Primary->Delete(DeleteAction == DeleteMode::Ask) == Benign ? RequestCompleted : RequestCancelled;
    return services::Fatal;
  }
  if (Request == InsertRecord && InsertAction != InsertMode::None) {
    Response = RequestCompleted;
    PrimeFields();
    if (Response == RequestCancelled) return services::Fatal;
  }
  Response = RequestCancelled;  // until a save succeeds
  takeSnapshots();
  return Benign;
}

void UpdateFormManager::takeSnapshots() {
  Primary->Save();
  Saved = bytesOf(*Primary->Me);
  snapshots_.clear();
  for (files::FileManager* file : updateFiles_) snapshots_.push_back({file, bytesOf(*file)});
}

bool UpdateFormManager::Changed() const {
  if (Primary && !Saved.empty() && differs(*Primary->Me, Saved)) return true;
  for (const Snapshot& s : snapshots_)
    if (differs(*s.file, s.bytes)) return true;
  return false;
}

void UpdateFormManager::SetAlerts() {
  WindowManager::SetAlerts();
  if (HistoryKey == 0) return;
  for (const HistoryField& f : historyFields_) window().alert(HistoryKey, f.control);
}

void UpdateFormManager::RestoreField(int control) {
  // A read-only entry is not the user's to change, not even from the history.
  if (control == 0 || window().get(control, Prop::ReadOnly)) return;
  for (const HistoryField& f : historyFields_) {
    if (f.control != control) continue;
    const HistoryFile& h = historyFiles_[f.file];
    std::memcpy(static_cast<char*>(h.buffer) + f.field->offset, static_cast<const char*>(h.history) + f.field->offset,
                f.field->size);
    window().display(control);
    return;
  }
}

void UpdateFormManager::SaveHistory() {
  for (const HistoryFile& h : historyFiles_) std::memcpy(h.history, h.buffer, h.layout->size);
}

services::Level UpdateFormManager::TakeCompleted() {
  SaveHistory();
  if (Request == InsertRecord)
    saveInsert();
  else if (Request == ChangeRecord)
    saveChange();
  return Benign;
}

void UpdateFormManager::saveInsert() {
  if (Primary->Me->Insert() != Benign) {  // InsertFailed has been shown
    focusFirstField();
    return;
  }
  if (InsertAction == InsertMode::Close) SetResponse(RequestCompleted);
}

void UpdateFormManager::saveChange() {
  Response = RequestCancelled;
  const bool pendingNavigation = VCRRequest && *VCRRequest != 0;
  if (!differs(*Primary->Me, Saved)) {
    if (!pendingNavigation) Response = RequestCompleted;
  } else {
    for (;;) {
      if (Primary->Update(true) == Benign) {
        Response = RequestCompleted;
        break;
      }
      if (Primary->Me->LastError().code == files::RecordChanged) {
        // ChangedByAnotherStation has been shown and the stored record read back: show
        // it; the user's values stay in the history copy for Ctrl+H.
        window().display();
        focusFirstField();
        return;
      }
      const services::Button answer =
          reporter().Message(services::MessageId::RetryUpdate, services::Yes | services::No | services::CancelButton,
                             services::CancelButton);
      if (answer == services::Yes) continue;
      if (answer == services::No) {
        window().post(EventKind::CloseWindow);
      } else {
        focusFirstField();
      }
      return;
    }
  }
  if (ChangeAction == ChangeMode::Close) window().post(EventKind::CloseWindow);
}

services::Level UpdateFormManager::TakeEvent() {
  // A close takes what is typed into the focused entry, though it was not yet
  // accepted, before anything handles the close: the form's own steps and the
  // question before losing changes see the form as the user left it.
  if (eventKind() == EventKind::CloseWindow || eventKind() == EventKind::CloseDown) window().update();
  return WindowManager::TakeEvent();
}

services::Level UpdateFormManager::TakeCloseEvent() {
  const bool editing = Request == InsertRecord || Request == ChangeRecord;
  if (Response != RequestCompleted && CancelAction == CancelMode::Ask && editing && Changed() &&
      reporter().Throw(services::MessageId::ConfirmCancel) != Benign) {
    focusFirstField();
    return Handled;
  }
  if (Request == InsertRecord && Response != RequestCompleted && Primary && Primary->CancelAutoInc() != Benign) {
    focusFirstField();
    return Handled;
  }
  return WindowManager::TakeCloseEvent();
}

services::Level UpdateFormManager::TakeAccepted() {
  const services::Level result = WindowManager::TakeAccepted();
  if (Request == ViewRecord && viewCloseControl_ != 0 && field() == viewCloseControl_)
    window().post(EventKind::CloseWindow);
  return result;
}

void UpdateFormManager::SetResponse(ProcedureResponse response) {
  if (response == RequestCancelled && VCRRequest) *VCRRequest = 0;
  WindowManager::SetResponse(response);
}

void UpdateFormManager::focusFirstField() {
  if (FirstField) window().select(FirstField);
}

services::ErrorClass& UpdateFormManager::reporter() const {
  return Errors ? *Errors : threads::ThreadContext::current().GlobalErrors;
}

}  // namespace ui
