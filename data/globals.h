#pragma once
// The process-wide values of the program: one copy for the whole process, shared by
// every program thread without a lock (all program threads are fibers on one OS
// thread). None is stored on disk; every start begins from the initial values.

#include <cstdint>
#include <span>
#include <string>

#include "data/records.h"
#include "platform/services/fuzzy.h"
#include "platform/services/ini_class.h"

namespace data {

using Dec3_1 = Decimal<3, 1>;

// The form buffer of the certificate form: the header lines, the date line, the issue
// date and one line per certificate field F1 … F50, each at least as wide as its field.
#define KESTROW_FORM_BUFFER(X)                                                                                        \
  X(Z1, Text<60>)                                                                                                     \
  X(Z2, Text<60>) X(Z3, Text<60>) X(Z4, Text<60>) X(DAY, Dec2_0) X(MES, Text<8>) X(GOD, Dec2_0) X(DATAV, DateField)   \
      X(F1, Text<20>) X(F2, Text<91>) X(F3, Text<91>) X(F4, Text<30>) X(F5, Text<30>) X(F6, Text<30>) X(F7, Text<67>) \
          X(F8, Text<91>) X(F9, Text<91>) X(F10, Text<42>) X(F11, Text<91>) X(F12, Text<91>) X(F13, Text<30>)         \
              X(F14, Text<50>) X(F15, Text<91>) X(F16, Text<79>)                                                      \
                  KESTROW_CERTIFICATE_ROWS(X, 23, 21, 21, 23, 48, 2, 24, 2) X(F32, Text<69>) X(F33, Text<91>)         \
                      X(F34, Text<36>) X(F35, Text<2>) X(F351, Text<8>) X(F352, Text<4>) X(F36, Text<87>)             \
                          X(F37, Text<81>) X(F38, Text<91>) X(F39, Text<78>) X(F40, Text<91>) X(F41, Text<91>)        \
                              X(F42, Text<84>) X(F43, Text<91>) X(F44, Text<91>) X(F45, Text<91>) X(F46, Text<91>)    \
                                  X(F47, Text<50>) X(F48, Text<50>) X(F49, Text<50>) X(F50, Text<50>)

// The other process-wide values with a field type: hand-overs between windows and
// threads, report values and the font buffers of the layout editor.
#define KESTROW_PROCESS_VALUES(X)                                                                                    \
  X(Z5, Text<60>)                                                                                                    \
  X(Z6, Text<60>) X(NFORM, Dec5_0) X(AX, Dec3_1) X(AY, Dec3_1) X(D1, DateField) X(D2, DateField) X(COMMENT, Text<9>) \
      X(GLO_ReportQueryResult, Text<1024>) X(ZAPROS, Text<60>) X(KOL_FORM, Dec4_0) X(VS, Dec3_0) X(KLIST, Dec2_0)    \
          X(VS_SIM, Dec2_0) X(KOL_SIM, Dec2_0) X(TYPEFACE, Text<31>) X(FONTSIZE, LongField) X(FONTCOLOR, LongField)  \
              X(FONTSTYLE, LongField) X(CHARSET, LongField)

#define KESTROW_DECLARE_GLOBAL(name, type) extern type name;
KESTROW_FORM_BUFFER(KESTROW_DECLARE_GLOBAL)
KESTROW_PROCESS_VALUES(KESTROW_DECLARE_GLOBAL)

// Frame toolbar checks: show the blank's pictures, show tips, show the background.
extern std::uint8_t BLANK, SORT, WP;
// Full-window dragging as found at start (1 on).
extern std::int32_t LCurrentFDSetting;

// The INI manager on "Kestrow.INI", shared by every thread.
extern services::INIClass INIMgr;
// The fuzzy text matcher behind FuzzyMatch, shared by every thread.
extern services::FuzzyClass FuzzyMatcher;

// A process-wide value reached by name (the form buffer's copies, bound names of
// filters): its description (offset 0) and its address.
struct GlobalField {
  core::FieldDesc desc;
  void* base;
};
std::span<const GlobalField> formBufferFields();
std::span<const GlobalField> processValueFields();

// The issuing authority's header lines Z1 … Z6, as the setting gives them.
struct IssuingAuthority {
  std::string lines[6];  // UTF-8
};

// Process start: every value takes its initial value: texts blank except Z1 … Z4 (and
// Z5, Z6) from the issuing authority, BLANK and SORT 1, everything else 0.
void initProcessValues(const IssuingAuthority& authority);

}  // namespace data
