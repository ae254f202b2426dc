#include "platform/ui/calendar.h"

#include <QCalendarWidget>
#include <QDate>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>
#include <QTextCharFormat>
#include <QVBoxLayout>

#include "platform/core/date.h"
#include "platform/ui/fitted_text.h"
#include "platform/ui/fonts.h"
#include "platform/ui/modal_wait.h"

namespace ui {

namespace {

QDate qdateOf(core::Date day) {
  const core::Ymd d = core::ymdOf(day);
  return QDate(d.year, d.month, d.day);
}

core::Date dayOf(QDate date) { return core::dateFromYmd(date.year(), date.month(), date.day()); }

// The non-working public holidays of Russia, month and day: the New Year holidays and
// Christmas, Defender of the Fatherland Day, Women's Day, Spring and Labour Day, Victory
// Day, Russia Day and Unity Day.
constexpr std::pair<int, int> kHolidays[] = {{1, 1}, {1, 2},  {1, 3}, {1, 4}, {1, 5}, {1, 6},  {1, 7},
                                             {1, 8}, {2, 23}, {3, 8}, {5, 1}, {5, 9}, {6, 12}, {11, 4}};

}  // namespace

// The picker's window: the month calendar over the OK and Отмена buttons.
class CalendarClass::Picker : public AnsweredDialog {
 public:
  Picker(const QString& title, core::Date date, const std::int32_t (&colors)[4]) : AnsweredDialog(title) {
    calendar = new QCalendarWidget(this);
    calendar->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    calendar->setFirstDayOfWeek(Qt::Monday);
    calendar->setGridVisible(true);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setDateRange(qdateOf(core::kFirstDate), qdateOf(core::kLastDate));
    calendar->setSelectedDate(qdateOf(core::isValidDate(date) ? date : core::today()));
    colorDays(colors);
    if (colors[3] != kNoColor) {
      const QColor holiday = toQColor(colors[3]);
      colorHolidays(holiday, calendar->yearShown());
      connect(calendar, &QCalendarWidget::currentPageChanged, this,
              [this, holiday](int year, int) { colorHolidays(holiday, year); });
    }
    connect(calendar, &QCalendarWidget::activated, this, &QDialog::accept);  // double click, Enter

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(calendar);
    layout->addWidget(buttons());
    calendar->setFocus();
    setMinimumWidth(detail::titleBarWidth(title));  // the title bar shows the whole title
  }

  QCalendarWidget* calendar = nullptr;

 private:
  // The holidays of the year shown and of the years whose days its first and last
  // months show beside their own.
  void colorHolidays(const QColor& color, int year) {
    calendar->setDateTextFormat(QDate(), QTextCharFormat());
    QTextCharFormat format;
    format.setForeground(color);
    for (int y = year - 1; y <= year + 1; ++y)
      for (const auto& [month, day] : kHolidays) calendar->setDateTextFormat(QDate(y, month, day), format);
  }

  void colorDays(const std::int32_t (&colors)[4]) {
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
      const std::int32_t color = day == Qt::Sunday ? colors[0] : day == Qt::Saturday ? colors[1] : colors[2];
      if (color == kNoColor) continue;
      QTextCharFormat format = calendar->weekdayTextFormat(Qt::DayOfWeek(day));
      format.setForeground(toQColor(color));
      calendar->setWeekdayTextFormat(Qt::DayOfWeek(day), format);
    }
  }
};

CalendarClass::CalendarClass() = default;
CalendarClass::~CalendarClass() = default;

void CalendarClass::setDayColors(std::int32_t sunday, std::int32_t saturday, std::int32_t other, std::int32_t holiday) {
  colors_[0] = sunday;
  colors_[1] = saturday;
  colors_[2] = other;
  colors_[3] = holiday;
}

bool CalendarClass::Ask(const QString& title, core::Date date) {
  if (picker_) return false;  // already open
  picker_ = std::make_unique<Picker>(title, date, colors_);
  const bool chosen = picker_->ask();
  if (chosen) selected_ = dayOf(picker_->calendar->selectedDate());
  picker_.reset();
  return chosen;
}

bool CalendarClass::isOpen() const { return picker_ && !picker_->answered(); }

QWidget* CalendarClass::window() const { return picker_.get(); }

core::Date CalendarClass::highlighted() const { return picker_ ? dayOf(picker_->calendar->selectedDate()) : 0; }

void CalendarClass::choose(core::Date date) {
  if (!isOpen()) return;
  picker_->calendar->setSelectedDate(qdateOf(date));
  picker_->okButton()->click();
}

void CalendarClass::cancel() {
  if (isOpen()) picker_->reject();
}

}  // namespace ui
