// The register's events: the order of the certificate list, the tabs, the hand-over of
// the highlighted certificate to the printouts, the Ctrl+click sorts and the commands
// behind the search, print and report buttons.

#include <string>

#include "data/globals.h"
#include "data/thread_data.h"
#include "platform/services/procedure_registry.h"
#include "platform/threads/program_thread.h"
#include "platform/ui/keys.h"
#include "register/certificate_register.h"
#include "register/certificate_register_window.h"

namespace reg {

namespace {

// Every started printout and report asks for this stack.
constexpr std::size_t kThreadStack = 25000;

constexpr std::int32_t kChosenTabColor = 0xFFDDDD;
constexpr std::int32_t kOtherTabColor = 0xBBC4CA;
constexpr std::int32_t kZebraColor = 0xDCEBEF;  // odd rows of the certificate list
constexpr int kNumberStyle = 1;

// The certificate list's columns that Ctrl+click sorts, by column number from 1.
constexpr const char* kSortableColumns[] = {"FRM:nomsv", "FRM:datavv", "FRM:opis", "FRM:f2"};

// Re-orders the rows already loaded by `field`: Ctrl+left click descending, Ctrl+right
// click ascending; other keys do nothing.
void sortLoaded(ui::BrowseClass& browse, int key, const char* field) {
  if (key == ui::key::CtrlMouseLeft) browse.SortLoaded(std::string("-") + field);
  if (key == ui::key::CtrlMouseRight) browse.SortLoaded(std::string("+") + field);
}

// The room of the report's filter text: a longer filter is never handed over cut.
constexpr std::size_t kReportFilterRoom = std::remove_reference_t<decltype(data::GLO_ReportQueryResult)>::width;
static_assert(kReportFilterRoom == 1024);

void refuseLongFilter(std::size_t length) {
  services::showMessage({
      .caption = "Отчёт не сформирован",
      .lines = {"Условие фильтра слишком длинное для отчёта: " + std::to_string(length) + " символов (допустимо " +
                    std::to_string(kReportFilterRoom) + ").",
                "Сократите условия фильтра и выберите отчёт снова."},
      .icon = services::Icon::Exclamation,
  });
}

}  // namespace

// ---- The certificate list ----

int CertificateBrowse::ResetSort(bool force) {
  RegisterWindow& w = owner_;
  const RegisterWindow::Controls& c = w.controls();
  if (w.eventKind() == ui::EventKind::Accepted) {
    if (w.field() == c.fuzzyGo && !w.FuzzyQuery12.blank()) {
      FuzzyMatched = 1;
      const int refilled = SetSort(w.FuzzyOrder12, force);
      SelectRow(0);  // the best match, first in the list, is shown and highlighted
      return refilled;
    }
    if (w.field() == c.fuzzyClear) {
      FuzzyMatched = 0;
      w.FuzzyQuery12.clear();
      w.window().display(c.fuzzyQuery);
    }
  }
  // The search order stays whatever the tab; a list not filled yet takes it as the
  // last order defined.
  if (FuzzyMatched) return CurrentOrder() ? BrowseClass::ResetSort(force) : SetSort(Orders(), force);
  const int tab = w.chosenTab();
  return SetSort(tab >= 1 && tab <= 3 ? tab : 4, force);
}

void CertificateBrowse::Fetch(ui::Fill fill) {
  BrowseClass::Fetch(fill);
  ui::RowQueue& q = Q();
  for (std::size_t row = 0; row < q.Records(); ++row)
    for (int column = 0; column < int(q.columnCount()); ++column) {
      ui::CellLook look = q.look(row, column);
      look.text = look.selectedText = look.selectedBackground = ui::kNoColor;
      look.background = row % 2 == 0 ? kZebraColor : ui::kNoColor;  // rows 1, 3, 5, … counted from 1
      q.setLook(row, column, look);
    }
}

void CertificateBrowse::SetQueueRecord(std::size_t row) {
  BrowseClass::SetQueueRecord(row);
  if (numberColumn_ < 0) numberColumn_ = Q().columnOf("FRM:NOMSV");
  const int column = numberColumn_;
  ui::CellLook look = Q().look(row, column);
  look.style = kNumberStyle;
  Q().setLook(row, column, look);
}

// ---- The window ----

services::Level RegisterWindow::TakeEvent() {
  for (ui::AutoSizeColumnClassType& sizer : autoSizers_)
    if (sizer.TakeEvents(event())) return services::Handled;
  return WindowManager::TakeEvent();
}

services::Level RegisterWindow::TakeWindowEvent() {
  const services::Level result = WindowManager::TakeWindowEvent();
  switch (eventKind()) {
    case ui::EventKind::OpenWindow: colourTabs(); break;
    case ui::EventKind::Moved: window().setPosition({0, 0}); break;
    default: break;
  }
  return result;
}

services::Level RegisterWindow::TakeSelected() {
  Highlight.select(window(), field());
  return WindowManager::TakeSelected();
}

// A new tab re-sorts the certificate list; certificates are added on tab 1 only, where
// the list shows the highlighted counterparty's certificates.
services::Level RegisterWindow::TakeNewSelection() {
  const services::Level result = WindowManager::TakeNewSelection();
  if (field() == c_.sheet) {
    window().set(c_.insertCertificate, ui::Prop::Disable, chosenTab() != 1 || BRW1.InsertControl == 0);
  }
  return result;
}

services::Level RegisterWindow::TakeFieldEvent() {
  const services::Level result = WindowManager::TakeFieldEvent();
  const int control = field();
  if (control == c_.sheet) {
    colourTabs();
  } else if (control == c_.counterparties) {
    if (eventKind() == ui::EventKind::AlertKey) sortLoaded(BRW11, keyCode(), "KAG:name");
  } else if (control == c_.certificates) {
    handOver();
    const int column = BRW1.CurrentColumn();
    if (eventKind() == ui::EventKind::AlertKey && column >= 1 && column <= int(std::size(kSortableColumns)))
      sortLoaded(BRW1, keyCode(), kSortableColumns[column - 1]);
  }
  return result;
}

services::Level RegisterWindow::TakeAccepted() {
  const services::Level result = WindowManager::TakeAccepted();
  const int control = field();
  if (control == c_.fuzzyGo || control == c_.fuzzyClear) {
    Update();
    BRW1.ResetSort(true);
  } else if (control == c_.printFront) {
    startPrintout("Print_F1_1");
  } else if (control == c_.printBack) {
    startPrintout("Print_F1_2");
  } else if (control == c_.printStubBack) {
    startPrintout("Print_F1_3");
  } else if (control == c_.queryReport) {
    startQueryReport();
  }
  return result;
}

void RegisterWindow::colourTabs() {
  const int chosen = chosenTab();
  for (int i = 0; i < 3; ++i)
    window().set(c_.tabs[i], ui::Prop::Color, i + 1 == chosen ? kChosenTabColor : kOtherTabColor);
}

// The highlighted certificate goes to the printouts and inventories, the count of all
// certificates to "всего выдано:", the number into the print buttons' tips.
void RegisterWindow::handOver() {
  data::NFORM = FRM.NOMSV;
  data::DATAV = FRM.DATAVV;
  data::F49 = FRM.F49;
  data::F50 = FRM.F50;
  data::KOL_FORM = Access_FORMA1->Records();
  window().display(c_.kolForm);
  const std::string number = std::to_string(data::NFORM.toInt());
  const std::pair<int, const char*> tips[] = {
      {c_.printFront, "[Распечатать форму №1 (сертификат) №] "},
      {c_.printBack, "[Распечатать форму №1 (обратную сторону сертификата) №] "},
      {c_.printStubBack, "[Распечатать форму №1 (обратную сторону корешка) №] "},
  };
  for (const auto& [control, prefix] : tips)
    window().setText(control, QString::fromUtf8(prefix) + QString::fromStdString(number), ui::Prop::Tip);
}

void RegisterWindow::startPrintout(const char* procedure) {
  Update();
  if (services::Procedure p = services::findProcedure(procedure)) threads::start(std::move(p), kThreadStack);
  Reset();
}

// The query report gets the query's filter with its start: its own thread writes the
// hand-over text right before the report takes it, so a report started meanwhile from
// another register cannot take this one's filter. A filter the text cannot hold whole
// is refused rather than cut, since a cut filter selects other certificates.
void RegisterWindow::startQueryReport() {
  Update();
  const std::string filter = QBE8.GetFilter();
  if (const std::size_t length = core::characterCount(filter); length > kReportFilterRoom) {
    refuseLongFilter(length);
    return;
  }
  if (services::Procedure report = services::findProcedure("Rep_input11"))
    threads::start(
        [report = std::move(report), filter] {
          data::GLO_ReportQueryResult = filter;
          report();
        },
        kThreadStack);
  Reset();
}

}  // namespace reg
