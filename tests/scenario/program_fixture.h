#pragma once
// The assembled program as a user meets it: the real program body with the real frame
// and every procedure the program registers, real message boxes, a fresh data and
// profile directory per test. The user is played by a driver on a program thread of
// its own, through mouse clicks and key presses only.

#include <gtest/gtest.h>
#include "tests/support/wait_for.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/damaged_files.h"
#include "platform/files/fault_injection.h"
#include "platform/files/page_checks.h"
#include "platform/services/ini_class.h"
#include "platform/threads/program_thread.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"
#include "printing/forma1_printouts.h"
#include "printing/layout_list.h"
#include "printing/report_procedures.h"
#include "register/procedures.h"
#include "shell/program.h"
#include "tests/support/process_state.h"
#include "tests/support/test_folder.h"
#include "tests/support/waiting_dialogs.h"

namespace scenario {

using testing_support::waitFor;

// The open windows built from `layout`, in the order they were built.
inline std::vector<ui::Window*> windowsOf(const ui::WindowLayout& layout) {
  std::vector<ui::Window*> found;
  for (ui::Window* w : ui::Window::all())
    if (w->design().controls.data() == layout.controls.data() && w->isOpen()) found.push_back(w);
  return found;
}
inline ui::Window* windowOf(const ui::WindowLayout& layout) {
  const auto found = windowsOf(layout);
  return found.empty() ? nullptr : found.back();
}

// The message box on screen now, or nullptr.
inline QMessageBox* shownMessage() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
  return nullptr;
}

// The dialog on screen now in which a thread waits for the user's answer (a message
// box, a date picker, the font dialog), or nullptr. Until it is answered, that thread
// handles nothing else.
inline QDialog* shownDialog() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible()) return dialog;
  return nullptr;
}

// Lets the program's threads and Qt run until every thread has handled what it was
// given, or a dialog waits for the user.
inline void settle() {
  for (int round = 0; round < 3; ++round) {
    waitFor(
        [] {
          if (shownDialog()) return true;
          for (ui::Window* w : ui::Window::all())
            if (const threads::ProgramThread* t = threads::findThread(w->threadNumber()); t && t->hasEvent())
              return false;
          return true;
        },
        "every window's thread to handle its events, or a dialog to wait for the user");
    testing_support::letRun();
  }
}

// Chooses `item` of the frame's menu `menu` with the mouse, as a user does.
inline bool chooseMenu(const QString& menu, const QString& item) {
  ui::Window* frame = ui::Window::appFrame();
  if (!frame) return false;
  auto* bar = frame->host()->findChild<QMenuBar*>();
  QAction* title = nullptr;
  for (QAction* a : bar->actions())
    if (a->text() == menu) title = a;
  if (!title) return false;
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
  QMenu* popup = title->menu();
  if (!waitFor([popup] { return popup->isVisible(); }, "the menu " + menu.toStdString() + " to open")) return false;
  for (QAction* a : popup->actions())
    if (a->text() == item) {
      QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(a).center());
      if (!waitFor([popup] { return !popup->isVisible(); }, "the menu " + menu.toStdString() + " to close"))
        return false;
      settle();
      // The offscreen platform leaves the closed menu the active window; a window
      // system gives the activation back (to the frame, or to a window the item opened).
      if (QApplication::activeWindow() == popup) QApplication::setActiveWindow(frame->host());
      settle();
      return true;
    }
  popup->close();
  return false;
}

// Waits for a message box and clicks its button `button`; returns the box's text.
inline QString answerMessage(QMessageBox::StandardButton button) {
  QMessageBox* box = nullptr;
  if (!waitFor([&] { return (box = shownMessage()) != nullptr; }, "a message box"))
    return QStringLiteral("(no message shown)");
  const QString text = box->text();
  QAbstractButton* b = box->button(button);
  if (!b) return QStringLiteral("(no such button in: ") + text + ')';
  QTest::mouseClick(b, Qt::LeftButton);
  settle();
  return text;
}

// Controls a user types into or presses: no two of them may cover each other.
inline bool isInput(ui::ControlKind kind) {
  switch (kind) {
    case ui::ControlKind::Entry:
    case ui::ControlKind::Spin:
    case ui::ControlKind::Check:
    case ui::ControlKind::Radio:
    case ui::ControlKind::List:
    case ui::ControlKind::Combo:
    case ui::ControlKind::Button:
    case ui::ControlKind::TextBox: return true;
    default: return false;
  }
}

// Pairs of shown input controls of the window whose rectangles overlap, by use name.
inline std::vector<std::string> overlappingControls(const ui::Window& w) {
  std::vector<std::pair<std::string, QRect>> shown;
  const auto& designed = w.design().controls;
  for (std::size_t i = 0; i < designed.size(); ++i) {
    const char* use = designed[i].use;
    const int c = *use ? w.control(use) : int(i) + 1;
    QWidget* widget = w.has(c) ? w.widget(c) : nullptr;
    if (!widget || w.inToolbar(c) || !isInput(w.kindOf(c)) || !widget->isVisible()) continue;
    shown.emplace_back(*use ? use : "#" + std::to_string(c), widget->geometry());
  }
  std::vector<std::string> found;
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j)
      if (shown[i].second.intersects(shown[j].second)) found.push_back(shown[i].first + " / " + shown[j].first);
  return found;
}

