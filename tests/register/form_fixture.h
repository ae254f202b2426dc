#pragma once
// Support for the tests of the register's update forms: a fresh data and profile
// directory per test with the INI manager open on it, the program's per-thread data,
// pictures and help topics; calling a form by name as the register does, with the
// user's part played by a driver on a program thread of its own; and reading back what
// the data files hold.

#include <gtest/gtest.h>
#include "tests/support/wait_for.h"

#include <sqlite3.h>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/globals.h"
#include "data/thread_data.h"
#include "platform/core/codepage.h"
#include "platform/files/fault_injection.h"
#include "platform/services/ini_class.h"
#include "platform/services/procedure_registry.h"
#include "platform/threads/program_thread.h"
#include "platform/ui/help_viewer.h"
#include "platform/ui/html_help.h"
#include "platform/ui/picture_store.h"
#include "platform/ui/window.h"
#include "platform/ui/window_manager.h"
#include "register/small_forms.h"
#include "tests/support/process_state.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/test_folder.h"
#include "tests/support/user_steps.h"

namespace reg::testing {

using Rows = std::vector<std::string>;
using Captions = std::vector<std::string>;

// The rows of a data file in the order they were added, columns joined with "|".
inline Rows storedRows(const char* path, const char* columns) {
  Rows out;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path, &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    const std::string sql = std::string("SELECT ") + columns + " FROM records ORDER BY rowid";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK)
      while (sqlite3_step(stmt) == SQLITE_ROW) {
        std::string row;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
          row += (c ? "|" : "") + std::string(text ? text : "");
        }
        out.push_back(row);
      }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return out;
}

using testing_support::waitFor;

// The user's side of an open form, as seen from the driver's thread.
class FormDriver {
 public:
  FormDriver(ui::Window& window, int formThread) : w_(window), thread_(formThread) {}

  ui::Window& window() const { return w_; }
  int control(const char* use) const { return w_.control(use); }
  QString shown(const char* use) const { return entry(use)->text(); }
  bool readOnly(const char* use) const { return w_.get(control(use), ui::Prop::ReadOnly) != 0; }
  // Replaces an entry's text key by key, as the user types it.
  void type(const char* use, const QString& text) {
    QLineEdit* e = entry(use);
    w_.select(control(use));
    e->clear();
    for (const uint c : text.toUcs4()) {  // one key a character, an emoji included
      const char32_t character = c;
      QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString::fromUcs4(&character, 1), Qt::NoModifier);
    }
  }
  void press(const char* use) {
    handled([&] { w_.post(ui::EventKind::Accepted, control(use)); });
  }
  void closeBox() {
    handled([&] { w_.host()->close(); });
  }
  // Until the form's thread has handled everything raised so far.
  void settle() { testing_support::waitUntilIdle(thread_); }
  void historyKey(const char* use) {
    handled([&] {
      w_.select(control(use));
      QTest::keyClick(entry(use), Qt::Key_H, Qt::ControlModifier);
    });
  }

 private:
  QLineEdit* entry(const char* use) const { return static_cast<QLineEdit*>(w_.widget(control(use))); }
  // Does `input`, then waits until the form's thread has handled what it raised.
  void handled(const std::function<void()>& input) {
    input();
    settle();
  }

  ui::Window& w_;
  int thread_;
};

// What one call of a form left behind.
struct FormCall {
  ui::ProcedureResponse response = ui::ProcedureResponse::None;
  bool shown = false;  // the form's window opened
};

class RegisterFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    files::FaultInjection::instance() = {};
    threads::setThreadExtensionFactory([] { return std::make_unique<data::ThreadData>(); });
    ui::pictures().setPrefix(QStringLiteral(":/kestrow/pictures/"));
    ui::HelpViewer::setTopicFolder(QStringLiteral(":/kestrow/help/"));
    data::INIMgr.Init("Kestrow.INI");
    registerSmallForms();
  }
  void TearDown() override {
    delete ui::HelpViewer::current();
    data::INIMgr.Kill();
    files::FaultInjection::instance() = {};
  }

  // Runs `body` as the main program thread, the register's thread in these tests.
  static void onRegisterThread(const std::function<void()>& body) { threads::runMain(body); }

  // Calls the form `name` for `request` as the register does; `user` plays the user's
  // part once the form's window (built on `layout`) is open. With `user` given, a form
  // that returns without opening its window fails the test; so does one that stays open
  // after the user's last step, which is then closed with every window it called.
  FormCall call(const char* name, ui::ProcedureRequest request, const ui::WindowLayout& layout,
                const std::function<void(FormDriver&)>& user = {}) {
    FormCall result;
    bool returned = false, userDone = false;
    const int formThread = threads::currentThread().number();
    testing_support::startUser(
        [&] {
          ui::Window* form = nullptr;
          waitFor(
              [&] {
                form = openWindow(layout);
                return form || returned;
              },
              std::string(name) + " to open its window or return");
          if (form) {
            result.shown = true;
            FormDriver driver(*form, formThread);
            driver.settle();
            if (user) user(driver);
            if (!waitFor([&] { return returned; }, std::string(name) + " to close after the user's last step", 2000))
              closeWindowsOf(formThread, returned);
          } else if (user) {
            ADD_FAILURE() << name << " returned without opening its window: the user's steps never ran";
          }
          userDone = true;
        },
        256 * 1024);
    threads::ThreadContext::current().GlobalRequest = request;
    EXPECT_TRUE(services::callProcedure(name)) << name << " is not registered";
    result.response = threads::ThreadContext::current().GlobalResponse;
    returned = true;
    waitFor([&] { return userDone; }, "the user's part to end");
    return result;
  }

  // The captions of the messages shown, from the `from`th on.
  Captions captions(std::size_t from = 0) const {
    Captions out;
    for (std::size_t i = from; i < messages.shown().size(); ++i) out.push_back(messages.shown()[i].caption);
    return out;
  }
  // The next `count` record writes fail.
  static void failWrites(int count) { files::FaultInjection::instance() = {0, 0, count}; }

  testing_support::ScriptedMessages messages;

  // Closes the windows open on program thread `thread`, the newest (one that an older
  // one called and waits for) first, until `returned` holds.
  static void closeWindowsOf(int thread, const bool& returned) {
    for (int attempt = 0; attempt < 10 && !returned; ++attempt) {
      ui::Window* newest = nullptr;
      for (ui::Window* w : ui::Window::all())
        if (w->threadNumber() == thread && w->isOpen()) newest = w;
      if (!newest) return;
      const int number = newest->number();
      newest->post(ui::EventKind::CloseDown);
      testing_support::tryWaitFor(
          [&] {
            const ui::Window* w = ui::Window::find(number);
            return returned || !w || !w->isOpen();
          },
          2000);
    }
  }

  // The open window built on `layout`, if any.
  static ui::Window* openWindow(const ui::WindowLayout& layout) {
    for (ui::Window* w : ui::Window::all())
      if (w->design().controls.data() == layout.controls.data() && w->isOpen()) return w;
    return nullptr;
  }

 private:
  testing_support::KeptProcessState processState_;
  testing_support::TestFolder dir_;
};

}  // namespace reg::testing
