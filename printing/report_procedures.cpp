#include "printing/report_procedures.h"

#include "platform/services/procedure_registry.h"
#include "printing/opis_inventory.h"
#include "printing/rep_data.h"
#include "printing/rep_input1.h"
#include "printing/rep_input11.h"

namespace printing {

void registerReportProcedures() {
  services::registerProcedure("Rep_data", Rep_data);
  services::registerProcedure("Rep_input1", Rep_input1);
  services::registerProcedure("Rep_input11", Rep_input11);
  services::registerProcedure("Opis_t", Opis_t);
  services::registerProcedure("Opis_p", Opis_p);
}

}  // namespace printing
