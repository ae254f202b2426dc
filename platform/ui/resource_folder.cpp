#include "platform/ui/resource_folder.h"

#include <QDir>

namespace ui {

ResourceFolder::ResourceFolder(const QString& prefix) : prefix_(prefix) {
  if (prefix_.isEmpty()) return;
  if (!prefix_.endsWith(u'/')) prefix_ += u'/';
  const QStringList names = QDir(prefix_).entryList(QDir::Files);
  for (const QString& name : names) byFoldedName_.insert(name.toCaseFolded(), name);
}

QString ResourceFolder::fileName(const QString& name) const { return byFoldedName_.value(name.toCaseFolded()); }

QString ResourceFolder::path(const QString& name) const {
  const QString own = fileName(name);
  return own.isEmpty() ? QString() : prefix_ + own;
}

}  // namespace ui
