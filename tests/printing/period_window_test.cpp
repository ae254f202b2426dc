// The period window: both dates from their pickers or typed, the status chosen or
// typed, each press of "Печать" starting one more period report with the values as the
// press left them, and the values kept for the next opening.

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>

#include "layouts/period_window.h"
#include "platform/core/date.h"
#include "printing/period_window.h"
#include "printing/report_procedures.h"
#include "tests/register/form_fixture.h"
#include "tests/support/date_picker.h"

namespace printing::testing {
namespace {

using reg::testing::FormDriver;
using testing_support::choose;
using testing_support::openPicker;
using testing_support::waitFor;

// What a period report found when it began.
struct ReportStart {
  core::Date from, to;
  std::string status;  // UTF-8, trailing blanks dropped
  int thread;
};

class PeriodWindow : public reg::testing::RegisterFormTest {
 protected:
  void SetUp() override {
    RegisterFormTest::SetUp();
    registerReportProcedures();
    services::registerProcedure("Rep_input1", [this] {
      starts_.push_back({data::D1, data::D2, data::COMMENT.str(), threads::currentThread().number()});
      while (!starts_.back().status.empty() && starts_.back().status.back() == ' ') starts_.back().status.pop_back();
    });
  }

  // Runs the window on a thread of its own, as the frame starts it, and plays `user`
  // once it is open; "Выйти" closes it afterwards.
  void withWindow(const std::function<void(ui::Window&, FormDriver&)>& user) {
    threads::runMain([&] {
      bool ended = false;
      const int thread = threads::start(
          [&] {
            services::callProcedure("Rep_data");
            ended = true;
          },
          25000);
      ui::Window* w = nullptr;
      ASSERT_TRUE(waitFor([&] { return (w = openWindow()) != nullptr; })) << "the period window opens";
      FormDriver driver(*w, thread);
      driver.settle();
      user(*w, driver);
      driver.press("?CANCELBUTTON");
      EXPECT_TRUE(waitFor([&] { return ended; })) << "\"Выйти\" closes the window";
    });
  }

  static ui::Window* openWindow() {
    for (ui::Window* w : ui::Window::all())
      if (w->design().controls.data() == layouts::kRepData.controls.data() && w->isOpen()) return w;
    return nullptr;
  }
  static QComboBox* statusBox(ui::Window& w) { return static_cast<QComboBox*>(w.widget(w.control("?COMMENT"))); }
  static QString shown(ui::Window& w, const char* use) {
    return static_cast<QLineEdit*>(w.widget(w.control(use)))->text();
  }
  // Clicks a date button and answers its picker with `date` (an invalid date cancels).
  static void pick(ui::Window& w, FormDriver& driver, const char* button, const char* title, QDate date) {
    QTest::mouseClick(w.widget(w.control(button)), Qt::LeftButton);
    QDialog* picker = nullptr;
    ASSERT_TRUE(waitFor([&] { return (picker = openPicker(QString::fromUtf8(title))) != nullptr; })) << title;
    if (date.isValid())
      choose(picker, date);
    else
      QTest::keyClick(picker, Qt::Key_Escape);
    driver.settle();
  }

