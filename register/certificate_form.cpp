#include "register/certificate_form.h"

#include <QString>
#include <QWidget>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/globals.h"
#include "data/thread_data.h"
#include "layouts/certificate_form.h"
#include "layouts/certificate_form_controls.h"
#include "platform/core/qt_text.h"
#include "platform/services/procedure_registry.h"
#include "platform/ui/calendar.h"
#include "platform/ui/use_name.h"
#include "procedures/record_form.h"
#include "register/date_line.h"
#include "register/form_buffer.h"
#include "register/remaining_characters.h"

namespace reg {

using procedures::bindEntries;
using procedures::FormEntry;
using procedures::FormSetup;
using procedures::RecordFormOf;

namespace {

using data::Forma1Record;
using services::Benign;
using Use = ui::UseIn<layouts::forma1::kControls>;

constexpr const char* kName = "UpdateForma_1";
constexpr std::string_view kFieldPrefix = "?FRM:";

// The date pickers: the issue date's, then those of the six test rows.
struct DatePicker {
  Use button;
  Use entry;
  const char* title;
};
constexpr DatePicker kDatePickers[] = {
    {"?CALENDAR", "?FRM:DATAVV", "Дата выдачи"},       {"?CALENDAR:2", "?FRM:F171", "Дата исследования"},
    {"?CALENDAR:3", "?FRM:F181", "Дата исследования"}, {"?CALENDAR:4", "?FRM:F191", "Дата исследования"},
    {"?CALENDAR:5", "?FRM:F201", "Дата исследования"}, {"?CALENDAR:6", "?FRM:F211", "Дата исследования"},
    {"?CALENDAR:7", "?FRM:F221", "Дата исследования"},
};

// The header lines of the certificate and the process-wide lines they default to.
const std::array<std::pair<core::Text<60> Forma1Record::*, core::Text<60>*>, 4> kHeaderLines{{
    {&Forma1Record::Z1, &data::Z1},
    {&Forma1Record::Z2, &data::Z2},
    {&Forma1Record::Z3, &data::Z3},
    {&Forma1Record::Z4, &data::Z4},
}};

// The counters and print-shift spins, bound to process-wide values.
void bindGlobals(ui::Window& window) {
  for (const char* use : {Use("?VS_SIM"), Use("?VS_SIM:2")})
    window.bind(window.control(use), ui::Var::of(data::VS_SIM));
  for (const char* use : {Use("?KOL_SIM"), Use("?KOL_SIM:2")})
    window.bind(window.control(use), ui::Var::of(data::KOL_SIM));
  window.bind(window.control(Use("?AX")), ui::Var::of(data::AX));
  window.bind(window.control(Use("?AY")), ui::Var::of(data::AY));
}

// Every control bound to a certificate field, with the field's number.
const std::vector<FormEntry>& certificateEntries() {
  static const std::vector<FormEntry> entries = [] {
    std::vector<FormEntry> found;
    for (const ui::ControlLayout& c : layouts::updateForma1().controls) {
      const std::string_view use = c.use;
      if (use.starts_with(kFieldPrefix))
        found.push_back({c.use, int(Forma1Record::layout().numberOf(use.substr(kFieldPrefix.size())))});
    }
    return found;
  }();
  return entries;
}

const FormSetup& formSetup() {
  static const FormSetup setup{
      kName,
      &layouts::updateForma1(),
      Use("?IMAGE1"),
      Use("?OK"),
      Use("?CANCEL"),
      // Escape closes nothing: the form closes without asking, so one Escape too many
      // after closing a drop list or a date picker would throw the whole certificate away.
      nullptr,
      certificateEntries(),
      {.change = ui::ChangeMode::Close, .cancel = ui::CancelMode::NeverAsk, .del = ui::DeleteMode::AtOnce},
      ui::AppStrategy::Surface,
      ""};
  return setup;
}

class CertificateForm final : public RecordFormOf<Forma1Record> {
 public:
  using RecordFormOf::RecordFormOf;

