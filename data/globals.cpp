#include "data/globals.h"

namespace data {

#define KESTROW_DEFINE_GLOBAL(name, type) type name;
KESTROW_FORM_BUFFER(KESTROW_DEFINE_GLOBAL)
KESTROW_PROCESS_VALUES(KESTROW_DEFINE_GLOBAL)

std::uint8_t BLANK = 1, SORT = 1, WP = 0;
std::int32_t LCurrentFDSetting = 0;
services::INIClass INIMgr;
services::FuzzyClass FuzzyMatcher;

#define KESTROW_GLOBAL_FIELD(name, type) {::core::describeField<type>(#name, 0), &name},

std::span<const GlobalField> formBufferFields() {
  static const GlobalField fields[] = {KESTROW_FORM_BUFFER(KESTROW_GLOBAL_FIELD)};
  return fields;
}

std::span<const GlobalField> processValueFields() {
  static const GlobalField fields[] = {KESTROW_PROCESS_VALUES(KESTROW_GLOBAL_FIELD)};
  return fields;
}

void initProcessValues(const IssuingAuthority& authority) {
#define KESTROW_RESET_GLOBAL(name, type) name = type{};
  KESTROW_FORM_BUFFER(KESTROW_RESET_GLOBAL)
  KESTROW_PROCESS_VALUES(KESTROW_RESET_GLOBAL)
#undef KESTROW_RESET_GLOBAL
  Text<60>* lines[6] = {&Z1, &Z2, &Z3, &Z4, &Z5, &Z6};
  for (int i = 0; i < 6; ++i) lines[i]->assign(authority.lines[i]);
  BLANK = 1;
  SORT = 1;
  WP = 0;
  LCurrentFDSetting = 0;
}

}  // namespace data
