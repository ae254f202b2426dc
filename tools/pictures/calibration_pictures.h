#pragma once

#include <QImage>

#include "calibration_layout.h"

namespace pictures {

// "s1_nstr.jpg" and "Forma_1_2.jpg": the blank's front and back for the layout
// editor, every printed item shown as a cell on its line of the blank.
QImage calibrationPicture(const calibration::Side& side);

}  // namespace pictures
