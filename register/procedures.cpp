#include "register/procedures.h"

#include "register/browse_forma1.h"
#include "register/small_forms.h"
#include "register/update_forma1.h"

namespace reg {

void registerProcedures() {
  registerRegisterProcedures();
  registerCertificateForm();
  registerSmallForms();
}

}  // namespace reg
