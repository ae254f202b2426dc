#include "register/animal_form.h"

#include "data/thread_data.h"
#include "layouts/animal_form.h"
#include "platform/ui/use_name.h"
#include "procedures/record_form.h"

namespace reg {

using procedures::FormEntry;
using procedures::FormSetup;
using procedures::RecordFormOf;
using procedures::runRecordForm;

namespace {

using Use = ui::UseIn<layouts::animal_form::kControls>;

constexpr FormEntry kEntries[] = {
    {Use("?ANI:NFORM"), 1}, {Use("?ANI:NPP"), 2},    {Use("?ANI:KICHKA"), 3},  {Use("?ANI:INVENT"), 4},
    {Use("?ANI:POL"), 5},   {Use("?ANI:PORODA"), 6}, {Use("?ANI:VOSRAST"), 7}, {Use("?ANI:PRIM"), 8},
};

const FormSetup kSetup{
    .name = "UpdateAnim1",
    .layout = &layouts::kUpdateAnim1,
    .firstField = Use("?ANI:NFORM"),
    .okButton = Use("?OK"),
    .cancelButton = Use("?CANCEL"),
    .escapeButton = Use("?CANCEL"),
    .entries = kEntries,
    .actions = {.change = ui::ChangeMode::Close, .cancel = ui::CancelMode::Ask, .del = ui::DeleteMode::AtOnce},
    .resizeStrategy = ui::AppStrategy::Resize,
    .windowTopic = "",
};

class AnimalForm final : public RecordFormOf<data::AnimRecord> {
 public:
  using RecordFormOf::RecordFormOf;

  // Every event of the help button, its pressing or reaching it with Tab, opens the
  // instructions for filling in the form.
  services::Level TakeFieldEvent() override {
    if (field() == control(Use("?HELP")) && Frame.OHH) Frame.OHH->HelpCommand(QStringLiteral("Форма №1.htm"));
    return RecordFormOf::TakeFieldEvent();
  }
};

}  // namespace

void UpdateAnim1() { runRecordForm<AnimalForm>(kSetup, ANI, *Relate_ANIM); }

}  // namespace reg
