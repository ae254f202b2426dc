#pragma once
// The report structures of the certificate printouts: the front, the back and the
// back of the stub of "Форма №1", each one A4 page with one detail band. Every item
// is a one-line text control named after the certificate field it prints
// ("?FRM:F23"), or "?Z5"/"?Z6" for the issuer's two extra lines; its designed box is
// where the blank was laid out, and the layout record moves it at print time.

#include "platform/report/report_layout.h"

namespace layouts {

extern const report::ReportLayout kForma1Front;
extern const report::ReportLayout kForma1Back;
extern const report::ReportLayout kForma1StubBack;

}  // namespace layouts
