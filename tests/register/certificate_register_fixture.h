#pragma once
// Support for the tests of the certificate register: certificates, counterparties and
// animals written straight into the data files (tests/support/seed_records.h); the
// register run on a program thread of its own, as the frame starts it, while the test
// plays the user on the main thread; stubs in place of the forms, inventories,
// printouts and the query report that record what each received.

#include <sqlite3.h>

#include <QHeaderView>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "data/thread_data.h"
#include "layouts/certificate_register.h"
#include "platform/core/date.h"
#include "platform/ui/list_box.h"
#include "register/certificate_register.h"
#include "tests/register/form_fixture.h"
#include "tests/support/seed_records.h"

namespace reg::browse_testing {

using reg::testing::waitFor;

// What a stubbed procedure found when it ran.
struct Call {
  std::string procedure;
  ui::ProcedureRequest request = ui::ProcedureRequest::None;
  std::string recipient;     // FRM:F2 of the caller's certificate buffer (UTF-8)
  std::int64_t nform = 0;    // the hand-over NFORM
  std::string reportFilter;  // GLO:ReportQueryResult
  int thread = 0;
};

// The calls of every stub since the test began.
inline std::vector<Call>& calls() {
  static std::vector<Call> list;
  return list;
}

constexpr const char* kStubbed[] = {"UpdateForma_1", "UpdateAnim1", "UpdateAgent", "Opis_t",     "Opis_p",
                                    "Print_F1_1",    "Print_F1_2",  "Print_F1_3",  "Rep_input11"};

// The forms and inventories answer "cancelled"; the printouts and the report just end.
inline void registerStubs() {
  for (const char* name : kStubbed)
    services::registerProcedure(name, [name] {
      threads::ThreadContext& t = threads::ThreadContext::current();
      calls().push_back({name, t.GlobalRequest, std::string(FRM.F2.view()), data::NFORM.toInt(),
                         data::GLO_ReportQueryResult.str(), threads::currentThread().number()});
      t.GlobalResponse = ui::RequestCancelled;
    });
}

using testing_support::addAnimal;
using testing_support::addCertificate;
using testing_support::addCertificates;
using testing_support::addCounterparty;

// The pages that reading every record's version reads, with SQLite alone on a
// connection of its own: the pages of the file's index over every record of the
// lists' fields (or of its table), as many as a list of every record reads at least.
inline std::int64_t filePages(const char* path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path, &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_exec(db, "SELECT max(_ver) FROM records", nullptr, nullptr, nullptr);
  int misses = 0, highest = 0;
  sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_MISS, &misses, &highest, 0);
  sqlite3_close(db);
  return misses;
}

// Another station's change to a certificate's description, with SQLite alone.
inline void describeElsewhere(int number, const char* description) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open("FORMA1.DAT", &db), SQLITE_OK);
  const std::string sql =
      "UPDATE records SET OPIS='" + std::string(description) + "' WHERE NOMSV=" + std::to_string(number);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  EXPECT_EQ(sqlite3_changes(db), 1);
  sqlite3_close(db);
}

// The user's side of the open register, seen from the main program thread.
class RegisterDriver {
 public:
  RegisterDriver(ui::Window& window, int thread) : w_(window), thread_(thread) {}

  ui::Window& window() const { return w_; }
  int control(const char* use) const { return w_.control(use); }
  ui::ListBox& list(const char* use) const { return *ui::ListBox::find(w_, control(use)); }
  QTableView* view(const char* use) const { return list(use).view(); }

  // A list's column (from 0) as its rows show it now (UTF-8, trailing blanks dropped).
  std::vector<std::string> column(const char* use, int column) const {
    std::vector<std::string> out;
    const ui::RowQueue& q = list(use).queue();
    for (std::size_t row = 0; row < q.Records(); ++row) {
      std::string text = std::string(q.text(row, column));
      while (!text.empty() && text.back() == ' ') text.pop_back();
      while (!text.empty() && text.front() == ' ') text.erase(text.begin());
      out.push_back(text);
    }
    return out;
  }
  std::vector<std::string> numbers() const { return column("?BROWSE:1", 0); }
  long highlighted(const char* use) const { return list(use).current(); }
  // Pages of the data files that the register's thread has read so far, from its
  // cache or from the disk.
  std::int64_t pagesRead() const {
    sqlite3* db =
        static_cast<data::ThreadData*>(threads::findThread(thread_)->context().extension())->connection.handle();
    std::int64_t pages = 0;
    for (const int what : {SQLITE_DBSTATUS_CACHE_HIT, SQLITE_DBSTATUS_CACHE_MISS}) {
      int now = 0, highest = 0;
      sqlite3_db_status(db, what, &now, &highest, 0);
      pages += now;
    }
    return pages;
  }
  bool disabled(const char* use) const { return w_.get(control(use), ui::Prop::Disable) != 0; }
  QString tip(const char* use) const { return w_.text(control(use), ui::Prop::Tip); }

