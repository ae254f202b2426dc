#include "shell/issuing_authority.h"

#include <string>

namespace shell {

namespace {
// Lines a fresh installation starts with: the first line must not be blank, since the
// certificate form requires it.
constexpr const char* kDefaults[6] = {
    "Российская Федерация", "Государственная ветеринарная служба", "Станция по борьбе с болезнями животных", "", "", "",
};
}  // namespace

data::IssuingAuthority readIssuingAuthority(services::INIClass& ini) {
  data::IssuingAuthority authority;
  services::INIClass::Transaction scope(ini);
  for (int i = 0; i < 6; ++i) {
    const std::string entry = "Z" + std::to_string(i + 1);
    std::optional<std::string> value = ini.TryFetch(kAuthoritySection, entry);
    if (!value) {
      value = kDefaults[i];
      ini.Update(kAuthoritySection, entry, *value);
    }
    authority.lines[i] = *value;
  }
  return authority;
}

}  // namespace shell
