#pragma once
// Window and report procedures found by name, so that one part of the program can call
// or start another without including it (the register starts a printout, the frame
// starts the register). A procedure that is not registered is not there: callers ask
// `hasProcedure` to enable or disable the controls that need it.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace services {

using Procedure = std::function<void()>;

// Registers (or replaces) the procedure `name`.
void registerProcedure(std::string_view name, Procedure procedure);
bool hasProcedure(std::string_view name);
// Calls the procedure on the caller's thread; does nothing when it is not registered.
// Returns whether it was called.
bool callProcedure(std::string_view name);
// The procedure itself, empty when it is not registered (to start it on a new thread).
Procedure findProcedure(std::string_view name);

// Every registered procedure by name, and the registry replaced by such a set: a test
// that registers procedures of its own puts back what was registered before it.
using Procedures = std::map<std::string, Procedure, std::less<>>;
Procedures registeredProcedures();
void replaceProcedures(Procedures procedures);

}  // namespace services
