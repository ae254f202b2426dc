#include "register/procedures.h"

#include "register/certificate_form.h"
#include "register/certificate_register.h"
#include "register/small_forms.h"

namespace reg {

void registerProcedures() {
  registerRegisterProcedures();
  registerCertificateForm();
  registerSmallForms();
}

}  // namespace reg
