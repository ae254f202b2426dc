// The date picker: what it shows, how the user chooses a date or none, and the modal
// wait that blocks only the asking thread's windows, so pickers of two threads are
// answered in any order.

#include "platform/ui/calendar.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QTableView>
#include <QTextCharFormat>
#include <functional>

#include "platform/core/date.h"
#include "platform/ui/fitted_text.h"
#include "tests/platform/ui/window_fixture.h"
#include "tests/support/double_click.h"

namespace ui::testing {
namespace {

constexpr core::Date k1Feb2013 = 77467, k14Mar2013 = 77508;

QCalendarWidget* calendarOf(const CalendarClass& picker) { return picker.window()->findChild<QCalendarWidget*>(); }

QPushButton* buttonOf(const CalendarClass& picker, const QString& text) {
  for (QPushButton* b : picker.window()->findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

// Asks `picker` on a program thread of its own; once it is open, `answer` runs on the
// main thread. Returns what Ask answered.
bool askAndAnswer(CalendarClass& picker, core::Date date, const std::function<void()>& answer) {
  bool chosen = false;
  onMainThread([&] {
    bool done = false;
    threads::start(
        [&] {
          chosen = picker.Ask(QStringLiteral("Дата выдачи"), date);
          done = true;
        },
        0);
    ASSERT_TRUE(waitFor([&] { return picker.isOpen(); }, "the picker to open"));
    answer();
    ASSERT_TRUE(waitFor([&] { return done; }, "the picker to answer"));
  });
  return chosen;
}

TEST(Calendar, ShowsTheDateAskedForInRussianWithWeeksFromMonday) {
  CalendarClass picker;
  askAndAnswer(picker, k1Feb2013, [&] {
    EXPECT_EQ(picker.window()->windowTitle(), QStringLiteral("Дата выдачи"));
    EXPECT_GE(picker.window()->width(), detail::titleBarWidth(picker.window()->windowTitle()))
        << "too narrow for its whole title";
    EXPECT_EQ(picker.highlighted(), k1Feb2013);
    QCalendarWidget* calendar = calendarOf(picker);
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Monday);
    EXPECT_EQ(calendar->locale().language(), QLocale::Russian);
    EXPECT_TRUE(picker.window()->isVisible());
    picker.cancel();
  });
  EXPECT_FALSE(picker.isOpen());
  for (core::Date none : {0, -5, core::kLastDate + 1})
    askAndAnswer(picker, none, [&] {
      EXPECT_EQ(picker.highlighted(), core::today()) << none;
      picker.cancel();
    });
}

TEST(Calendar, AnswersWhetherAndWhichDateWasChosen) {
  struct Case {
    const char* how;
    std::function<void(CalendarClass&)> act;
    bool chosen;
    core::Date date;  // SelectedDate afterwards
  };
  const core::Date before = 70000;  // chosen by an earlier use of the same picker
  const Case cases[] = {
      {"choose", [](CalendarClass& p) { p.choose(k14Mar2013); }, true, k14Mar2013},
      {"OK", [](CalendarClass& p) { buttonOf(p, QStringLiteral("OK"))->click(); }, true, k1Feb2013},
      {"Enter",
       [](CalendarClass& p) {
         QTableView* view = calendarOf(p)->findChild<QTableView*>();
         QTest::keyClick(view, Qt::Key_Right);  // one day on
         QTest::keyClick(view, Qt::Key_Return);
       },
       true, k1Feb2013 + 1},
      {"double click",
       [](CalendarClass& p) {
         QTableView* view = calendarOf(p)->findChild<QTableView*>();
         const QPoint at = view->visualRect(view->currentIndex()).center();
         testing_support::doubleClick(view->viewport(), at);
       },
       true, k1Feb2013},
      {"Escape", [](CalendarClass& p) { QTest::keyClick(p.window(), Qt::Key_Escape); }, false, before},
      {"Отмена", [](CalendarClass& p) { buttonOf(p, QStringLiteral("Отмена"))->click(); }, false, before},
      {"close box", [](CalendarClass& p) { p.window()->close(); }, false, before},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    CalendarClass picker;
    askAndAnswer(picker, before, [&] { picker.choose(before); });
    ASSERT_EQ(picker.SelectedDate(), before);
    EXPECT_EQ(askAndAnswer(picker, k1Feb2013, [&] { c.act(picker); }), c.chosen);
    EXPECT_EQ(picker.SelectedDate(), c.date);
    EXPECT_FALSE(picker.isOpen());
  }
}

// The colour a day of the open picker is shown in: its date's own, else its weekday's.
QColor colourOf(QCalendarWidget& calendar, QDate date) {
  const QTextCharFormat own = calendar.dateTextFormat(date);
  return (own.hasProperty(QTextFormat::ForegroundBrush) ? own
                                                        : calendar.weekdayTextFormat(Qt::DayOfWeek(date.dayOfWeek())))
      .foreground()
      .color();
}

TEST(Calendar, WeekendAndHolidayColoursAreThoseSet) {
  const QColor red(255, 0, 0), black(0, 0, 0), green(0, 128, 0);
  CalendarClass picker;
  picker.setDayColors(rgb(255, 0, 0), rgb(255, 0, 0), rgb(0, 0, 0), rgb(0, 128, 0));
  askAndAnswer(picker, k1Feb2013, [&] {
    QCalendarWidget& calendar = *calendarOf(picker);
    struct Day {
      QDate date;
      QColor colour;
    };
    // 2013: 23 February is a Saturday, 24 February a Sunday, 20 February a Wednesday;
    // 31 January and 1 January are shown beside February and December of 2012.
    for (const Day& d : {Day{{2013, 2, 20}, black}, Day{{2013, 2, 24}, red}, Day{{2013, 2, 16}, red},
                         Day{{2013, 2, 23}, green}, Day{{2013, 1, 7}, green}, Day{{2013, 3, 8}, green}}) {
      EXPECT_EQ(colourOf(calendar, d.date), d.colour) << d.date.toString(Qt::ISODate).toStdString();
    }
    calendar.setCurrentPage(2015, 3);  // 8 March 2015 is a Sunday, 9 May 2015 a Saturday
    for (const Day& d : {Day{{2015, 3, 8}, green}, Day{{2015, 5, 9}, green}, Day{{2015, 3, 9}, black},
                         Day{{2014, 12, 31}, black}, Day{{2016, 1, 1}, green}}) {
      EXPECT_EQ(colourOf(calendar, d.date), d.colour) << d.date.toString(Qt::ISODate).toStdString();
    }
    picker.cancel();
  });
  // Without a holiday colour the holidays keep their weekday's.
  CalendarClass plain;
  plain.setDayColors(rgb(255, 0, 0), rgb(255, 0, 0), rgb(0, 0, 0));
  askAndAnswer(plain, k1Feb2013, [&] {
    EXPECT_EQ(colourOf(*calendarOf(plain), QDate(2013, 2, 23)), red);
    EXPECT_EQ(colourOf(*calendarOf(plain), QDate(2013, 3, 8)), black);
    plain.cancel();
  });
}

// Each thread asks its own picker over its own window; the other thread's window
// stays usable, and either picker may be answered first.
TEST(Calendar, TwoThreadsEachWithAPickerOpenAreAnsweredInEitherOrder) {
  for (const bool firstA : {true, false}) {
    SCOPED_TRACE(firstA ? "A first" : "B first");
    CalendarClass a, b;
    bool chosenA = false, chosenB = true, doneA = false, doneB = false;
    onMainThread([&] {
      Window mainWindow(kForm);
      mainWindow.open();
      const auto ask = [](CalendarClass& picker, core::Date date, bool& chosen, bool& done) {
        return [&picker, date, &chosen, &done] {
          Window own(kForm);
          own.open();
          chosen = picker.Ask(QStringLiteral("Дата исследования"), date);
          EXPECT_TRUE(own.host()->isEnabled());  // usable again after the answer
          done = true;
        };
      };
      threads::start(ask(a, k1Feb2013, chosenA, doneA), 0);
      threads::start(ask(b, k14Mar2013, chosenB, doneB), 0);
      ASSERT_TRUE(waitFor([&] { return a.isOpen() && b.isOpen(); }, "both pickers to open"));

      int disabled = 0;
      for (Window* w : Window::all()) disabled += w->host()->isEnabled() ? 0 : 1;
      EXPECT_EQ(disabled, 2);  // the two asking threads' windows, not the main one
      EXPECT_TRUE(mainWindow.host()->isEnabled());

      CalendarClass& first = firstA ? a : b;
      CalendarClass& second = firstA ? b : a;
      bool& firstDone = firstA ? doneA : doneB;
      bool& secondDone = firstA ? doneB : doneA;
      first.choose(first.highlighted() + 1);
      ASSERT_TRUE(waitFor([&] { return firstDone; }, "the first picker to answer"));
      EXPECT_FALSE(secondDone);
      EXPECT_TRUE(second.isOpen());
      second.cancel();
      ASSERT_TRUE(waitFor([&] { return secondDone; }, "the second picker to answer"));
    });
    EXPECT_EQ(chosenA, firstA);
    EXPECT_EQ(chosenB, !firstA);
    EXPECT_EQ(firstA ? a.SelectedDate() : b.SelectedDate(), firstA ? k1Feb2013 + 1 : k14Mar2013 + 1);
    EXPECT_EQ(firstA ? b.SelectedDate() : a.SelectedDate(), 0);
  }
}

}  // namespace
}  // namespace ui::testing
