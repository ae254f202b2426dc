#pragma once
// The issuing authority's header lines Z1 … Z6 come from the section "Authority" of
// Kestrow.INI (entries "Z1" … "Z6"). A fresh installation gets the default lines, written
// into the file so that the office finds the section to edit.

#include "data/globals.h"

namespace shell {

inline constexpr const char* kAuthoritySection = "Authority";

data::IssuingAuthority readIssuingAuthority(services::INIClass& ini);

}  // namespace shell
