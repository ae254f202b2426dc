#pragma once
// Window tests choose an item of a pop-up menu as the user does: a right click, then
// the item.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

namespace testing_support {

// Right-clicks `widget` near its corner and chooses the pop-up menu's item `text`;
// `settle` lets the window's thread handle each step. False when there was no menu or
// no such item.
template <typename Settle>
bool choosePopupItem(QWidget* widget, const QString& text, Settle settle) {
  QTest::mouseClick(widget, Qt::RightButton, Qt::NoModifier, {5, 5});
  settle();
  QMenu* menu = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) menu = m;
  if (!menu) return false;
  QAction* chosen = nullptr;
  for (QAction* a : menu->actions())
    if (a->text() == text) chosen = a;
  if (chosen) chosen->trigger();
  menu->close();
  settle();
  return chosen != nullptr;
}

}  // namespace testing_support
