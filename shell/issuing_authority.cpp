#include "shell/issuing_authority.h"

#include <string>

namespace shell {

data::IssuingAuthority readIssuingAuthority(services::INIClass& ini) {
  data::IssuingAuthority authority;
  services::INIClass::Transaction scope(ini);
  for (int i = 0; i < 6; ++i) {
    const std::string entry = "Z" + std::to_string(i + 1);
    std::optional<std::string> value = ini.TryFetch(kAuthoritySection, entry);
    if (!value) {
      value = kDefaultAuthority[i];
      ini.Update(kAuthoritySection, entry, *value);
    }
    authority.lines[i] = *value;
  }
  return authority;
}

}  // namespace shell
