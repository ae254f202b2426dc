#include "register/small_forms.h"

#include "platform/services/procedure_registry.h"
#include "register/update_agent.h"
#include "register/update_anim1.h"

namespace reg {

void registerSmallForms() {
  services::registerProcedure("UpdateAnim1", UpdateAnim1);
  services::registerProcedure("UpdateAgent", UpdateAgent);
}

}  // namespace reg
