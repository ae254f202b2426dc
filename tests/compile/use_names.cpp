// Compiled, not run, by the tests UseNamesCompile and UnknownUseNameDoesNotCompile
// (tests/CMakeLists.txt): as it is, where every name is in its layout, and with
// KESTROW_PLANTED_TYPO, where one is not and the compilation has to stop at the check.

#include "layouts/counterparty_form.h"
#include "layouts/period_report.h"
#include "platform/ui/use_name.h"

using FormUse = ui::UseIn<layouts::counterparty_form::kControls>;
using ReportUse = ui::UseIn<layouts::period_report::kBands>;

constexpr FormUse kOk = "?OK";
constexpr ReportUse kDetail = "?DETAIL";  // a band
constexpr ReportUse kFrom = "?D1";        // a control of a band
#ifdef KESTROW_PLANTED_TYPO
constexpr FormUse kTypo = "?OKK";
#endif
