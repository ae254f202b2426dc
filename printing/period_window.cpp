#include "printing/period_window.h"

#include "data/globals.h"
#include "layouts/period_window.h"
#include "platform/threads/thread_context.h"
#include "platform/ui/calendar.h"
#include "platform/ui/use_name.h"
#include "procedures/procedure_start.h"
#include "procedures/procedure_window.h"

namespace printing {

namespace {

using Use = ui::UseIn<layouts::period_window::kControls>;

// A date entry and the button whose picker sets it.
struct DatePicker {
  Use button;
  Use entry;
  const char* title;
};
constexpr DatePicker kDatePickers[] = {
    {"?CALENDAR", "?D1", "Дата [с]"},
    {"?CALENDAR:2", "?D2", "Дата [по]"},
};

constexpr std::int32_t kWeekendColor = ui::rgb(255, 0, 0);
constexpr std::int32_t kWorkdayColor = ui::rgb(0, 0, 0);
constexpr std::int32_t kHolidayColor = ui::rgb(0, 128, 0);

class PeriodWindow final : public procedures::ProcedureWindow {
 public:
  explicit PeriodWindow(ui::Window& window) : ProcedureWindow(window, "Rep_data") {
    for (ui::CalendarClass& calendar : calendars_)
      calendar.setDayColors(kWeekendColor, kWeekendColor, kWorkdayColor, kHolidayColor);
  }

  services::Level TakeAccepted() override {
    const services::Level result = ProcedureWindow::TakeAccepted();
    const int control = field();
    for (std::size_t i = 0; i < std::size(kDatePickers); ++i)
      if (control == window().control(kDatePickers[i].button)) pickDate(i);
    // A date that cannot be read keeps the keyboard, saying what it takes: no report for it.
    if (control == window().control(Use("?OKBUTTON")) && window().takeEdited()) {
      Update();
      procedures::startProcedure("Rep_input1");
      Reset();
    }
    return result;
  }

  // The help button shows the contents and the period report's topic when pressed;
  // merely tabbing onto it does nothing.
  services::Level TakeFieldEvent() override {
    if (field() == window().control(Use("?BUTTON5")) && eventKind() == ui::EventKind::Accepted)
      Frame.OHH->HelpCommand(QStringLiteral("Отчёт за период.htm"));
    return ProcedureWindow::TakeFieldEvent();
  }

 private:
  // Escape leaves as "Выйти" does.
  void windowOpened() override { window().setEscapeButton(window().control(Use("?CANCELBUTTON"))); }

  // Typed dates count; a date chosen in the picker replaces the entry's, and a
  // cancelled picker leaves it as it was. Either way the keyboard is on the entry next.
  void pickDate(std::size_t picker) {
    const DatePicker& p = kDatePickers[picker];
    const int entry = window().control(p.entry);
    Update();
    const ui::Var& date = window().variable(entry);
    ui::CalendarClass& calendar = calendars_[picker];
    if (calendar.Ask(QString::fromUtf8(p.title), core::Date(date.scaled()))) {
      date.setScaled(calendar.SelectedDate());
      window().display(entry);
    }
    window().select(entry);
    Reset(true);
  }

  ui::CalendarClass calendars_[std::size(kDatePickers)];  // Calendar1, Calendar2
};

}  // namespace

void Rep_data() {
  ui::Window window(layouts::kRepData);
  window.bind(window.control(Use("?D1")), ui::Var::of(data::D1));
  window.bind(window.control(Use("?D2")), ui::Var::of(data::D2));
  window.bind(window.control(Use("?COMMENT")), ui::Var::of(data::COMMENT));
  PeriodWindow periodWindow(window);
  threads::ThreadContext::current().GlobalResponse = periodWindow.Run();
}

}  // namespace printing
