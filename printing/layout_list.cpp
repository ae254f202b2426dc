#include "printing/layout_list.h"

#include <memory>

#include "data/globals.h"
#include "data/thread_data.h"
#include "layouts/layout_list.h"
#include "platform/expr/context.h"
#include "platform/services/procedure_registry.h"
#include "platform/threads/thread_context.h"
#include "platform/ui/browse.h"
#include "platform/ui/column_autosize.h"
#include "platform/ui/focus_highlight.h"
#include "platform/ui/procedure_frame.h"
#include "platform/ui/list_box.h"
#include "platform/ui/locator.h"
#include "platform/ui/row_queue.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/use_name.h"
#include "platform/ui/window_manager.h"
#include "platform/ui/window_resize.h"
#include "platform/views/view.h"
#include "printing/layout_editor.h"

namespace printing {

namespace {

using Use = ui::UseIn<layouts::layout_list::kControls>;

constexpr const char* kName = "BrowseNastr";
constexpr const char* kEditor = "UpdateNastr";
constexpr Use kList = "?BROWSE:1";

class LayoutList final : public ui::WindowManager, private ui::ProcedureSteps {
 public:
  explicit LayoutList(ui::Window& window)
      : WindowManager(window),
        Queue_Browse_1(layouts::kBrowseNastrColumns),
        Frame(*this, *this,
              {.procedure = kName,
               .ini = &data::INIMgr,
               .firstField = kList,
               .toolbar = &Toolbar,
               .files = {Relate_LAST},
               .filesMustOpen = true,
               .resizer = &Resizer,
               .resizeStrategy = ui::AppStrategy::Surface,
               .minimumSize = true,
               .helpTopic = kName}) {
    context_.addRecord(data::LastRecord::layout(), &LAS);
    view_ = std::make_unique<views::View>(Relate_LAST->Me->File(), context_);
  }

  services::Level Init() override {
    return Frame.Init([this] { return WindowManager::Init(); });
  }

  services::Level Kill() override {
    return Frame.Kill([this] { return WindowManager::Kill(); });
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
    if (autoSizer_.TakeEvents(event())) return services::Handled;
    return WindowManager::TakeEvent();
  }

  services::Level TakeSelected() override {
    Highlight.select(window(), field());
    return WindowManager::TakeSelected();
  }

 private:
  int list() const { return window().control(kList); }

  services::Level filesOpened() override {
    BRW1.Init(list(), *view_, Queue_Browse_1, *Relate_LAST, *this);
    if (Request != ui::ViewRecord) {
      BRW1.ChangeControl = window().control(Use("?CHANGE:3"));
      BRW1.AskProcedure = 1;
    }
    return services::Benign;
  }

  void windowOpened() override {
    ui::ListBox::find(window(), list())->setLook(layouts::kBrowseNastrListLook);
    BRW1.AddSortOrder(&data::LAS_K1);
    BRW1.AddLocator(BRW1_Sort0_Locator);
    BRW1_Sort0_Locator.Init(0, LAS.NFORM, true, BRW1);
    BRW1.AddField(LAS.NAME, "LAS:NAME");
    BRW1.AddField(LAS.NFORM, "LAS:NFORM");
  }

  void alertsSet() override {
    autoSizer_.Init(window());
    autoSizer_.AddListBox(list(), Queue_Browse_1);
  }

  void filesClosed() override { autoSizer_.Kill(); }

  ui::RowQueue Queue_Browse_1;
  expr::Context context_;
  std::unique_ptr<views::View> view_;
  ui::ToolbarClass Toolbar;
  ui::WindowResizeClass Resizer;
  ui::FocusHighlight Highlight;
  ui::ProcedureFrame Frame;
  ui::AutoSizeColumnClassType autoSizer_;
  ui::BrowseClass BRW1;
  ui::StepLocatorClass BRW1_Sort0_Locator;
};

}  // namespace

void BrowseNastr() {
  ui::Window window(layouts::kBrowseNastr);
  LayoutList layoutList(window);
  threads::ThreadContext::current().GlobalResponse = layoutList.Run();
}

void registerLayoutProcedures() {
  services::registerProcedure(kName, BrowseNastr);
  services::registerProcedure(kEditor, UpdateNastr);
}

}  // namespace printing
