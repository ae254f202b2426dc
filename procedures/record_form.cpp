#include "procedures/record_form.h"

#include "data/globals.h"
#include "platform/ui/keys.h"

namespace procedures {

namespace {

std::vector<files::RelationManager*> filesOf(std::initializer_list<files::RelationManager*> alsoOpened,
                                             files::RelationManager& relation) {
  std::vector<files::RelationManager*> files(alsoOpened);
  files.push_back(&relation);
  return files;
}

}  // namespace

RecordForm::RecordForm(ui::Window& window, const FormSetup& setup, files::RelationManager& relation,
                       std::initializer_list<files::RelationManager*> alsoOpened)
    : UpdateFormManager(window),
      Frame(*this, *this,
            {.procedure = setup.name,
             .ini = &data::INIMgr,
             .firstField = setup.firstField,
             .toolbar = &Toolbar,
             .files = filesOf(alsoOpened, relation),
             .filesMustOpen = true,
             .resizer = &Resizer,
             .resizeStrategy = setup.resizeStrategy,
             .minimumSize = true,
             .helpTopic = setup.windowTopic}),
      setup_(setup),
      relation_(relation) {}

services::Level RecordForm::Init() {
  return Frame.Init([this] { return UpdateFormManager::Init(); });
}

services::Level RecordForm::Kill() {
  return Frame.Kill([this] { return UpdateFormManager::Kill(); });
}

void RecordForm::beforeFiles() {
  HistoryKey = ui::key::CtrlH;
  addHistoryFile();
  for (const FormEntry& e : setup_.entries) AddHistoryField(control(e.use), e.field);
  AddUpdateFile(*relation_.Me);
  AddItem(control(setup_.cancelButton), ui::RequestCancelled);
}

services::Level RecordForm::filesOpened() {
  Primary = &relation_;
  return SetRequestActions(setup_.actions, control(setup_.okButton));
}

void RecordForm::windowOpened() {
  for (const FormEntry& e : setup_.entries) ReadOnlyInView({e.use});
  if (setup_.escapeButton) window().setEscapeButton(control(setup_.escapeButton));
}

void RecordForm::stateRestored() {
  if (setup_.toolbarTarget) AddItem(ToolbarForm);
}

services::Level RecordForm::TakeSelected() {
  Highlight.select(window(), field());
  return UpdateFormManager::TakeSelected();
}

void bindEntries(ui::Window& window, const FormSetup& setup, void* record, const core::RecordLayout& layout) {
  for (const FormEntry& e : setup.entries)
    window.bind(window.control(e.use), ui::Var::field(record, layout.field(std::size_t(e.field))));
}

}  // namespace procedures
