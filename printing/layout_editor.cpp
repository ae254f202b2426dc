#include "printing/layout_editor.h"

#include <QString>

#include "data/globals.h"
#include "data/thread_data.h"
#include "layouts/layout_editor.h"
#include "platform/core/qt_text.h"
#include "platform/ui/font_dialog.h"
#include "platform/ui/fonts.h"
#include "platform/ui/use_name.h"
#include "procedures/record_form.h"

namespace printing {

namespace {

using data::LastRecord;
using Use = ui::UseIn<layouts::nastr::kFrontControls>;

constexpr const char* kName = "UpdateNastr";

// Read-only in a view: the name and the face. The spin boxes and the size stay
// editable there, though nothing is saved.
constexpr procedures::FormEntry kEntries[] = {{Use("?LAS:NAME"), 2}, {Use("?LAS:TYPEFACE"), 211}};
constexpr Use kSampleLines[] = {"?Z1", "?Z2", "?Z3"};

const procedures::FormSetup kSetup{
    .name = kName,
    .layout = &layouts::updateNastr(),
    .firstField = Use("?OK"),
    .okButton = Use("?OK"),
    .cancelButton = Use("?CANCEL"),
    .escapeButton = Use("?CANCEL"),
    .entries = kEntries,
    .actions = {.change = ui::ChangeMode::Close, .cancel = ui::CancelMode::Ask},
    .resizeStrategy = ui::AppStrategy::Surface,
    .windowTopic = kName,
    .toolbarTarget = false,
};

// Every spin box, the pairs' and the size's, with the number of the field it edits.
const std::vector<procedures::FormEntry>& spinEntries() {
  static const std::vector<procedures::FormEntry> entries = [] {
    std::vector<procedures::FormEntry> found;
    const core::RecordLayout& record = LastRecord::layout();
    for (const ui::ControlLayout& c : layouts::updateNastr().controls) {
      if (c.kind != ui::ControlKind::Spin) continue;
      const std::string_view use = c.use;
      found.push_back({c.use, int(record.numberOf(use.substr(std::string_view("?LAS:").size())))});
    }
    return found;
  }();
  return entries;
}

class LayoutEditor final : public procedures::RecordForm {
 public:
  LayoutEditor(ui::Window& window, files::RelationManager& relation) : RecordForm(window, kSetup, relation) {}

  services::Level Ask() override {
    window().setCaption(captionFor(Request));
    return RecordForm::Ask();
  }

  services::Level TakeWindowEvent() override {
    const services::Level result = RecordForm::TakeWindowEvent();
    if (eventKind() == ui::EventKind::OpenWindow) {
      showFaceInItsFont();
      // Whichever row the list handed over, the first layout in key order is edited.
      Access_LAST->Set(data::LAS_K1);
      Access_LAST->TryNext();
      if (Request == ui::ChangeRecord) PrimeUpdate();  // what counts as a change starts here
      refreshFont();
    }
    return result;
  }

  services::Level TakeNewSelection() override {
    const services::Level result = RecordForm::TakeNewSelection();
    if (field() == control(Use("?LAS:FONTSIZE"))) {
      window().update();  // the size stepped to, and a face typed before it
      showFaceInItsFont();
      refreshFont();
    }
    return result;
  }

  services::Level TakeAccepted() override {
    const services::Level result = RecordForm::TakeAccepted();
    if (field() == control(Use("?BUTTON3"))) chooseFont();
    return result;
  }

 private:
  // A view cannot choose a font.
  void windowOpened() override {
    RecordForm::windowOpened();
    if (Request == ui::ViewRecord) window().set(control(Use("?BUTTON3")), ui::Prop::Disable, 1);
  }

  void addHistoryFile() override {
    AddHistoryFile(LAS, ui::historyCopy<LastRecord>());
    for (const procedures::FormEntry& e : spinEntries()) AddHistoryField(control(e.use), e.field);
  }

  static QString captionFor(ui::ProcedureRequest request) {
    switch (request) {
      case ui::ChangeRecord: return QStringLiteral("Изменить настройку");
      case ui::InsertRecord: return QStringLiteral("Добавить настройку");
      case ui::ViewRecord: return QStringLiteral("Просмотр настройки");
      default: return QStringLiteral("Form LAST");
    }
  }

  // The face entry shows the face name in the record's own font.
  void showFaceInItsFont() {
    window().setFont(control(Use("?LAS:TYPEFACE")),
                     {core::toQString(LAS.TYPEFACE.view()), LAS.FONTSIZE, LAS.FONTSTYLE, LAS.FONTCOLOR, LAS.CHARSET});
  }

  // The font line and the sample lines in the record's font, with the character set of
  // the last font confirmed in the dialog.
  void refreshFont() {
    window().setText(control(Use("?GROUP2")), QStringLiteral("Шрифт: [%1 Размер: %2]")
                                                  .arg(core::toQString(LAS.TYPEFACE.view()))
                                                  .arg(std::int32_t(LAS.FONTSIZE)));
    const ui::Font font{core::toQString(LAS.TYPEFACE.view()), LAS.FONTSIZE, LAS.FONTSTYLE, LAS.FONTCOLOR,
                        data::CHARSET};
    for (const char* use : kSampleLines) window().setFont(control(use), font);
    window().display();
  }

  void chooseFont() {
    ui::FontChoice font{core::toQString(data::TYPEFACE.view()), data::FONTSIZE, data::FONTCOLOR, data::FONTSTYLE,
                        data::CHARSET};
    if (!fontDialog_.Ask(QStringLiteral("Выбрать шрифт для печати"), font)) return;
    data::TYPEFACE = core::fromQString(font.face);
    data::FONTSIZE = font.size;
    data::FONTCOLOR = font.color;
    data::FONTSTYLE = font.style;
    data::CHARSET = font.charset;
    LAS.TYPEFACE = storedFaceName(data::TYPEFACE.view());
    LAS.FONTSIZE = data::FONTSIZE;
    LAS.FONTCOLOR = data::FONTCOLOR;
    LAS.FONTSTYLE = data::FONTSTYLE;
    LAS.CHARSET = data::CHARSET;
    refreshFont();
  }

  ui::FontDialog fontDialog_;
};

}  // namespace

core::Text<31> storedFaceName(std::string_view chosen) {
  while (!chosen.empty() && chosen.back() == ' ') chosen.remove_suffix(1);
  if (chosen.ends_with("Cyr")) return core::Text<31>(chosen);
  return core::Text<31>(std::string(chosen) + " Cyr");
}

void UpdateNastr() {
  ui::historyCopy<LastRecord>();  // cleared the first time the thread runs the editor
  ui::Window window(layouts::updateNastr());
  procedures::bindEntries(window, kSetup, &LAS, LastRecord::layout());
  for (const procedures::FormEntry& e : spinEntries())
    window.bind(window.control(e.use), ui::Var::field(&LAS, LastRecord::layout().field(std::size_t(e.field))));
  window.bind(window.control(Use("?Z1")), ui::Var::of(data::Z1));
  window.bind(window.control(Use("?Z2")), ui::Var::of(data::Z2));
  window.bind(window.control(Use("?Z3")), ui::Var::of(data::Z3));
  LayoutEditor editor(window, *Relate_LAST);
  threads::ThreadContext::current().GlobalResponse = editor.Run();
}

}  // namespace printing
