// The register's procedure body, its set-up and tear-down, and the forms it calls.

#include "register/certificate_register.h"

#include "data/globals.h"
#include "data/thread_data.h"
#include "layouts/certificate_register.h"
#include "platform/services/procedure_registry.h"
#include "platform/threads/thread_context.h"
#include "platform/ui/keys.h"
#include "platform/ui/list_box.h"
#include "platform/ui/use_name.h"
#include "register/certificate_register_window.h"

namespace reg {

std::uint8_t FuzzyMatched = 0;

namespace {

using Use = ui::UseIn<layouts::certificate_register::kControls>;

constexpr const char* kProcedureName = "BrowseForma_1";

// The procedures that Run calls by number: the three forms, then the two inventories.
constexpr const char* kCalledProcedures[] = {"UpdateForma_1", "UpdateAnim1", "UpdateAgent", "Opis_t", "Opis_p"};
constexpr int kCertificateForm = 1, kAnimalForm = 2, kCounterpartyForm = 3, kCommercialInventory = 4,
              kBreedingInventory = 5;

const char* calledProcedure(int number) {
  return number >= 1 && number <= int(std::size(kCalledProcedures)) ? kCalledProcedures[number - 1] : nullptr;
}

// Order 5 scores the number, date, description, recipient, status and issuer lines
// against the search text; 200 less the score puts the best match first.
constexpr const char* kFuzzyOrder =
    "200-FuzzyMatch(FuzzyQuery12,FRM:nomsv&' '&FRM:datavv&' '&FRM:opis&' '&FRM:f2&' '&FRM:comment&' '&FRM:f49&' '&"
    "FRM:f50)";

struct QueryItemLayout {
  const char* expression;
  const char* title;
  const char* picture;
};
constexpr QueryItemLayout kQueryItems[] = {
    {"UPPER(FRM:nomsv)", "№ формы", "@n_10b"},
    {"UPPER(FRM:opis)", "Описание", "@s25"},
    {"UPPER(FRM:datavv)", "Дата выдачи", "@d6.b"},
    {"UPPER(FRM:datavv)", "Дата выдачи [с]", "@d6.b"},
    {"UPPER(FRM:datavv)", "Дата выдачи [по]", "@d6.b"},
    {"UPPER(FRM:f2)", "Кому выдано", "@s72"},
    {"UPPER(FRM:f4)", "Вид живот.[био.объект][1]", "@s27"},
    {"UPPER(FRM:f5)", "Вид живот.[био.объект][2]", "@s26"},
    {"UPPER(FRM:f6)", "Отправитель[1]", "@s25"},
    {"UPPER(FRM:f7)", "Отправитель[2]", "@s61"},
    {"UPPER(FRM:f8)", "Отправитель[3]", "@s84"},
};

// The design size is the largest the window may take; it may shrink to this.
constexpr QSize kMinimumSize{500, 250};
constexpr QSize kMaximumSize{525, 333};

}  // namespace

RegisterWindow::RegisterWindow(ui::Window& window)
    : WindowManager(window),
      Queue_Browse_1(layouts::kBrowseForma1Certificates),
      Queue_Browse(layouts::kBrowseForma1Animals),
      Queue_Browse_2(layouts::kBrowseForma1Counterparties),
      Frame(*this, *this,
            {.procedure = kProcedureName,
             .ini = &data::INIMgr,
             .firstField = Use("?FRM:F2:PROMPT:4"),
             .toolbar = &Toolbar,
             .files = {Relate_ANIM}}),  // the certificate and counterparty files open through it
      BRW1(*this) {
  const auto use = [&](Use name) { return window.control(name); };
  c_ = {.sheet = use("?CURRENTTAB"),
        .tabs = {use("?TAB1"), use("?TAB2"), use("?TAB3")},
        .certificates = use("?BROWSE:1"),
        .animals = use("?LIST"),
        .counterparties = use("?LIST:2"),
        .kolForm = use("?KOL_FORM"),
        .query = use("?QUERY"),
        .printFront = use("?BUTTON12"),
        .printBack = use("?BUTTON13"),
        .printStubBack = use("?BUTTON14"),
        .queryReport = use("?BUTTON15"),
        .insertCertificate = use("?INSERT:3"),
        .fuzzyGo = use("?FUZZYGO"),
        .fuzzyClear = use("?FUZZYCLEAR"),
        .fuzzyQuery = use("?FUZZYQUERY")};
  context_.addRecord(data::Forma1Record::layout(), &FRM);
  context_.addRecord(data::AnimRecord::layout(), &ANI);
  context_.addRecord(data::KagentRecord::layout(), &KAG);
  certificateView_ = std::make_unique<views::View>(Relate_FORMA1->Me->File(), context_);
  animalView_ = std::make_unique<views::View>(Relate_ANIM->Me->File(), context_);
  counterpartyView_ = std::make_unique<views::View>(Relate_KAGENT->Me->File(), context_);
}

RegisterWindow::~RegisterWindow() = default;

int RegisterWindow::chosenTab() const { return window().get(c_.sheet, ui::Prop::Selected); }

services::Level RegisterWindow::Init() {
  return Frame.Init([this] { return WindowManager::Init(); });
}

void RegisterWindow::beforeFiles() {
  static const core::FieldDesc queryDesc = core::describeField<core::Text<255>>("FUZZYQUERY12", 0);
  context_.bind("FuzzyQuery12", queryDesc, &FuzzyQuery12);
}

services::Level RegisterWindow::filesOpened() {
  BRW1.Init(c_.certificates, *certificateView_, Queue_Browse_1, *Relate_FORMA1, *this);
  attachButtons(BRW1, Use("?INSERT:3"), Use("?CHANGE:3"), Use("?DELETE:3"), kCertificateForm);
  BRW2.Init(c_.animals, *animalView_, Queue_Browse, *Relate_ANIM, *this);
  attachButtons(BRW2, Use("?INSERT"), Use("?CHANGE"), Use("?DELETE"), kAnimalForm);
  BRW11.Init(c_.counterparties, *counterpartyView_, Queue_Browse_2, *Relate_KAGENT, *this);
  attachButtons(BRW11, Use("?INSERT:2"), Use("?CHANGE:2"), Use("?DELETE:2"), kCounterpartyForm);
  return services::Benign;
}

void RegisterWindow::windowOpened() {
  openLists();
  QBE8.Init(QBV8, data::INIMgr, kProcedureName, *Errors);
  QBE8.QkSupport = true;
  defineCertificateOrders();
  defineAnimalAndCounterpartyOrders();
  window().setMinSize(kMinimumSize);
  window().setMaxSize(kMaximumSize);
  setResizer();
  window().bind(c_.fuzzyQuery, ui::Var::of(FuzzyQuery12));
  FuzzyOrder12 = static_cast<std::uint8_t>(BRW1.AddSortOrder());
  BRW1.AppendOrder(kFuzzyOrder);
}

void RegisterWindow::stateRestored() {
  BRW1.QueryControl = c_.query;
  BRW1.Query = &QBE8;
  addQueryItems();
  BRW2.AddToolbarTarget(Toolbar);
  BRW11.AddToolbarTarget(Toolbar);
  attachPrint(BRW2, Use("?PRINT"), kCommercialInventory);
  attachPrint(BRW1, Use("?PRINT:2"), kBreedingInventory);
  for (const auto& [control, procedure] :
       {std::pair{c_.printFront, "Print_F1_1"}, std::pair{c_.printBack, "Print_F1_2"},
        std::pair{c_.printStubBack, "Print_F1_3"}, std::pair{c_.queryReport, "Rep_input11"}})
    if (!services::hasProcedure(procedure)) window().set(control, ui::Prop::Disable, 1);
}

void RegisterWindow::alertsSet() {
  for (const int list : {c_.counterparties, c_.certificates}) {
    window().alert(ui::key::CtrlMouseLeft, list);
    window().alert(ui::key::CtrlMouseRight, list);
  }
  const std::pair<int, ui::RowQueue*> sized[] = {
      {c_.certificates, &Queue_Browse_1}, {c_.animals, &Queue_Browse}, {c_.counterparties, &Queue_Browse_2}};
  for (std::size_t i = 0; i < autoSizers_.size(); ++i) {
    autoSizers_[i].Init(window());
    autoSizers_[i].AddListBox(sized[i].first, *sized[i].second);
  }
}

// The lists' line height and look, and list style 1 on the certificate and animal lists.
void RegisterWindow::openLists() {
  for (const int list : {c_.certificates, c_.animals, c_.counterparties}) {
    ui::ListBox& box = *ui::ListBox::find(window(), list);
    ui::ListLook look = layouts::kBrowseForma1ListLook;
    look.selectColumn = list != c_.counterparties;
    box.setLook(look);
    if (list != c_.counterparties) box.setStyle(1, layouts::kBrowseForma1Style1);
  }
}

void RegisterWindow::defineCertificateOrders() {
  BRW1.AddSortOrder(&data::FRM_K2);  // 1: the highlighted counterparty's certificates
  BRW1.AddRange(FRM.F2, *Relate_FORMA1, *Relate_KAGENT);
  BRW1.AddLocator(BRW1_Sort1_Locator);
  BRW1_Sort1_Locator.Init(0, FRM.F2, true, BRW1);
  BRW1.AddSortOrder(&data::FRM_K1);  // 2: all, by number
  BRW1.AddLocator(BRW1_Sort2_Locator);
  BRW1_Sort2_Locator.Init(0, FRM.NOMSV, true, BRW1);
  BRW1.AddSortOrder(&data::FRM_K2);  // 3: all, by recipient
  BRW1.AddLocator(BRW1_Sort3_Locator);
  BRW1_Sort3_Locator.Init(0, FRM.F2, true, BRW1);
  BRW1.AddSortOrder(&data::FRM_K2);  // 4: the counterparty's certificates, newest first
  BRW1.AddRange(FRM.F2, *Relate_FORMA1, *Relate_KAGENT);
  BRW1.AppendOrder("-FRM:datavv");
  BRW1.AddLocator(BRW1_Sort4_Locator);
  BRW1_Sort4_Locator.Init(0, FRM.F2, true, BRW1);
  BRW1.AddField(FRM.NOMSV, "FRM:NOMSV");
  BRW1.AddField(FRM.DATAVV, "FRM:DATAVV");
  BRW1.AddField(FRM.OPIS, "FRM:OPIS");
  BRW1.AddField(FRM.F2, "FRM:F2");
  BRW1.AddField(FRM.COMMENT, "FRM:COMMENT");
  BRW1.AddField(FRM.F49, "FRM:F49");
  BRW1.AddField(FRM.F50, "FRM:F50");
  BRW1.FileLoaded = true;
  BRW11.FileLoaded = true;
}

void RegisterWindow::defineAnimalAndCounterpartyOrders() {
  BRW2.AddSortOrder(&data::ANI_K1);
  BRW2.AddRange(ANI.NFORM, *Relate_ANIM, *Relate_FORMA1);
  BRW2.AddLocator(BRW2_Sort0_Locator);
  BRW2_Sort0_Locator.Init(0, ANI.NFORM, true, BRW2);
  BRW2.AddField(ANI.INVENT, "ANI:INVENT");
  BRW2.AddField(ANI.KICHKA, "ANI:KICHKA");
  BRW2.AddField(ANI.NFORM, "ANI:NFORM");
  BRW11.AddSortOrder(&data::KAG_K2);
  BRW11.AddLocator(BRW11_Sort0_Locator);
  BRW11_Sort0_Locator.Init(0, KAG.NAME, true, BRW11);
  BRW11.AddField(KAG.NAME, "KAG:NAME");
}

// A list's buttons call its form; without the form (or in a register opened to view)
// they stay disabled.
void RegisterWindow::attachButtons(ui::BrowseClass& browse, const char* insert, const char* change, const char* del,
                                   int procedure) {
  ui::Window& w = window();
  if (Request != ui::ViewRecord && services::hasProcedure(calledProcedure(procedure))) {
    browse.InsertControl = w.control(insert);
    browse.ChangeControl = w.control(change);
    browse.DeleteControl = w.control(del);
    browse.AskProcedure = procedure;
    return;
  }
  for (const char* button : {insert, change, del}) w.set(w.control(button), ui::Prop::Disable, 1);
}

void RegisterWindow::attachPrint(ui::BrowseClass& browse, const char* print, int procedure) {
  if (!services::hasProcedure(calledProcedure(procedure))) {
    window().set(window().control(print), ui::Prop::Disable, 1);
    return;
  }
  browse.PrintControl = window().control(print);
  browse.PrintProcedure = procedure;
}

void RegisterWindow::setResizer() {
  using ui::Anchor;
  using ui::Stretch;
  Resizer.Init(window(), ui::AppStrategy::Resize, false, false);
  Resizer.SetParentDefaults();
  Resizer.SetStrategy(c_.counterparties, {Anchor::Near, Anchor::Near, Stretch::Follow, Stretch::Follow});
  Resizer.SetStrategy(c_.certificates, {Anchor::Near, Anchor::Far, Stretch::Follow, Stretch::Follow});
  Resizer.SetStrategy(c_.animals, {Anchor::Far, Anchor::Proportional, Stretch::Follow, Stretch::Follow});
  Resizer.SetStrategy(window().control(Use("?FUZZYGROUP")),
                      {Anchor::Nearest, Anchor::Nearest, Stretch::Fixed, Stretch::Fixed});
  AddItem(Resizer);
}

void RegisterWindow::addQueryItems() {
  for (const QueryItemLayout& item : kQueryItems) QBE8.AddItem(item.expression, item.title, item.picture, true);
}

services::Level RegisterWindow::Kill() {
  return Frame.Kill([this] { return WindowManager::Kill(); });
}

void RegisterWindow::filesClosed() {
  for (ui::AutoSizeColumnClassType& sizer : autoSizers_) sizer.Kill();
}

// Calls a form or an inventory on this thread with the request; a register opened to
// view calls nothing.
ui::ProcedureResponse RegisterWindow::Run(int number, ui::ProcedureRequest request) {
  WindowManager::Run(number, request);
  if (OriginalRequest == ui::ViewRecord) return ui::RequestCancelled;
  threads::ThreadContext& thread = threads::ThreadContext::current();
  thread.GlobalRequest = request;
  if (const char* procedure = calledProcedure(number)) services::callProcedure(procedure);
  return thread.GlobalResponse;
}

void BrowseForma_1() {
  ui::Window window(layouts::kBrowseForma1);
  window.bind(window.control(Use("?KOL_FORM")), ui::Var::of(data::KOL_FORM));
  RegisterWindow registerWindow(window);
  threads::ThreadContext::current().GlobalResponse = registerWindow.Run();
}

void registerRegisterProcedures() { services::registerProcedure(kProcedureName, BrowseForma_1); }

}  // namespace reg
