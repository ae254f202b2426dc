// Keys typed ahead wait for the program and then go where the keyboard is by then:
// while a thread has not handled what it was given, or a window the program activated
// is not yet the active one. Keys sent straight to a widget never wait.

#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include "platform/ui/type_ahead.h"
#include "tests/platform/ui/window_fixture.h"
#include "tests/support/wait_for.h"

namespace ui::testing {
namespace {

using testing_support::waitFor;

QString textOf(const Window& w, const char* use) { return static_cast<QLineEdit*>(w.widget(w.control(use)))->text(); }

// Types `text` into the window as the window system delivers keys.
void typeIntoWindow(QWindow* window, const QString& text) {
  for (const QChar ch : text) QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

TEST(TypeAhead, KeysTypedWhileTheProgramIsBusyGoWhereTheKeyboardIsOnceItHasCaughtUp) {
  onMainThread([] {
    Window w(kForm);
    activate(w);
    w.select(w.control("?NAME"));
    // This thread runs: what it does next (the keyboard to ?DATE) comes before the keys.
    typeIntoWindow(w.host()->windowHandle(), "05.01");
    EXPECT_TRUE(type_ahead::waiting());
    EXPECT_EQ(textOf(w, "?NAME"), "");
    w.select(w.control("?DATE"));
    EXPECT_TRUE(waitFor([&] { return textOf(w, "?DATE") == "05.01" && !type_ahead::waiting(); }))
        << textOf(w, "?DATE").toStdString();
    EXPECT_EQ(textOf(w, "?NAME"), "") << "a key went where the keyboard was when it was typed";
  });
}

TEST(TypeAhead, KeysSentStraightToAWidgetDoNotWait) {
  onMainThread([] {
    Window w(kForm);
    activate(w);
    QTest::keyClicks(w.widget(w.control("?NAME")), "abc");
    EXPECT_EQ(textOf(w, "?NAME"), "abc");
    EXPECT_FALSE(type_ahead::waiting());
  });
}

TEST(TypeAhead, KeysWaitForTheWindowTheProgramActivated) {
  onMainThread([] {
    Window w(kForm);
    activate(w);
    w.select(w.control("?NAME"));
    QWidget dialog;
    auto* line = new QLineEdit(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(line);
    dialog.show();
    line->setFocus();
    type_ahead::awaitActive(&dialog);
    // Typed from Qt's own loop, with the program caught up, while the window is not active.
    bool typed = false;
    QTimer::singleShot(0, [&] {
      typeIntoWindow(w.host()->windowHandle(), "xy");
      typed = true;
    });
    ASSERT_TRUE(waitFor([&] { return typed; }));
    EXPECT_TRUE(type_ahead::waiting());
    EXPECT_EQ(textOf(w, "?NAME"), "");
    dialog.activateWindow();
    EXPECT_TRUE(waitFor([&] { return line->text() == "xy" && !type_ahead::waiting(); })) << line->text().toStdString();
    EXPECT_EQ(textOf(w, "?NAME"), "");
  });
}

}  // namespace
}  // namespace ui::testing
