#pragma once
// Starting a window procedure on a new program thread, found by its name.

#include <cstddef>
#include <string_view>

namespace procedures {

// The stack every start asks for.
inline constexpr std::size_t kThreadStack = 25000;

// Starts the registered procedure `name` on a new thread. Returns the thread's number,
// or 0 when the procedure is not registered or no thread could be created.
int startProcedure(std::string_view name);

}  // namespace procedures
