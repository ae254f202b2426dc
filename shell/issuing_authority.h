#pragma once
// The issuing authority's header lines Z1 … Z6 come from the section "Authority" of
// Kestrow.INI (entries "Z1" … "Z6"). A fresh installation gets the default lines, written
// into the file so that the office finds the section to edit.

#include "data/globals.h"

namespace shell {

inline constexpr const char* kAuthoritySection = "Authority";

// The lines a fresh installation starts with, Z1 … Z6. The first must not be blank, since
// the certificate form requires it; each fits whole every place it is printed (the
// period report keeps 37 characters of a line).
inline constexpr const char* kDefaultAuthority[6] = {
    "Российская Федерация", "Государственная ветеринарная служба", "Районная ветеринарная станция", "", "", "",
};

data::IssuingAuthority readIssuingAuthority(services::INIClass& ini);

}  // namespace shell
