#include "printing/browse_nastr.h"

#include <memory>

#include "data/globals.h"
#include "data/thread_data.h"
#include "layouts/browse_nastr.h"
#include "platform/expr/context.h"
#include "platform/services/procedure_registry.h"
#include "platform/threads/thread_context.h"
#include "platform/ui/browse.h"
#include "platform/ui/column_autosize.h"
#include "platform/ui/focus_highlight.h"
#include "platform/ui/html_help.h"
#include "platform/ui/keys.h"
#include "platform/ui/list_box.h"
#include "platform/ui/locator.h"
#include "platform/ui/row_queue.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/window_manager.h"
#include "platform/ui/window_resize.h"
#include "platform/ui/window_state.h"
#include "platform/views/view.h"
#include "printing/update_nastr.h"

namespace printing {

namespace {

constexpr const char* kName = "BrowseNastr";
constexpr const char* kEditor = "UpdateNastr";

class ThisWindow final : public ui::WindowManager {
 public:
  explicit ThisWindow(ui::Window& window) : WindowManager(window), Queue_Browse_1(layouts::kBrowseNastrColumns) {
    context_.addRecord(data::LastRecord::layout(), &LAS);
    view_ = std::make_unique<views::View>(Relate_LAST->Me->File(), context_);
  }

  services::Level Init() override {
    takeRequest(kName);
    if (const services::Level result = WindowManager::Init(); result != services::Benign) return result;
    ui::Window& w = window();
    const int list = w.control("?BROWSE:1");
    FirstField = list;
    takeThread();
    AddItem(Toolbar);
    if (Relate_LAST->Open() != services::Benign) return services::Notify;
    FilesOpened = 1;
    BRW1.Init(list, *view_, Queue_Browse_1, *Relate_LAST, *this);
    if (Request != ui::ViewRecord) {
      BRW1.ChangeControl = w.control("?CHANGE:3");
      BRW1.AskProcedure = 1;
    }
    w.open();
    Opened = 1;
    ui::ListBox::find(w, list)->setLook(layouts::kBrowseNastrListLook);
    BRW1.AddSortOrder(&data::LAS_K1);
    BRW1.AddLocator(BRW1_Sort0_Locator);
    BRW1_Sort0_Locator.Init(0, LAS.NFORM, true, BRW1);
    BRW1.AddField(LAS.NAME, "LAS:NAME");
    BRW1.AddField(LAS.NFORM, "LAS:NFORM");
    Resizer.Init(w, ui::AppStrategy::Surface, true, false);
    Resizer.SetParentDefaults();
    AddItem(Resizer);
    ui::fetchWindowState(data::INIMgr, kName, w);
    Resizer.Resize();
    Resizer.Reset();
    SetAlerts();
    autoSizer_.Init(w);
    autoSizer_.AddListBox(list, Queue_Browse_1);
    OHH = std::make_unique<ui::HtmlHelpManager>(w);
    OHH->Init(QStringLiteral("instr.chm"), ui::key::F12);
    OHH->SetTopic(QString::fromLatin1(kName));
    return services::Benign;
  }

  services::Level Kill() override {
    if (const services::Level result = WindowManager::Kill(); result != services::Benign) return result;
    if (FilesOpened) Relate_LAST->Close();
    autoSizer_.Kill();
    if (Opened) ui::storeWindowState(data::INIMgr, kName, window());
    threads::ThreadContext::current().GlobalErrors.SetProcedureName();
    if (OHH) {
      OHH->Kill();
      OHH.reset();
    }
    return services::Benign;
  }

  using WindowManager::Run;
  // The editor, on this thread; a list opened to view calls nothing.
  ui::ProcedureResponse Run(int number, ui::ProcedureRequest request) override {
    WindowManager::Run(number, request);
    if (OriginalRequest == ui::ViewRecord) return ui::RequestCancelled;
    threads::ThreadContext& thread = threads::ThreadContext::current();
    thread.GlobalRequest = request;
    services::callProcedure(kEditor);
    return thread.GlobalResponse;
  }

  services::Level TakeEvent() override {
    if (autoSizer_.TakeEvents(event())) return services::Notify;
    return WindowManager::TakeEvent();
  }

  services::Level TakeSelected() override {
    Highlight.select(window(), field());
    return WindowManager::TakeSelected();
  }

 private:
  ui::RowQueue Queue_Browse_1;
  expr::Context context_;
  std::unique_ptr<views::View> view_;
  ui::ToolbarClass Toolbar;
  ui::WindowResizeClass Resizer;
  ui::FocusHighlight Highlight;
  std::unique_ptr<ui::HtmlHelpManager> OHH;
  ui::AutoSizeColumnClassType autoSizer_;
  ui::BrowseClass BRW1;
  ui::StepLocatorClass BRW1_Sort0_Locator;
};

}  // namespace

void BrowseNastr() {
  ui::Window window(layouts::kBrowseNastr);
  ThisWindow thisWindow(window);
  threads::ThreadContext::current().GlobalResponse = thisWindow.Run();
}

void registerLayoutProcedures() {
  services::registerProcedure(kName, BrowseNastr);
  services::registerProcedure(kEditor, UpdateNastr);
}

}  // namespace printing
