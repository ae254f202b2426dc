#include "printing/report_procedures.h"

#include "platform/services/procedure_registry.h"
#include "printing/animal_inventories.h"
#include "printing/period_report.h"
#include "printing/period_window.h"
#include "printing/query_report.h"

namespace printing {

void registerReportProcedures() {
  services::registerProcedure("Rep_data", Rep_data);
  services::registerProcedure("Rep_input1", Rep_input1);
  services::registerProcedure("Rep_input11", Rep_input11);
  services::registerProcedure("Opis_t", Opis_t);
  services::registerProcedure("Opis_p", Opis_p);
}

}  // namespace printing
