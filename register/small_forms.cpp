#include "register/small_forms.h"

#include "platform/services/procedure_registry.h"
#include "register/animal_form.h"
#include "register/counterparty_form.h"

namespace reg {

void registerSmallForms() {
  services::registerProcedure("UpdateAnim1", UpdateAnim1);
  services::registerProcedure("UpdateAgent", UpdateAgent);
}

}  // namespace reg
