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

// Chooses `date` in the open picker and presses its OK button.
inline void choose(QDialog* picker, QDate date) {
  picker->findChild<QCalendarWidget*>()->setSelectedDate(date);
  for (QPushButton* b : picker->findChildren<QPushButton*>())
    if (b->text() == "OK") b->click();
}

}  // namespace testing_support
