#pragma once
// Writes a picture as a baseline JPEG file with libjpeg, colour kept at full
// resolution (no chroma subsampling), so fine lines keep their colour.

#include <QImage>
#include <QString>

namespace pictures {

// False (with a message on stderr) when the file cannot be written.
bool writeJpeg(const QImage& image, const QString& path, int quality);

}  // namespace pictures