  services::Level Ask() override;
  services::Level Init() override;
  services::Level TakeAccepted() override;
  services::Level TakeFieldEvent() override;
  services::Level TakeNewSelection() override;
  services::Level TakeSelected() override;
  services::Level TakeWindowEvent() override;

 private:
  // The certificate field a control edits ("F171" for ?FRM:F171); "" for other controls.
  std::string_view fieldOf(int control) const;
  bool is(int control, Use use) const { return control != 0 && control == this->control(use); }
  void beforeOpening();
  void afterOpening();
  void showPrintFont();
  void pickDate(std::size_t picker);
  void defaultSearchDescription();
  // Every control but the one being typed in, whose text is not yet its field's value.
  void displayAllBut(int typedIn);

  void windowOpened() override;

  std::array<ui::CalendarClass, std::size(kDatePickers)> calendars_;  // Calendar9 … Calendar15
};

services::Level CertificateForm::Init() {
  if (const services::Level result = RecordFormOf::Init(); result != Benign) return result;
  Frame.OHH->SetControlTopic(control(Use("?FRM:F2")), QStringLiteral("Topic10"));
  return Benign;
}

void CertificateForm::windowOpened() {
  RecordFormOf::windowOpened();
  if (Request == ui::ViewRecord) {
    for (const DatePicker& p : kDatePickers) window().set(control(p.button), ui::Prop::Disable, 1);
    for (const char* use : {Use("?FRM:COMMENT"), Use("?OK:2"), Use("?OK:3")})
      window().set(control(use), ui::Prop::Disable, 1);
    ReadOnlyInView({Use("?VS_SIM"), Use("?KOL_SIM"), Use("?VS_SIM:2"), Use("?KOL_SIM:2")});
  }
  // Tabs as narrow as the designed ones, clear of the print-shift line beside them.
  window().widget(control(Use("?CURRENTTAB")))->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 5px; }"));
}

services::Level CertificateForm::Ask() {
  if (Request == ui::InsertRecord)
    window().setCaption(window().caption() + QStringLiteral("  (New)"));
  else if (Request == ui::ChangeRecord)
    window().setCaption(window().caption() + QStringLiteral("  (%1)").arg(FRM.NOMSV.toInt()));
  return RecordFormOf::Ask();
}

services::Level CertificateForm::TakeWindowEvent() {
  const ui::EventKind kind = eventKind();
  if (kind == ui::EventKind::OpenWindow) beforeOpening();
  // Whatever closes the form, the lines on it go to the buffer, the one typed last too.
  if (kind == ui::EventKind::CloseWindow || kind == ui::EventKind::CloseDown) form_buffer::storeOnClosing(FRM);
  const services::Level result = RecordFormOf::TakeWindowEvent();
  if (kind == ui::EventKind::OpenWindow) afterOpening();
  return result;
}

void CertificateForm::beforeOpening() {
  if (!data::BLANK)
    for (const char* use : {Use("?IMAGE1"), Use("?IMAGE2")}) window().setText(control(use), QString());
  window().setWallpaper(data::WP == 1 ? QStringLiteral("fon_nnn.jpg") : QString(), true);
  if (!window().maximized()) window().setPosition({20, 0});
}

void CertificateForm::afterOpening() {
  for (const auto& [line, global] : kHeaderLines)
    if ((FRM.*line).view().empty()) FRM.*line = *global;
  window().select(control(Use("?FRM:NOMSV")));
  showPrintFont();
  window().display();
}

void CertificateForm::showPrintFont() {
  // The first layout record in key order; without one the buffer keeps what it holds.
  Access_LAST->Set(data::LAS_K1);
  Access_LAST->TryNext();
  const QString face = core::toQString(LAS.TYPEFACE.view());
  const int size = LAS.FONTSIZE;
  window().setText(control(Use("?GROUP3")),
                   QStringLiteral("[Цвет и шрифт печати формы] [%1 Размер: %2]").arg(face).arg(size));
  // A layout without a font (no record yet) leaves the entry its own face and size. The
  // style is the layout's as it prints: 0 is the normal weight.
  const int z1 = control(Use("?FRM:Z1"));
  ui::Font font = window().font(z1);
  if (!face.isEmpty()) font.face = face;
  if (size > 0) font.size = size;
  font.style = LAS.FONTSTYLE;
  font.color = LAS.FONTCOLOR;
  font.charset = data::CHARSET;
  window().setFont(z1, font);
}

services::Level CertificateForm::TakeAccepted() {
  const services::Level result = RecordFormOf::TakeAccepted();
  for (std::size_t i = 0; i < std::size(kDatePickers); ++i)
    if (is(field(), kDatePickers[i].button)) pickDate(i);
  return result;
}

void CertificateForm::pickDate(std::size_t picker) {
  const DatePicker& p = kDatePickers[picker];
  const int entry = control(p.entry);
  // The issue date is a date; a test date is the text of its day number's digits.
  const ui::Var& date = window().variable(entry);
  ui::CalendarClass& calendar = calendars_[picker];
  const bool chosen = calendar.Ask(QString::fromUtf8(p.title), core::Date(date.scaled()));
  window().select(entry);  // the keyboard goes on with the date the picker serves
  if (!chosen) return;
  date.setScaled(calendar.SelectedDate());
  window().display(entry);
  window().display();
}

services::Level CertificateForm::TakeFieldEvent() {
  const services::Level result = RecordFormOf::TakeFieldEvent();
  const int f = field();
  if (is(f, "?OK") || is(f, "?OK:2")) {
    // OK's validation has taken the screen into the record; the store button, which
    // takes no focus from the entry, takes the line being typed in itself.
    if (is(f, "?OK:2")) window().update();
    form_buffer::storeAll(FRM);
  } else if (is(f, "?OK:3")) {
    // Only a press fills: passing the button with the Tab key must not overwrite the lines.
    if (eventKind() == ui::EventKind::Accepted) {
      form_buffer::fill(FRM);
      window().display();
    }
  } else if (is(f, "?FRM:F4")) {
    defaultSearchDescription();
  } else if (is(f, "?FRM:DATAVV") || is(f, "?CALENDAR")) {
    deriveDateLine(FRM);
    for (const char* use : {Use("?FRM:DAY"), Use("?FRM:MES"), Use("?FRM:GOD")}) window().display(control(use));
  }
  return result;
}

void CertificateForm::defaultSearchDescription() {
  if (!FRM.OPIS.view().empty()) return;
  std::string_view species = FRM.F4.view();
  while (!species.empty() && species.front() == ' ') species.remove_prefix(1);
  FRM.OPIS = species;  // cut to the description's width
  window().display(control(Use("?FRM:OPIS")));
}

services::Level CertificateForm::TakeSelected() {
  const services::Level result = RecordFormOf::TakeSelected();
  RemainingCharsCounter::Selected(fieldOf(field()), FRM);
  return result;
}

services::Level CertificateForm::TakeNewSelection() {
  const services::Level result = RecordFormOf::TakeNewSelection();
  if (RemainingCharsCounter::Key(fieldOf(field()), keyCode())) displayAllBut(field());
  return result;
}

void CertificateForm::displayAllBut(int typedIn) {
  for (const int c : window().controls())
    if (c != typedIn) window().display(c);
}

std::string_view CertificateForm::fieldOf(int control) const {
  if (control == 0 || !window().has(control)) return {};
  const std::string_view use = window().design().controls[std::size_t(control) - 1].use;
  return use.starts_with(kFieldPrefix) ? use.substr(kFieldPrefix.size()) : std::string_view{};
}

}  // namespace

void UpdateForma_1() {
  Forma1Record& certificate = FRM;
  ui::historyCopy<Forma1Record>();  // cleared the first time the thread runs the form
  ui::Window window(layouts::updateForma1());
  bindEntries(window, formSetup(), &certificate, Forma1Record::layout());
  bindGlobals(window);
  // The layout file opens first, for the print font shown on opening.
  CertificateForm form(window, formSetup(), certificate, *Relate_FORMA1, {Relate_LAST});
  threads::ThreadContext::current().GlobalResponse = form.Run();
}

void registerCertificateForm() { services::registerProcedure(kName, UpdateForma_1); }

}  // namespace reg
