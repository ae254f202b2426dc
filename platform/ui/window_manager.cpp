#include "platform/ui/window_manager.h"

#include "platform/ui/toolbar.h"
#include "platform/ui/window_resize.h"

namespace ui {

using services::Benign;
using services::Failed;
using services::Fatal;
using services::Handled;

WindowManager::WindowManager(Window& window) : window_(window) {}
WindowManager::~WindowManager() = default;

const Event& WindowManager::event() const {
  static const Event none(EventKind::Timer);
  return event_ ? *event_ : none;
}

ProcedureResponse WindowManager::Run() {
  if (Init() == Benign) Ask();
  Kill();
  return Response == ProcedureResponse::None ? RequestCancelled : Response;
}

// A procedure overrides this to call the form or report of `number` with `request`.
ProcedureResponse WindowManager::Run(int, ProcedureRequest) { return RequestCancelled; }

services::Level WindowManager::Init() {
  OriginalRequest = Request;
  components_.clear();
  responses_.clear();
  toolbar_ = nullptr;
  resizer_ = nullptr;
  InsertAction = InsertMode::Close;
  ChangeAction = ChangeMode::Close;
  DeleteAction = DeleteMode::Ask;
  CancelAction = CancelMode::Default;
  Dead = 0;
  openDone_ = false;
  sizedCount_ = 0;
  return Benign;
}

services::Level WindowManager::Kill() {
  if (Dead) return Failed;
  for (WindowComponent* c : components_) c->Kill();
  Dead = 1;
  return Benign;
}

services::Level WindowManager::Ask() {
  if (Dead) return Failed;
  Window::ModalScope modal(window_);
  for (;;) {
    const std::unique_ptr<Event> e = window_.nextEvent();
    event_ = e.get();
    const services::Level result = TakeEvent();
    const bool ends = result == Fatal || (result != Handled && window_.takeDefault(*e));
    event_ = nullptr;
    if (ends) break;
  }
  return Benign;
}

services::Level WindowManager::TakeEvent() {
  const Event& e = event();
  services::Level result = Benign;
  if (e.control == 0) {
    result = TakeWindowEvent();
    if (result != Benign) return result;
  }
  switch (e.kind) {
    case EventKind::Accepted: result = TakeAccepted(); break;
    case EventKind::Rejected: result = TakeRejected(); break;
    case EventKind::Selected: result = TakeSelected(); break;
    case EventKind::NewSelection: result = TakeNewSelection(); break;
    case EventKind::AlertKey:
      if (HistoryKey != 0 && e.key == HistoryKey) RestoreField(window_.focus());
      break;
    default: break;
  }
  if (result != Benign) return result;
  if (e.control != 0) {
    result = TakeFieldEvent();
    if (result != Benign) return result;
  }
  for (WindowComponent* c : components_) {
    result = c->TakeEvent(e);
    if (result != Benign) return result;
  }
  return result;
}

services::Level WindowManager::TakeWindowEvent() {
  switch (event().kind) {
    case EventKind::OpenWindow:
      if (!openDone_) Open();
      if (FirstField) window_.select(FirstField);
      break;
    case EventKind::GainFocus:
      if (openDone_)
        Reset();
      else
        Open();
      break;
    case EventKind::Sized:
      if (++sizedCount_ > 1) Reset();
      break;
    case EventKind::Completed: return TakeCompleted();
    case EventKind::CloseWindow:
    case EventKind::CloseDown: return TakeCloseEvent();
    default: break;
  }
  return Benign;
}

void WindowManager::Open() {
  openDone_ = true;
  Reset(true);
}

void WindowManager::Reset(bool force) {
  for (WindowComponent* c : components_) c->Reset(force);
  if (toolbar_) toolbar_->DisplayButtons();
}

services::Level WindowManager::TakeAccepted() {
  const int control = field();
  if (toolbar_ && toolbar_->TakeEvent(event())) return Handled;
  if (OKControl != 0 && control == OKControl) {
    window_.validate();
    return Benign;
  }
  for (const auto& [c, response] : responses_)
    if (c == control) {
      SetResponse(response);
      break;
    }
  return Benign;
}

services::Level WindowManager::TakeSelected() {
  if (toolbar_) toolbar_->SetTarget(field());
  return Benign;
}

services::Level WindowManager::TakeCompleted() {
  SetResponse(RequestCompleted);
  return Benign;
}

services::Level WindowManager::TakeCloseEvent() { return Benign; }
services::Level WindowManager::TakeFieldEvent() { return Benign; }
// A new tab chosen on a sheet resets the window, so its lists follow the tab.
services::Level WindowManager::TakeNewSelection() {
  if (field() != 0 && window_.kindOf(field()) == ControlKind::Sheet) Reset();
  return Benign;
}
services::Level WindowManager::TakeRejected() { return Benign; }
void WindowManager::PrimeFields() {}
services::Level WindowManager::PrimeUpdate() { return Benign; }
void WindowManager::RestoreField(int) {}

void WindowManager::SetAlerts() {
  for (WindowComponent* c : components_) c->SetAlerts();
}

void WindowManager::SetResponse(ProcedureResponse response) {
  Response = response;
  window_.post(EventKind::CloseWindow);
}

void WindowManager::Update() {
  window_.update();
  for (WindowComponent* c : components_) c->Update();
}

void WindowManager::AddItem(ToolbarClass& toolbar) {
  toolbar_ = &toolbar;
  toolbar.Init(window_);
}

void WindowManager::AddItem(ToolbarUpdateClass& target) {
  target.attach(*this);
  if (toolbar_) {
    toolbar_->AddTarget(target);
    toolbar_->SetTarget(target);
  }
}

void WindowManager::AddItem(WindowResizeClass& resizer) {
  resizer_ = &resizer;
  AddItem(static_cast<WindowComponent&>(resizer));
}

void WindowManager::AddItem(WindowComponent& component) { components_.push_back(&component); }

void WindowManager::AddItem(int control, ProcedureResponse response) { responses_.emplace_back(control, response); }

}  // namespace ui
