#pragma once
// Decoding of JPEG pictures with libjpeg.
//
// Damage of any kind (bad markers, corrupt entropy data, a truncated file, a colour
// model we cannot show) gives a null image; libjpeg's fatal errors and its warnings
// about corrupt data are both treated as damage, so a half-decoded picture is never
// shown as if it were whole.

#include <QByteArrayView>
#include <QImage>

namespace ui {

// Greyscale pictures come back as Format_Grayscale8, colour ones as Format_RGB888.
QImage decodeJpeg(QByteArrayView bytes);

// True when the bytes start with the JPEG start-of-image marker.
bool looksLikeJpeg(QByteArrayView bytes);

}  // namespace ui
