#pragma once
// Shared pieces of the certificate form's tests: a fresh working and profile directory
// per test with the INI manager open on it and the issuing authority's lines set, the
// form run on the main program thread for a request while a driver thread works it
// through its widgets (keys and clicks), and reading back the stored certificates.

#include <gtest/gtest.h>
#include "tests/support/wait_for.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "data/globals.h"
#include "data/thread_data.h"
#include "layouts/certificate_form.h"
#include "platform/core/codepage.h"
#include "platform/threads/program_thread.h"
#include "platform/ui/picture_store.h"
#include "platform/ui/window.h"
#include "platform/ui/window_manager.h"
#include "register/certificate_form.h"
#include "tests/support/process_state.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/test_folder.h"
#include "tests/support/user_steps.h"

namespace reg::forma1_testing {

using testing_support::waitFor;

// The open certificate form, if any.
inline ui::Window* openForm() {
  for (ui::Window* w : ui::Window::all())
    if (w->design().controls.data() == layouts::updateForma1().controls.data() && w->isOpen()) return w;
  return nullptr;
}

// Until the thread has handled everything queued for it.
inline bool threadIdle(int threadNumber) { return testing_support::waitUntilIdle(threadNumber); }
inline bool formIdle(const ui::Window& form) { return threadIdle(form.threadNumber()); }

class CertificateFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ui::pictures().setPrefix(QStringLiteral(":/kestrow/pictures/"));
    data::IssuingAuthority authority;
    authority.lines[0] = "Тверская область";
    authority.lines[1] = "Калининский район";
    authority.lines[2] = "ГБУ \"Калининская СББЖ\"";
    data::initProcessValues(authority);
    data::installThreadData();
    data::INIMgr.Init("Kestrow.INI");
  }
  void TearDown() override {
    if (!data::INIMgr.path().empty()) data::INIMgr.Kill();
  }

  // Runs the form for `request` on the main program thread: `prepare` first puts the
  // record into that thread's certificate buffer (`certificate` points at it from then
  // on), then the form runs while `drive` works it from a thread of its own; the form
  // is closed when the driver returns. `after` runs on the form's thread once the form
  // has returned. Returns the form's answer.
  ui::ProcedureResponse runForm(ui::ProcedureRequest request, const std::function<void()>& prepare,
                                const std::function<void(ui::Window&)>& drive,
                                const std::function<void()>& after = {}) {
    ui::ProcedureResponse answer = ui::ProcedureResponse::None;
    threads::runMain([&] {
      certificate = &FRM;
      testing_support::startUser(
          [&] {
            ui::Window* form = nullptr;
            ASSERT_TRUE(waitFor([&] { return (form = openForm()) != nullptr; }, "the certificate form to open"));
            const int number = form->number();
            activate(*form);
            ASSERT_TRUE(formIdle(*form));
            drive(*form);
            if (ui::Window::find(number)) form->post(ui::EventKind::CloseWindow);
          },
          512 * 1024);
      if (prepare) prepare();
      threads::ThreadContext::current().GlobalRequest = request;
      UpdateForma_1();
      answer = threads::ThreadContext::current().GlobalResponse;
      if (after) after();
    });
    return answer;
  }

  // A new certificate as the register primes it: blank, status "Выдано", the
  // counterparty in F2.
  static void primeNew(const char* counterparty = "ООО \"Нива\"") {
    Relate_FORMA1->Open();
    Access_FORMA1->PrimeRecord();
    Relate_FORMA1->Close();
    FRM.F2 = std::string(counterparty);
  }

  // Stores `record` in FORMA1 and leaves it in the buffer (on the calling thread).
  static void insertCertificate(const data::Forma1Record& record) {
    Relate_FORMA1->Open();
    FRM = record;
    ASSERT_EQ(Access_FORMA1->Insert(), services::Benign);
    Relate_FORMA1->Close();
  }

  // The stored certificates, in number order (on the calling thread).
  static std::vector<data::Forma1Record> storedCertificates() {
    std::vector<data::Forma1Record> found;
    Relate_FORMA1->Open();
    Access_FORMA1->Set(data::FRM_K1);
    while (Access_FORMA1->TryNext() == services::Benign) found.push_back(FRM);
    Relate_FORMA1->Close();
    return found;
  }

  // Makes the window the active one, as a click on it would.
  static void activate(ui::Window& form) {
    form.host()->activateWindow();
    waitFor([&] { return QApplication::activeWindow() == form.host(); }, "the certificate form to become active");
  }

  // Clicks a button of the form and lets the form handle it.
  static void click(ui::Window& form, const char* use) {
    const int thread = form.threadNumber();  // the click may close the form
    QTest::mouseClick(form.widget(form.control(use)), Qt::LeftButton);
    threadIdle(thread);
  }

  // Gives an entry the focus, replaces its text by typing `text` key by key (any
  // letters) and leaves it with Tab.
  static void typeInto(ui::Window& form, const char* use, const QString& text) {
    QWidget* w = form.widget(form.control(use));
    form.select(form.control(use));
    formIdle(form);
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);  // select all: the typing replaces it
    if (text.isEmpty()) QTest::keyClick(w, Qt::Key_Delete);
    typeKeys(w, text);
    QTest::keyClick(w, Qt::Key_Tab);
    formIdle(form);
  }

  // Types text key by key, one key a character (an emoji included), into the widget
  // with the focus's events (QTest's own typing knows Latin-1 only).
  static void typeKeys(QWidget* w, const QString& text) {
    for (const uint c : text.toUcs4()) {
      const uint u = QChar::toUpper(c);
      const Qt::Key key =
          (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || u == ' ' || u == '.' ? Qt::Key(u) : Qt::Key_unknown;
      const char32_t character = c;
      QTest::sendKeyEvent(QTest::Click, w, key, QString::fromUcs4(&character, 1), Qt::NoModifier);
    }
  }

  static QString shown(ui::Window& form, const char* use) { return form.text(form.control(use)); }

  data::Forma1Record* certificate = nullptr;
  testing_support::ScriptedMessages messages_;

 private:
  testing_support::KeptProcessState processState_;
  testing_support::TestFolder dir_;
};

}  // namespace reg::forma1_testing
