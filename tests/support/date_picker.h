#pragma once
// Window tests answer the date picker as the user does.

#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QDialog>
#include <QPushButton>

namespace testing_support {

// The open date picker titled `title`, if any.
inline QDialog* openPicker(const QString& title) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->windowTitle() == title) return d;
  return nullptr;
}

// The picker's button `text` ("OK", "Отмена"), if it has one.
inline QPushButton* pickerButton(QDialog* picker, const QString& text) {
  for (QPushButton* b : picker->findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

// Chooses `date` in the open picker and presses its OK button.
inline void choose(QDialog* picker, QDate date) {
  picker->findChild<QCalendarWidget*>()->setSelectedDate(date);
  if (QPushButton* ok = pickerButton(picker, "OK")) ok->click();
}

}  // namespace testing_support
