#pragma once

#include <QImage>

namespace pictures {

// "Forma_1_zast.jpg": the picture of the about window, a blank of the certificate
// "Форма №1" lying on the window's own background colour.
QImage aboutPicture();

}  // namespace pictures
