#pragma once
// A folder of files found by name without regard to letter case, as the program's
// windows name their pictures and help topics ("WAVCRFIRST.ICO", "Sch-ord.ico").
// The folder is a Qt resource prefix such as ":/kestrow/pictures/" or a directory;
// its listing is read once, when the folder is made.

#include <QHash>
#include <QString>

namespace ui {

class ResourceFolder {
 public:
  ResourceFolder() = default;
  explicit ResourceFolder(const QString& prefix);

  // The full path of the file with that name, or an empty string when there is none.
  QString path(const QString& name) const;
  // The file's own name as the folder spells it, or an empty string.
  QString fileName(const QString& name) const;

 private:
  QString prefix_;
  QHash<QString, QString> byFoldedName_;  // case-folded name -> the file's own name
};

}  // namespace ui