  std::vector<ReportStart> starts_;
};

// Closed with a date or cancelled, a picker leaves the keyboard on the date it serves;
// Down on the blank status chooses its first choice.
TEST_F(PeriodWindow, APickerGivesTheKeyboardToItsDateAndDownOnABlankStatusChoosesTheFirst) {
  withWindow([](ui::Window& w, FormDriver& driver) {
    for (const QDate date : {QDate(2024, 3, 31), QDate()}) {
      w.select(w.control("?COMMENT"));
      driver.settle();
      pick(w, driver, "?CALENDAR:2", "Дата [по]", date);
      EXPECT_EQ(w.focus(), w.control("?D2")) << (date.isValid() ? "chosen" : "cancelled");
    }
    w.select(w.control("?COMMENT"));
    QTest::keyClick(statusBox(w), Qt::Key_Down);
    driver.settle();
    EXPECT_EQ(data::COMMENT.str(), "Выдано");
  });
}

TEST_F(PeriodWindow, OpensEmptyAtFirstWithItsDesignedControls) {
  withWindow([](ui::Window& w, FormDriver& driver) {
    EXPECT_EQ(w.caption(), "За период");
    EXPECT_EQ(w.size(), QSize(213, 75));
    EXPECT_EQ(shown(w, "?D1"), "");
    EXPECT_EQ(shown(w, "?D2"), "");
    EXPECT_EQ(statusBox(w)->currentText(), "");
    QStringList choices;
    for (int i = 0; i < statusBox(w)->count(); ++i) choices << statusBox(w)->itemText(i);
    EXPECT_EQ(choices, QStringList({"Выдано", "Испорчено", "Образец"}));
    EXPECT_EQ(w.text(w.control("?OKBUTTON")), "Печать");
    EXPECT_EQ(w.text(w.control("?OKBUTTON"), ui::Prop::Tip), "Распечатать отчет за период");
    EXPECT_EQ(w.text(w.control("?CANCELBUTTON"), ui::Prop::Tip), "Закрыть окно");
    EXPECT_EQ(w.wallpaper(), "fon_nnn.jpg");
    EXPECT_EQ(w.color(), ui::rgb(192, 192, 192)) << "grey under the wallpaper";

    // Tabbing onto the help button shows nothing; pressing it shows the period topic.
    w.select(w.control("?BUTTON5"));
    driver.settle();
    EXPECT_EQ(ui::HelpViewer::current(), nullptr);
    driver.press("?BUTTON5");
    ASSERT_NE(ui::HelpViewer::current(), nullptr);
    EXPECT_EQ(ui::HelpViewer::current()->topic(), "Отчёт за период.htm");
    EXPECT_EQ(ui::HtmlHelpManager::WindowTopic(), "Отчёт за период.htm");
  });
}

// Both pickers show Saturdays and Sundays in red, other days in black and the public
// holidays in green.
TEST_F(PeriodWindow, ThePickersShowWeekendsInRedAndHolidaysInGreen) {
  data::D1 = core::dateFromYmd(2024, 6, 1);
  data::D2 = core::dateFromYmd(2024, 6, 30);
  withWindow([](ui::Window& w, FormDriver& driver) {
    for (const auto& [button, title] : {std::pair{"?CALENDAR", "Дата [с]"}, std::pair{"?CALENDAR:2", "Дата [по]"}}) {
      QTest::mouseClick(w.widget(w.control(button)), Qt::LeftButton);
      QDialog* picker = nullptr;
      ASSERT_TRUE(waitFor([&] { return (picker = openPicker(QString::fromUtf8(title))) != nullptr; })) << title;
      const QCalendarWidget& calendar = *picker->findChild<QCalendarWidget*>();
      EXPECT_EQ(calendar.weekdayTextFormat(Qt::Saturday).foreground().color(), QColor(255, 0, 0)) << title;
      EXPECT_EQ(calendar.weekdayTextFormat(Qt::Sunday).foreground().color(), QColor(255, 0, 0)) << title;
      EXPECT_EQ(calendar.weekdayTextFormat(Qt::Tuesday).foreground().color(), QColor(0, 0, 0)) << title;
      EXPECT_EQ(calendar.dateTextFormat(QDate(2024, 6, 12)).foreground().color(), QColor(0, 128, 0)) << title;
      QTest::keyClick(picker, Qt::Key_Escape);
      driver.settle();
    }
  });
}

TEST_F(PeriodWindow, BothPickersSetTheirDatesAndEachPrintStartsOneMoreReport) {
  withWindow([this](ui::Window& w, FormDriver& driver) {
    pick(w, driver, "?CALENDAR", "Дата [с]", QDate(2024, 3, 1));
    EXPECT_EQ(data::D1, core::dateFromYmd(2024, 3, 1));
    EXPECT_EQ(shown(w, "?D1").trimmed(), "1.03.2024") << "no leading zero in the day";
    pick(w, driver, "?CALENDAR:2", "Дата [по]", QDate(2024, 3, 31));
    EXPECT_EQ(data::D2, core::dateFromYmd(2024, 3, 31));
    EXPECT_EQ(shown(w, "?D2").trimmed(), "31.03.2024");

    // A cancelled picker leaves its date.
    pick(w, driver, "?CALENDAR:2", "Дата [по]", QDate());
    EXPECT_EQ(data::D2, core::dateFromYmd(2024, 3, 31));

    QComboBox* box = statusBox(w);
    box->showPopup();
    QAbstractItemView* list = box->view();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    driver.settle();
    driver.press("?OKBUTTON");
    ASSERT_TRUE(waitFor([&] { return starts_.size() == 1; })) << "the report starts";
    EXPECT_EQ(starts_[0].from, core::dateFromYmd(2024, 3, 1));
    EXPECT_EQ(starts_[0].to, core::dateFromYmd(2024, 3, 31));
    EXPECT_EQ(starts_[0].status, "Выдано");

    // A typed status and a typed date count without leaving their entries; Enter prints.
    driver.type("?D1", "15.03.2024");
    QLineEdit* status = statusBox(w)->lineEdit();
    w.select(w.control("?COMMENT"));
    status->clear();
    for (const QChar ch : QStringLiteral("Образец"))
      QTest::sendKeyEvent(QTest::Click, status, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    QTest::keyClick(status, Qt::Key_Return);
    driver.settle();
    ASSERT_TRUE(waitFor([&] { return starts_.size() == 2; })) << "Enter presses \"Печать\"";
    EXPECT_EQ(starts_[1].from, core::dateFromYmd(2024, 3, 15));
    EXPECT_EQ(starts_[1].status, "Образец");
    EXPECT_NE(starts_[0].thread, starts_[1].thread) << "each report on a thread of its own";
    EXPECT_TRUE(w.isOpen()) << "the window stays open for the next period";
  });
  // Reopened, the window shows the last period and status.
  withWindow([](ui::Window& w, FormDriver&) {
    EXPECT_EQ(shown(w, "?D1").trimmed(), "15.03.2024");
    EXPECT_EQ(shown(w, "?D2").trimmed(), "31.03.2024");
    EXPECT_EQ(statusBox(w)->currentText(), "Образец");
  });
}

}  // namespace
}  // namespace printing::testing
