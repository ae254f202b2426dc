#include "register/animal_form.h"

#include "data/thread_data.h"
#include "layouts/animal_form.h"
#include "procedures/record_form.h"

namespace reg {

using procedures::FormEntry;
using procedures::FormSetup;
using procedures::RecordFormOf;
using procedures::runRecordForm;

namespace {

constexpr FormEntry kEntries[] = {
    {"?ANI:NFORM", 1}, {"?ANI:NPP", 2},    {"?ANI:KICHKA", 3},  {"?ANI:INVENT", 4},
    {"?ANI:POL", 5},   {"?ANI:PORODA", 6}, {"?ANI:VOSRAST", 7}, {"?ANI:PRIM", 8},
};

const FormSetup kSetup{
    .name = "UpdateAnim1",
    .layout = &layouts::kUpdateAnim1,
    .firstField = "?ANI:NFORM",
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
    if (field() == control("?HELP") && Frame.OHH) Frame.OHH->HelpCommand(QStringLiteral("Форма №1.htm"));
    return RecordFormOf::TakeFieldEvent();
  }
};

}  // namespace

void UpdateAnim1() { runRecordForm<AnimalForm>(kSetup, ANI, *Relate_ANIM); }

}  // namespace reg
