#pragma once
// A double click as the window system gives it, release included. QTest's double click
// on a widget sends the double click alone and leaves the button held in the
// application's view of the mouse (QGuiApplication::mouseButtons), as though the user
// never let it go; every later test in the process would then find a button held. The
// release follows here, to the widget or, where the double click closed it, its window.

#include <QPointer>
#include <QTest>
#include <QWidget>

namespace testing_support {

inline void doubleClick(QWidget* widget, QPoint at) {
  const QPointer<QWidget> target(widget);
  const QPointer<QWidget> window(widget->window());
  QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
  if (target)
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, at);
  else if (window)
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
}

}  // namespace testing_support
