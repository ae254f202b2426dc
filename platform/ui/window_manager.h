#pragma once
// The window manager: the protocol every window procedure runs (Init, the event loop
// Ask, Kill) and the order in which one event is handed to its operations. A
// procedure derives its window manager from it and overrides some operations; each
// override calls the operation of the same name here. The steps that every
// procedure's Init and Kill take around these are the ProcedureFrame's
// (procedure_frame.h).
//
// Results of the event operations and of Init and Kill are levels. Of an event
// operation: Benign goes on, Fatal ends the loop, any other stops the event's dispatch,
// and Handled besides keeps the platform from its default action for the event. Init
// and Kill answer Benign when done and anything else when not: Failed where the
// platform itself refuses.
//
// The update-form protocol builds on this class by derivation: it overrides
// TakeEvent, PrimeUpdate, TakeCompleted, TakeCloseEvent, RestoreField, SetAlerts and
// Kill and uses the state below (Request, OKControl, HistoryKey, the actions,
// VCRRequest).

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/services/error_class.h"
#include "platform/threads/request.h"
#include "platform/ui/event.h"
#include "platform/ui/window.h"

namespace ui {

class ToolbarClass;
class ToolbarUpdateClass;
class WindowResizeClass;

// Requests and responses.
using threads::ProcedureRequest;
using threads::ProcedureResponse;
inline constexpr ProcedureRequest InsertRecord = ProcedureRequest::Insert;
inline constexpr ProcedureRequest ChangeRecord = ProcedureRequest::Change;
inline constexpr ProcedureRequest DeleteRecord = ProcedureRequest::Delete;
inline constexpr ProcedureRequest ViewRecord = ProcedureRequest::View;
inline constexpr ProcedureResponse RequestCompleted = ProcedureResponse::Completed;
inline constexpr ProcedureResponse RequestCancelled = ProcedureResponse::Cancelled;

// What an update form does after a save, on a delete request and on closing. View
// marks the actions of a view request, which neither saves nor deletes.
enum class InsertMode : std::uint8_t {
  None = 0,  // an insert request primes no record
  View = 1,
  Close = 2,  // a successful insert answers completed and closes the form
};
enum class ChangeMode : std::uint8_t {
  None = 0,
  View = 1,
  Close = 2,  // a successful change closes the form
};
enum class DeleteMode : std::uint8_t {
  None = 0,
  View = 1,
  Ask = 2,     // a delete request asks before it deletes
  AtOnce = 4,  // a delete request deletes without a question
};
enum class CancelMode : std::uint8_t {
  NeverAsk = 0,  // closing never asks
  Ask = 2,       // closing a changed insert or change form asks before losing the changes
  Default = 3,   // the window manager's own: closes without asking
};

// Something registered with a window that receives every event of it, in the order of
// registration (browse lists, the resizer, column sizers).
class WindowComponent {
 public:
  virtual ~WindowComponent() = default;
  virtual services::Level TakeEvent(const Event&) { return services::Benign; }
  virtual void Reset(bool /*force*/) {}
  virtual void SetAlerts() {}
  virtual void Update() {}
  virtual void Kill() {}
};

class WindowManager {
 public:
  explicit WindowManager(Window& window);
  virtual ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  // The virtual operations, in slot order.
  virtual services::Level Ask();
  virtual services::Level Init();
  virtual services::Level Kill();
  virtual void Open();
  virtual void PrimeFields();
  virtual services::Level PrimeUpdate();
  virtual void Reset(bool force = false);
  virtual void RestoreField(int control);
  virtual ProcedureResponse Run();
  virtual ProcedureResponse Run(int number, ProcedureRequest request);
  virtual void SetAlerts();
  virtual void SetResponse(ProcedureResponse response);
  virtual services::Level TakeAccepted();
  virtual services::Level TakeCompleted();
  virtual services::Level TakeCloseEvent();
  virtual services::Level TakeEvent();
  virtual services::Level TakeFieldEvent();
  virtual services::Level TakeNewSelection();
  virtual services::Level TakeRejected();
  virtual services::Level TakeSelected();
  virtual services::Level TakeWindowEvent();
  virtual void Update();

  // A toolbar becomes the window's toolbar router; a ToolbarUpdateClass a target of
  // it (and its current one); a resizer the window's resizer (and a component); a
  // component joins the list that receives every event; a (control, response) pair
  // makes accepting that control answer the response and close the window.
  void AddItem(ToolbarClass& toolbar);
  void AddItem(ToolbarUpdateClass& target);
  void AddItem(WindowResizeClass& resizer);
  void AddItem(WindowComponent& component);
  void AddItem(int control, ProcedureResponse response);

  Window& window() const { return window_; }
  ToolbarClass* toolbar() const { return toolbar_; }
  WindowResizeClass* resizer() const { return resizer_; }
  // The event being handled, and its parts (no event: a window event of kind Timer).
  const Event& event() const;
  EventKind eventKind() const { return event().kind; }
  int field() const { return event().control; }
  int keyCode() const { return event().key; }

  ProcedureRequest Request = ProcedureRequest::None;
  ProcedureRequest OriginalRequest = ProcedureRequest::None;  // the request the window was opened with
  ProcedureResponse Response = ProcedureResponse::None;
  services::ErrorClass* Errors = nullptr;
  std::int32_t* VCRRequest = nullptr;  // the thread's toolbar navigation request
  int FirstField = 0;                  // selected when the window opens
  int OKControl = 0;                   // accepting it starts the validation pass
  int HistoryKey = 0;                  // alert key that restores the focused field
  std::uint8_t FilesOpened = 0;
  std::uint8_t Opened = 0;
  std::uint8_t Dead = 0;
  InsertMode InsertAction = InsertMode::None;
  ChangeMode ChangeAction = ChangeMode::None;
  DeleteMode DeleteAction = DeleteMode::None;
  CancelMode CancelAction = CancelMode::NeverAsk;

 private:
  Window& window_;
  const Event* event_ = nullptr;
  ToolbarClass* toolbar_ = nullptr;
  WindowResizeClass* resizer_ = nullptr;
  std::vector<WindowComponent*> components_;
  std::vector<std::pair<int, ProcedureResponse>> responses_;  // (control, response)
  bool openDone_ = false;
  int sizedCount_ = 0;
};

}  // namespace ui
