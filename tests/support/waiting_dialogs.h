#pragma once
// What a test that failed left waiting for the user is answered, so that the program can
// close instead of waiting for ever: a message box as Escape does, another dialog as
// its cancel, a preview as its close box.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>

#include "platform/report/print_preview.h"

namespace testing_support {

inline void answerWhatWaits() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
      if (QAbstractButton* escape = box->escapeButton()) escape->click();
    } else if (auto* dialog = qobject_cast<QDialog*>(w)) {
      dialog->reject();
    }
  }
  if (QWidget* preview = report::PrintPreviewClass::shown()) preview->close();
}

}  // namespace testing_support
