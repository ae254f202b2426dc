#include "register/counterparty_form.h"

#include "data/thread_data.h"
#include "layouts/counterparty_form.h"
#include "platform/ui/use_name.h"
#include "procedures/record_form.h"

namespace reg {

using procedures::FormEntry;
using procedures::FormSetup;
using procedures::RecordFormOf;
using procedures::runRecordForm;

namespace {

using Use = ui::UseIn<layouts::counterparty_form::kControls>;

constexpr FormEntry kEntries[] = {{Use("?KAG:ID"), 1}, {Use("?KAG:NAME"), 2}};

const FormSetup kSetup{
    .name = "UpdateAgent",
    .layout = &layouts::kUpdateAgent,
    .firstField = Use("?KAG:ID:PROMPT"),
    .okButton = Use("?OK"),
    .cancelButton = Use("?CANCEL"),
    .escapeButton = Use("?CANCEL"),
    .entries = kEntries,
    .actions = {.change = ui::ChangeMode::Close, .cancel = ui::CancelMode::Ask, .del = ui::DeleteMode::AtOnce},
    .resizeStrategy = ui::AppStrategy::Surface,
    .windowTopic = "UpdateAgent",
};

// The title says what the form is doing, in place of the designed one.
const char* actionMessage(ui::ProcedureRequest request) {
  switch (request) {
    case ui::ViewRecord: return "View Record";
    case ui::InsertRecord: return "Добавить запись";
    case ui::ChangeRecord: return "Изменить запись";
    default: return "";
  }
}

class CounterpartyForm final : public RecordFormOf<data::KagentRecord> {
 public:
  using RecordFormOf::RecordFormOf;

  services::Level Ask() override {
    window().setCaption(QString::fromUtf8(actionMessage(Request)));
    return RecordFormOf::Ask();
  }
};

}  // namespace

void UpdateAgent() { runRecordForm<CounterpartyForm>(kSetup, KAG, *Relate_KAGENT); }

}  // namespace reg
