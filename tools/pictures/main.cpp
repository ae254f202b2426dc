// Draws every picture and icon of the program into the folder given as the only
// argument (layouts/pictures). Icons are 32 by 32 PNG files under the .ICO names the
// windows use; pictures are JPEG files. The text is drawn with the font settings of
// fonts.conf beside this file, whatever the machine's, so that every machine with the
// same fonts draws the same pictures.

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

#include "about_picture.h"
#include "background_tile.h"
#include "blank_pictures.h"
#include "calibration_pictures.h"
#include "icon_parts.h"
#include "jpeg_writer.h"
#include "shift_strip.h"

int main(int argc, char** argv) {
  qputenv("FONTCONFIG_FILE", KESTROW_PICTURES_FONTS);
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder of pictures>\n", argv[0]);
    return 2;
  }
  // Another face in place of a missing one would draw other pictures.
  for (const char* family : {"Liberation Serif", "Liberation Sans", "Liberation Sans Narrow"})
    if (!QFontDatabase::hasFamily(QString::fromLatin1(family))) {
      std::fprintf(stderr, "the font %s is not installed\n", family);
      return 1;
    }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "cannot make %s\n", argv[1]);
    return 1;
  }
  bool ok = pictures::writeJpeg(pictures::backgroundTile(), folder.filePath("fon_nnn.jpg"), 92) &&
            pictures::writeJpeg(pictures::aboutPicture(), folder.filePath("Forma_1_zast.jpg"), 92) &&
            pictures::writeJpeg(pictures::blankFront(), folder.filePath("s1_1_n_n.jpg"), 90) &&
            pictures::writeJpeg(pictures::blankBack(), folder.filePath("s1_1_k.jpg"), 90) &&
            pictures::writeJpeg(pictures::shiftStrip(), folder.filePath("2.jpg"), 92) &&
            pictures::writeJpeg(pictures::calibrationPicture(pictures::calibration::front()),
                                folder.filePath("s1_nstr.jpg"), 90) &&
            pictures::writeJpeg(pictures::calibrationPicture(pictures::calibration::back()),
                                folder.filePath("Forma_1_2.jpg"), 90);
  for (const pictures::IconDrawing& icon : pictures::allIcons()) {
    const QString path = folder.filePath(QString::fromLatin1(icon.name));
    if (!pictures::drawIcon(icon).save(path, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
