#include "platform/services/procedure_registry.h"

namespace services {

namespace {
Procedures& registry() {
  static Procedures procedures;
  return procedures;
}
}  // namespace

void registerProcedure(std::string_view name, Procedure procedure) {
  registry()[std::string(name)] = std::move(procedure);
}

bool hasProcedure(std::string_view name) { return registry().find(name) != registry().end(); }

Procedure findProcedure(std::string_view name) {
  const auto it = registry().find(name);
  return it == registry().end() ? Procedure{} : it->second;
}

Procedures registeredProcedures() { return registry(); }

void replaceProcedures(Procedures procedures) { registry() = std::move(procedures); }

bool callProcedure(std::string_view name) {
  const Procedure procedure = findProcedure(name);
  if (!procedure) return false;
  procedure();
  return true;
}

}  // namespace services