  // Until the register's thread has handled everything raised so far.
  void settle() const {
    for (int round = 0; round < 3; ++round) testing_support::waitUntilIdle(thread_);
  }
  void press(const char* use) const {
    w_.post(ui::EventKind::Accepted, control(use));
    settle();
  }
  void chooseTab(int tab) const {
    static_cast<QTabWidget*>(w_.widget(control("?CURRENTTAB")))->setCurrentIndex(tab - 1);
    settle();
  }
  void key(const char* use, Qt::Key key) const {
    view(use)->setFocus();
    QTest::keyClick(view(use), key);
    settle();
  }
  void select(const char* use, long row) const {
    QTableView* v = view(use);
    v->setCurrentIndex(v->model()->index(int(row), 0));
    settle();
  }
  // Ctrl + a mouse button on a cell of the list's first row in `column` (from 0).
  void ctrlClick(const char* use, int column, Qt::MouseButton button) const {
    QTableView* v = view(use);
    const QRect cell = v->visualRect(v->model()->index(0, column));
    QTest::mouseClick(v->viewport(), button, Qt::ControlModifier, cell.center());
    settle();
  }
  // Types the search text as the user does, then presses "Найти".
  void search(const QString& text) const {
    auto* entry = static_cast<QLineEdit*>(w_.widget(control("?FUZZYQUERY")));
    w_.select(control("?FUZZYQUERY"));
    entry->selectAll();
    QTest::keyClick(entry, Qt::Key_Backspace);
    for (const QChar ch : text) QTest::sendKeyEvent(QTest::Click, entry, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    settle();
    press("?FUZZYGO");
  }

 private:
  ui::Window& w_;
  int thread_;
};

class RegisterTest : public reg::testing::RegisterFormTest {
 protected:
  void SetUp() override {
    RegisterFormTest::SetUp();
    registerRegisterProcedures();
    registerStubs();
    calls().clear();
    // As the program sets the matcher up at start.
    data::FuzzyMatcher.Init();
    data::FuzzyMatcher.SetOption(services::FuzzyClass::NoCase, 1);
    data::FuzzyMatcher.SetOption(services::FuzzyClass::WordOnly, 0);
  }
  void TearDown() override {
    data::FuzzyMatcher.Kill();
    RegisterFormTest::TearDown();
  }

  // Writes the data (on the main thread, files opened and closed around it), then
  // runs the register on a thread of its own with `request` and plays `user` once its
  // window is open; closes it afterwards. Returns the register's answer.
  ui::ProcedureResponse withRegister(const std::function<void()>& data,
                                     const std::function<void(RegisterDriver&)>& user,
                                     ui::ProcedureRequest request = ui::ProcedureRequest::None) {
    ui::ProcedureResponse response = ui::ProcedureResponse::None;
    onRegisterThread([&] {
      Relate_ANIM->Open();
      if (data) data();
      Relate_ANIM->Close();
      runRegister(user, request, response);
    });
    return response;
  }

  // Another register in the same run (data already written).
  static void runRegister(const std::function<void(RegisterDriver&)>& user, ui::ProcedureRequest request,
                          ui::ProcedureResponse& response) {
    bool ended = false;
    const int thread = threads::start(
        [&] {
          threads::ThreadContext::current().GlobalRequest = request;
          BrowseForma_1();
          response = threads::ThreadContext::current().GlobalResponse;
          ended = true;
        },
        25000);
    ASSERT_NE(thread, 0);
    ui::Window* w = nullptr;
    ASSERT_TRUE(waitFor([&] { return (w = openRegister()) != nullptr; }, "the register to open"));
    RegisterDriver driver(*w, thread);
    driver.settle();
    if (user) user(driver);
    if ((w = openRegister())) w->post(ui::EventKind::CloseWindow);
    waitFor([&] { return ended; }, "the register to close");
  }

  static ui::Window* openRegister() {
    for (ui::Window* w : ui::Window::all())
      if (w->design().controls.data() == layouts::kBrowseForma1.controls.data() && w->isOpen()) return w;
    return nullptr;
  }
};

// A day of 2024.
inline core::Date day(int month, int dayOfMonth) { return core::dateFromYmd(2024, month, dayOfMonth); }

}  // namespace reg::browse_testing
