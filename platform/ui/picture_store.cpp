#include "platform/ui/picture_store.h"

#include <QFile>

#include "platform/ui/jpeg_image.h"

namespace ui {
namespace {

QImage decode(const QString& path) {
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  // JPEG data never reaches Qt's readers: libjpeg decodes it, or nothing does.
  return looksLikeJpeg(bytes) ? decodeJpeg(bytes) : QImage::fromData(bytes);
}

}  // namespace

PictureStore::PictureStore(const QString& prefix) : folder_(prefix) {}

void PictureStore::setPrefix(const QString& prefix) {
  folder_ = ResourceFolder(prefix);
  decoded_.clear();
}

QImage PictureStore::image(const QString& name) {
  const QString key = name.toCaseFolded();
  const auto found = decoded_.constFind(key);
  if (found != decoded_.constEnd()) return *found;
  return *decoded_.insert(key, decode(folder_.path(name)));
}

QPixmap PictureStore::pixmap(const QString& name) {
  const QImage picture = image(name);
  return picture.isNull() ? QPixmap() : QPixmap::fromImage(picture);
}

QIcon PictureStore::icon(const QString& name) {
  const QPixmap picture = pixmap(name);
  return picture.isNull() ? QIcon() : QIcon(picture);
}

PictureStore& pictures() {
  static PictureStore store;
  return store;
}

}  // namespace ui
