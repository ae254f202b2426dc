#pragma once
// Pictures and icons of the windows, found by the file name the layouts give them
// ("fon_nnn.jpg", "WAVCRFIRST.ICO"), without regard to letter case, in one folder of
// Qt resources that the program names at start-up. JPEG pictures are decoded with
// libjpeg (jpeg_image.h); anything else (the icons are PNG data under their .ICO
// names) through Qt's own readers. A name that is unknown or whose data is damaged
// gives a null result, and the window shows nothing in its place.

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

#include "platform/ui/resource_folder.h"

namespace ui {

class PictureStore {
 public:
  PictureStore() = default;
  explicit PictureStore(const QString& prefix);

  // Points the store at another folder and forgets what it had decoded.
  void setPrefix(const QString& prefix);

  // Decoded once per name and kept; a failed name is remembered as null too.
  QImage image(const QString& name);
  QPixmap pixmap(const QString& name);
  QIcon icon(const QString& name);

 private:
  ResourceFolder folder_;
  QHash<QString, QImage> decoded_;  // by case-folded name
};

// The process's store. Empty until the program calls setPrefix with the prefix of
// its compiled-in pictures.
PictureStore& pictures();

}  // namespace ui
