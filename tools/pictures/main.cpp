// Draws every picture and icon of the program into the folder given as the only
// argument (layouts/pictures). Icons are 32 by 32 PNG files under the .ICO names the
// windows use; pictures are JPEG files.

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

#include "about_picture.h"
#include "background_tile.h"
#include "icon_parts.h"
#include "jpeg_writer.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder of pictures>\n", argv[0]);
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "cannot make %s\n", argv[1]);
    return 1;
  }
  bool ok = pictures::writeJpeg(pictures::backgroundTile(), folder.filePath("fon_nnn.jpg"), 92) &&
            pictures::writeJpeg(pictures::aboutPicture(), folder.filePath("Forma_1_zast.jpg"), 92);
  for (const pictures::IconDrawing& icon : pictures::allIcons()) {
    const QString path = folder.filePath(QString::fromLatin1(icon.name));
    if (!pictures::drawIcon(icon).save(path, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
