#pragma once
// What a procedure is asked to do and what it answers. The caller hands both over
// through the thread's context (GlobalRequest, GlobalResponse).

#include <cstdint>

namespace threads {

enum class ProcedureRequest : std::uint8_t { None = 0, Insert = 1, Change = 2, Delete = 3, Print = 5, View = 6 };

// Not set until the procedure answers.
enum class ProcedureResponse : std::uint8_t { None = 0, Completed = 1, Cancelled = 2 };

}  // namespace threads
