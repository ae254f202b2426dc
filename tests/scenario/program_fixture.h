#pragma once
// The assembled program as a user meets it: the real program body with the real frame
// and every procedure the program registers, real message boxes, a fresh data and
// profile directory per test. The user is played by a driver on a program thread of
// its own, through mouse clicks and key presses only.

#include "tests/support/wait_for.h"
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/fault_injection.h"
#include "platform/services/ini_class.h"
#include "platform/threads/program_thread.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"
#include "printing/forma1_printouts.h"
#include "register/procedures.h"
#include "shell/program.h"
#include "tests/support/test_folder.h"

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

// Lets the program's threads and Qt run until every thread has handled what it was given.
inline void settle() {
  for (int round = 0; round < 3; ++round) {
    waitFor([] {
      for (ui::Window* w : ui::Window::all())
        if (const threads::ProgramThread* t = threads::findThread(w->threadNumber()); t && t->hasEvent())
          return false;
      return true;
    });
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
  if (!waitFor([popup] { return popup->isVisible(); })) return false;
  for (QAction* a : popup->actions())
    if (a->text() == item) {
      QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(a).center());
      settle();
      return true;
    }
  popup->close();
  return false;
}

// The message box on screen now, or nullptr.
inline QMessageBox* shownMessage() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
  return nullptr;
}

// Waits for a message box and clicks its button `button`; returns the box's text.
inline QString answerMessage(QMessageBox::StandardButton button) {
  QMessageBox* box = nullptr;
  if (!waitFor([&] { return (box = shownMessage()) != nullptr; })) return QStringLiteral("(no message shown)");
  const QString text = box->text();
  QAbstractButton* b = box->button(button);
  if (!b) return QStringLiteral("(no such button in: ") + text + ')';
  QTest::mouseClick(b, Qt::LeftButton);
  settle();
  return text;
}

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    files::FaultInjection::instance() = {};
    previousFactory_ = threads::setThreadExtensionFactory(nullptr);
    ui::installMessageBoxes();
  }
  void TearDown() override {
    services::setMessageDisplay(nullptr);
    threads::setThreadExtensionFactory(previousFactory_);
  }

  // Starts the program as its entry does and plays `user` once the frame is up; the
  // user leaves the program with "Выход" when the driver has not done it itself.
  void runProgram(const std::function<void()>& user) {
    shell::startProcess();
    reg::registerProcedures();
    printing::registerPrintouts();
    threads::runMain([&] {
      threads::start(
          [&] {
            // The driver's thread may be ended while the program closes, so leaving
            // from here must not wait: the item is chosen once the driver has ended.
            struct Leave {
              ~Leave() {
                if (ui::Window* frame = ui::Window::appFrame())
                  for (QAction* a : frame->host()->findChildren<QAction*>())
                    if (a->text() == QStringLiteral("Выход")) QTimer::singleShot(0, a, &QAction::trigger);
              }
            } leave;
            ASSERT_TRUE(waitFor([] { return ui::Window::appFrame() && ui::Window::appFrame()->isOpen(); }))
                << "the frame did not open";
            settle();
            user();
          },
          256 * 1024);
      shell::_main();
    });
  }

  QString path(const char* file) const { return dir_.filePath(QString::fromUtf8(file)); }

 private:
  testing_support::TestFolder dir_;
  threads::ThreadExtensionFactory previousFactory_;
};

}  // namespace scenario
