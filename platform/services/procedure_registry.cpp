#include "platform/services/procedure_registry.h"

#include <map>

namespace services {

namespace {
std::map<std::string, Procedure, std::less<>>& registry() {
  static std::map<std::string, Procedure, std::less<>> procedures;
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

bool callProcedure(std::string_view name) {
  const Procedure procedure = findProcedure(name);
  if (!procedure) return false;
  procedure();
  return true;
}

}  // namespace services