// What a user must see of a child window of the frame: shown and active, wholly inside
// the frame's client area (where it fits), at least its designed size, no control over
// another, the focus on `focused` (a use name).
inline void expectShownAsDesigned(const ui::Window& w, const char* focused) {
  SCOPED_TRACE(w.design().caption);
  auto* sub = qobject_cast<QMdiSubWindow*>(w.host());
  ASSERT_NE(sub, nullptr) << "not a child window of the frame";
  EXPECT_TRUE(sub->isVisible());
  EXPECT_EQ(sub->mdiArea()->activeSubWindow(), sub) << "not the active window";
  // The client area with room for its scroll bars, which a window taller than it brings.
  const QRect area(QPoint(0, 0), sub->mdiArea()->contentsRect().size());
  const QRect at = sub->geometry();
  EXPECT_GE(at.left(), 0);
  EXPECT_GE(at.top(), 0);
  if (at.width() <= area.width()) {
    EXPECT_LE(at.right(), area.right());
  }
  if (at.height() <= area.height()) {
    EXPECT_LE(at.bottom(), area.bottom());
  }
  const QSize designed = w.toPixels({w.design().at.width, w.design().at.height});
  const QSize client = w.toPixels(w.size());
  EXPECT_GE(client.width(), designed.width() - 2) << "designed " << designed.width() << " px";
  EXPECT_GE(client.height(), designed.height() - 2) << "designed " << designed.height() << " px";
  EXPECT_EQ(overlappingControls(w), std::vector<std::string>());
  if (focused) {
    QWidget* keyboard = QApplication::focusWidget();
    QWidget* control = w.widget(w.control(focused));
    EXPECT_TRUE(keyboard && (keyboard == control || control->isAncestorOf(keyboard)))
        << "the keyboard is not on " << focused << " but on "
        << (keyboard ? keyboard->metaObject()->className() : "nothing");
  }
}

// Types text into whatever has the focus, key by key.
inline void typeText(const QString& text) {
  for (const QChar ch : text)
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
  settle();
}
inline void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  settle();
}
// Clicks a control of the window with the mouse.
inline void click(const ui::Window& w, const char* use) {
  QTest::mouseClick(w.widget(w.control(use)), Qt::LeftButton);
  settle();
}

// Waits for a window of `layout` other than those in `before` to open.
inline ui::Window* awaitWindow(const ui::WindowLayout& layout, const std::vector<ui::Window*>& before = {}) {
  ui::Window* found = nullptr;
  waitFor(
      [&] {
        for (ui::Window* w : windowsOf(layout))
          if (std::find(before.begin(), before.end(), w) == before.end()) found = w;
        return found != nullptr;
      },
      std::string("a new window \"") + layout.caption + "\" to open");
  settle();
  return found;
}

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    files::FaultInjection::instance() = {};
    ui::installMessageBoxes();
  }
  void TearDown() override {
    services::setMessageDisplay(nullptr);
    // What the program's start installed goes with it: checks and their hooks, and the
    // handler of a thread's failure.
    files::forgetFileChecks();
    files::setPageCheckHooks({});
    threads::setFailureHandler(nullptr);
  }

  // Starts the program as its entry does and plays `user` once the frame is up; the
  // frame is closed when the driver has not left the program itself.
  void runProgram(const std::function<void()>& user) {
    shell::startProcess();
    reg::registerProcedures();
    printing::registerPrintouts();
    printing::registerLayoutProcedures();
    printing::registerReportProcedures();
    threads::runMain([&] {
      threads::start(
          [&] {
            // The driver's thread may be ended while the program closes, so leaving
            // from here must not wait: the item is chosen once the driver has ended.
            struct Leave {
              ~Leave() {
                testing_support::answerWhatWaits();
                if (ui::Window* frame = ui::Window::appFrame())
                  for (QAction* a : frame->host()->findChildren<QAction*>())
                    if (a->text() == QStringLiteral("Выход")) QTimer::singleShot(0, a, &QAction::trigger);
              }
            } leave;
            ASSERT_TRUE(waitFor([] { return ui::Window::appFrame() && ui::Window::appFrame()->isOpen(); }, 20000))
                << "the frame did not open";
            // The window manager makes a new top-level window the active one.
            QWidget* frame = ui::Window::appFrame()->host();
            frame->activateWindow();
            ASSERT_TRUE(waitFor([frame] { return QApplication::activeWindow() == frame; }))
                << "the frame is not active";
            settle();
            user();
          },
          256 * 1024);
      shell::_main();
    });
  }

  QString path(const char* file) const { return dir_.filePath(QString::fromUtf8(file)); }

 private:
  testing_support::KeptProcessState processState_;
  testing_support::TestFolder dir_;
};

}  // namespace scenario
