#include "printing/report_procedures.h"

#include "platform/services/procedure_registry.h"
#include "printing/rep_data.h"

namespace printing {

void registerReportProcedures() { services::registerProcedure("Rep_data", Rep_data); }

}  // namespace printing
