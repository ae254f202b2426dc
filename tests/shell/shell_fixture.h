#pragma once
// Shared pieces of the shell's tests: a fresh working and profile directory per test
// with the INI manager open on it, the compiled-in resources, and a way to drive the
// running frame from a program thread of its own.

#include <gtest/gtest.h>
#include "tests/support/wait_for.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "data/globals.h"
#include "layouts/about_window.h"
#include "platform/core/codepage.h"
#include "platform/threads/program_thread.h"
#include "platform/ui/tips.h"
#include "platform/ui/window.h"
#include "shell/main_frame.h"
#include "shell/program.h"
#include "tests/support/process_state.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/test_folder.h"
#include "tests/support/waiting_dialogs.h"

namespace shell::testing {

using testing_support::waitFor;

// The open about windows, in the order they were built.
inline std::vector<ui::Window*> aboutWindows() {
  std::vector<ui::Window*> found;
  for (ui::Window* w : ui::Window::all())
    if (w->design().controls.data() == layouts::kZast.controls.data() && w->isOpen()) found.push_back(w);
  return found;
}

// The frame's menu item (or menu) with this text.
inline QAction* menuAction(const ui::Window& frame, const QString& text) {
  for (QAction* a : frame.host()->findChildren<QAction*>())
    if (a->text() == text) return a;
  return nullptr;
}

// Makes the window the active one, as a click on it would; an MDI child inside the frame.
inline bool activate(ui::Window* w) {
  ui::Window* frame = ui::Window::appFrame();
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w->host())) {
    frame->host()->activateWindow();
    sub->mdiArea()->setActiveSubWindow(sub);
  } else {
    w->host()->activateWindow();
    if (w == frame) frame->mdiArea()->setActiveSubWindow(nullptr);  // the frame itself
  }
  return waitFor([w] { return ui::Window::active() == w; }, "the window to become the active one");
}

// Until the frame's thread has handled everything queued for it.
inline bool frameIdle() { return testing_support::waitUntilIdle(ui::Window::appFrame()->threadNumber()); }

// Clicks a check box on its box, where a click toggles it.
inline void clickCheck(QWidget* check) { QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2)); }

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    setResourceFolders();
    registerShellProcedures();
    data::IssuingAuthority authority;
    authority.lines[0] = "Тверская область";
    data::initProcessValues(authority);
    ui::tips::setEnabled(true);  // as at the start of the process; a test may switch them off
    data::INIMgr.Init("Kestrow.INI");
  }
  void TearDown() override {
    if (!data::INIMgr.path().empty()) data::INIMgr.Kill();
  }

  // Runs the frame on the main thread and `driver` on a thread of its own, started
  // when the frame waits for its first event; the frame is closed when the driver
  // returns. `body` replaces the frame procedure (the program body, for example).
  void runFrame(const std::function<void()>& driver, const std::function<void()>& body = Main) {
    threads::runMain([&] {
      threads::start(
          [&] {
            struct CloseFrame {
              ~CloseFrame() {
                testing_support::answerWhatWaits();
                if (ui::Window* frame = ui::Window::appFrame()) frame->post(ui::EventKind::CloseWindow);
              }
            } closeFrame;
            ASSERT_TRUE(waitFor([] { return ui::Window::appFrame() && ui::Window::appFrame()->isOpen(); },
                                "the frame to open"));
            ASSERT_TRUE(frameIdle());
            driver();
          },
          256 * 1024);
      body();
    });
  }

  testing_support::ScriptedMessages messages_;

 private:
  testing_support::KeptProcessState processState_;
  testing_support::TestFolder dir_;
};

}  // namespace shell::testing
