#include "platform/ui/style_cache.h"

#include <QPixmapCache>

namespace ui {

void limitStyleCache() { QPixmapCache::setCacheLimit(2048); }  // kilobytes

}  // namespace ui
