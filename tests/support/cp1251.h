#pragma once
// Test sources are UTF-8; record texts are Windows-1251. cp("…") gives the bytes a
// field would hold.

#include <string>
#include <string_view>

#include "platform/core/codepage.h"

inline std::string cp(std::string_view utf8) { return core::utf8ToCp1251(utf8); }
