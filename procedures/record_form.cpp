#include "procedures/record_form.h"

#include "data/globals.h"
#include "platform/ui/keys.h"
#include "platform/ui/window_state.h"

namespace procedures {

using services::Benign;
using services::Notify;

RecordForm::RecordForm(ui::Window& window, const FormSetup& setup, files::RelationManager& relation)
    : UpdateFormManager(window), setup_(setup), relation_(relation) {}

services::Level RecordForm::Init() {
  takeRequest(setup_.name);
  if (const services::Level result = UpdateFormManager::Init(); result != Benign) return result;
  FirstField = control(setup_.firstField);
  takeThread();
  AddItem(Toolbar);
  HistoryKey = ui::key::CtrlH;
  addHistoryFile();
  for (const FormEntry& e : setup_.entries) AddHistoryField(control(e.use), e.field);
  AddUpdateFile(*relation_.Me);
  AddItem(control("?CANCEL"), ui::RequestCancelled);
  if (relation_.Open() != Benign) return Notify;
  FilesOpened = 1;
  Primary = &relation_;
  // A delete request is carried out (or refused) here; the window then never opens.
  if (SetRequestActions(setup_.actions, control("?OK")) != Benign) return Notify;
  window().open();
  Opened = 1;
  for (const FormEntry& e : setup_.entries) ReadOnlyInView({e.use});
  Resizer.Init(window(), setup_.resizeStrategy, true, false);
  Resizer.SetParentDefaults();
  AddItem(Resizer);
  ui::fetchWindowState(data::INIMgr, setup_.name, window());
  Resizer.Resize();
  Resizer.Reset();
  AddItem(ToolbarForm);
  SetAlerts();
  OHH = std::make_unique<ui::HtmlHelpManager>(window());
  OHH->Init(QStringLiteral("instr.chm"), ui::key::F12);
  if (*setup_.windowTopic) OHH->SetTopic(QString::fromUtf8(setup_.windowTopic));
  return Benign;
}

services::Level RecordForm::Kill() {
  if (const services::Level result = UpdateFormManager::Kill(); result != Benign) return result;
  if (FilesOpened) relation_.Close();
  if (Opened) ui::storeWindowState(data::INIMgr, setup_.name, window());
  threads::ThreadContext::current().GlobalErrors.SetProcedureName();
  if (OHH) {
    OHH->Kill();
    OHH.reset();
  }
  return Benign;
}

services::Level RecordForm::TakeAccepted() {
  const services::Level result = UpdateFormManager::TakeAccepted();
  if (field() == control("?OK")) Update();
  return result;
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
