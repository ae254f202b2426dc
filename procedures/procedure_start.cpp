#include "procedures/procedure_start.h"

#include "platform/services/procedure_registry.h"
#include "platform/threads/program_thread.h"

namespace procedures {

int startProcedure(std::string_view name) {
  services::Procedure procedure = services::findProcedure(name);
  if (!procedure) return 0;
  return threads::start(std::move(procedure), kThreadStack);
}

}  // namespace procedures
