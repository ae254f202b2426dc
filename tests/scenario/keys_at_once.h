#pragma once
// Keys as the window system delivers them: to the window that has the keyboard, one
// right after another, without waiting for the program to handle any of them, as a
// user types who does not wait for a window to open.

#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <source_location>

#include "platform/ui/type_ahead.h"
#include "tests/scenario/program_fixture.h"

namespace scenario {

// The window the keys go to: the one with the keyboard, else the frame.
inline QWindow* keyboardWindow() {
  if (QWindow* focused = QGuiApplication::focusWindow()) return focused;
  return ui::Window::appFrame() ? ui::Window::appFrame()->host()->windowHandle() : nullptr;
}

inline void pressAtOnce(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  if (QWindow* to = keyboardWindow()) QTest::keyClick(to, key, modifiers);
}

inline void typeAtOnce(const QString& text) {
  QWindow* to = keyboardWindow();
  if (!to) return;
  for (const QChar ch : text) QTest::sendKeyEvent(QTest::Click, to, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Waits until the program has taken every key typed and `done` holds; running out
// fails the test at the line that waited.
inline bool keysTaken(const std::function<bool()>& done, int ms = 5000,
                      std::source_location where = std::source_location::current()) {
  const bool taken = waitFor([&] { return !ui::type_ahead::waiting() && done(); },
                             "every key typed to be taken and the condition written here", ms, where);
  settle();
  return taken;
}

}  // namespace scenario
