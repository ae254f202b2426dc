#pragma once
// A test's own folder: a fresh temporary directory, made the current directory (where
// the data files are kept) and the profile directory (where the INI file is kept) while
// the object lives; both are put back and the folder removed when it goes. Declared as
// a fixture's first member, it is there before the fixture's SetUp and after its
// TearDown.

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include "platform/services/ini_class.h"

namespace testing_support {

class TestFolder {
 public:
  // The profile directory is the folder itself, or its subfolder `profile` (not
  // created here).
  explicit TestFolder(const QString& profile = {}) : previous_(QDir::currentPath()) {
    if (!dir_.isValid()) return;
    QDir::setCurrent(dir_.path());
    services::setProfileDirectory((profile.isEmpty() ? dir_.path() : dir_.filePath(profile)).toStdString());
  }
  ~TestFolder() {
    services::setProfileDirectory({});
    QDir::setCurrent(previous_);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  bool isValid() const { return dir_.isValid(); }
  QString path() const { return dir_.path(); }
  QString filePath(const QString& name) const { return dir_.filePath(name); }

 private:
  QString previous_;
  QTemporaryDir dir_;
};

}  // namespace testing_support
