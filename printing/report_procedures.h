#pragma once
// The period window, the period and query reports and the two animal inventories in
// the procedure registry, where the frame and the register find them by name. The
// program calls it once at start.

namespace printing {

void registerReportProcedures();

}  // namespace printing
