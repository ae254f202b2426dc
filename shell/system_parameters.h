#pragma once
// Stand-in for the Windows call SystemParametersInfoA, as far as the program uses it:
// getting and setting full-window dragging. Linux desktops have no such setting, so the
// stand-in fails and reports nothing; the program then leaves the setting alone. Tests
// install a fake that keeps a setting.

#include <functional>

namespace shell {

inline constexpr unsigned SPI_SETDRAGFULLWINDOWS = 0x25;
inline constexpr unsigned SPI_GETDRAGFULLWINDOWS = 0x26;
// Write the change to the user's profile and broadcast it to all windows.
inline constexpr unsigned SPIF_UPDATEANDBROADCAST = 3;

// (action, parameter, value address, flags) → success, as the Windows call.
using SystemParametersFunction = std::function<bool(unsigned, unsigned, void*, unsigned)>;

bool SystemParametersInfoA(unsigned action, unsigned parameter, void* value, unsigned flags);

// Replaces the implementation (nullptr: the stand-in); returns the one replaced.
SystemParametersFunction setSystemParameters(SystemParametersFunction function);

}  // namespace shell
