#pragma once

#include <QImage>

namespace pictures {

// "2.jpg": the strip behind the certificate form's print-shift line: a millimetre
// scale with faint arrows left and right and up and down.
QImage shiftStrip();

}  // namespace pictures
