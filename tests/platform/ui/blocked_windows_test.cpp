// Windows a dialog blocks: those of the thread that asks and its dialogs shown before,
// or those a Qt modal dialog is modal for, never another thread's. A window it blocks
// made the active one gives the activation back to the dialog, and the keys typed into
// it meanwhile go to the dialog, never to the window, not even once the dialog has gone.

#include <QDialog>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWindow>
#include <optional>

#include "platform/ui/blocked_windows.h"
#include "platform/ui/modal_wait.h"
#include "platform/ui/type_ahead.h"
#include "tests/platform/ui/window_fixture.h"

namespace ui::testing {
namespace {

// A dialog with a line of text.
struct LineDialog {
  QDialog dialog;
  QLineEdit* line = new QLineEdit(&dialog);
  LineDialog() { (new QVBoxLayout(&dialog))->addWidget(line); }
};

// A program thread with a window of its own whose keyboard is on ?NAME, waiting in a
// line dialog (in two, one shown over the other, with `nested`) until `answered`; its
// window stays open until the thread is told it is `done`.
struct AskingThread {
  Window* window = nullptr;
  LineDialog* first = nullptr;
  LineDialog* last = nullptr;
  bool answered = false;
  bool dialogsGone = false;
  bool done = false;
  bool ended = false;

  explicit AskingThread(bool nested) {
    threads::start(
        [this, nested] {
          struct Ends {
            AskingThread& t;
            ~Ends() {
              t.window = nullptr;
              t.ended = true;
            }
          } ends{*this};
          Window w(kForm);
          w.open();
          w.select(w.control("?NAME"));
          window = &w;
          {
            LineDialog outer;
            const ThreadModal asked(outer.dialog);
            first = last = &outer;
            std::optional<LineDialog> inner;
            std::optional<ThreadModal> askedAgain;
            if (nested) {
              inner.emplace();
              askedAgain.emplace(inner->dialog);
              last = &*inner;
            }
            last->line->setFocus();
            threads::waitUntil([this] { return answered; });
            first = last = nullptr;
          }
          dialogsGone = true;
          threads::waitUntil([this] { return done; });
        },
        25000);
  }
  bool shown() const { return last && QApplication::activeWindow() == &last->dialog; }
  QString name() const { return static_cast<QLineEdit*>(window->widget(window->control("?NAME")))->text(); }
  ~AskingThread() {
    answered = done = true;
    waitFor([this] { return ended; }, "the asking thread to end");
  }
};

// Types `text` into a window as the window system delivers keys.
void typeInto(QWindow* window, const QString& text) {
  for (const QChar ch : text) QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

QWindow* handleOf(const QWidget& w) { return w.window()->windowHandle(); }

TEST(BlockedWindows, ADialogBlocksItsThreadsWindowsAndItsEarlierDialogsOnly) {
  onMainThread([] {
    Window mine(kForm);  // of a thread that asks nothing
    mine.open();
    AskingThread asking(true);
    ASSERT_TRUE(waitFor([&] { return asking.shown(); }, "the dialogs to show"));
    QWidget* last = &asking.last->dialog;
    EXPECT_EQ(blocked::blockerOf(handleOf(*asking.window->host())), last);
    EXPECT_EQ(blocked::blockerOf(handleOf(asking.first->dialog)), last);
    EXPECT_EQ(blocked::blockerOf(handleOf(*last)), nullptr);
    EXPECT_EQ(blocked::blockerOf(handleOf(*mine.host())), nullptr);
    EXPECT_TRUE(mine.host()->isEnabled());

    // A Qt modal dialog blocks the window it is modal for.
    QDialog modal(mine.host());
    modal.setWindowModality(Qt::WindowModal);
    modal.show();
    EXPECT_EQ(blocked::blockerOf(handleOf(*mine.host())), &modal);
    EXPECT_EQ(blocked::blockerOf(handleOf(*asking.window->host())), last);
    modal.hide();
    EXPECT_EQ(blocked::blockerOf(handleOf(*mine.host())), nullptr);
  });
}

TEST(BlockedWindows, AWindowItBlocksMadeActiveGivesTheActivationBackAndItsKeysGoToTheDialog) {
  onMainThread([] {
    AskingThread asking(false);
    ASSERT_TRUE(waitFor([&] { return asking.shown(); }, "the dialog to show"));
    QWidget* behind = asking.window->host();
    bool behindActive = false;
    const QMetaObject::Connection watch = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [&](QWindow* w) {
      behindActive = behindActive || w == handleOf(*behind);
    });
    // The user makes the window behind the active one and types into it at once.
    behind->activateWindow();
    typeInto(handleOf(*behind), "abc");
    EXPECT_TRUE(waitFor(
        [&] { return behindActive && asking.shown() && asking.last->line->text() == "abc" && !type_ahead::waiting(); },
        "the window behind to be active, then the dialog again with the keys"))
        << "the dialog has \"" << asking.last->line->text().toStdString() << "\"";
    QObject::disconnect(watch);
    EXPECT_EQ(asking.name(), "");
  });
}

// A button the program saw pressed and never saw released (its release went to a window
// that had gone): the activation goes back all the same, a moment later.
TEST(BlockedWindows, AButtonLeftHeldDoesNotKeepTheActivationFromTheDialog) {
  onMainThread([] {
    AskingThread asking(false);
    ASSERT_TRUE(waitFor([&] { return asking.shown(); }, "the dialog to show"));
    {
      QWidget gone;
      gone.show();
      QTest::mousePress(&gone, Qt::LeftButton);
    }
    ASSERT_NE(QGuiApplication::mouseButtons(), Qt::NoButton);
    QWidget* behind = asking.window->host();
    bool behindActive = false;
    const QMetaObject::Connection watch = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [&](QWindow* w) {
      behindActive = behindActive || w == handleOf(*behind);
    });
    behind->activateWindow();
    EXPECT_TRUE(waitFor([&] { return behindActive && asking.shown(); }, "the dialog to take the activation back", 3000));
    QObject::disconnect(watch);
    QTest::mouseRelease(behind, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
  });
}

TEST(BlockedWindows, KeysTypedIntoAWindowItBlocksNeverReachItAfterTheDialogHasGone) {
  onMainThread([] {
    AskingThread asking(false);
    ASSERT_TRUE(waitFor([&] { return asking.shown(); }, "the dialog to show"));
    // Typed behind the dialog, which goes before they could reach it.
    typeInto(handleOf(*asking.window->host()), "abc");
    asking.answered = true;
    ASSERT_TRUE(waitFor(
        [&] {
          return asking.dialogsGone && QApplication::activeWindow() == asking.window->host() && !type_ahead::waiting();
        },
        "the dialog to go and its window to have the keyboard back"));
    testing_support::letRun();
    EXPECT_EQ(asking.name(), "");
    typeInto(handleOf(*asking.window->host()), "d");
    EXPECT_TRUE(waitFor([&] { return asking.name() == "d"; }, "a key typed after the dialog to reach the window"));
  });
}

}  // namespace
}  // namespace ui::testing
