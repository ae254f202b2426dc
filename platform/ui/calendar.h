#pragma once
// The date picker: a small window with a month calendar (Russian, weeks from Monday,
// Russia's public holidays in a colour of their own), asked with a title and a date.
// Double click, Enter or "OK" choose the highlighted date; Escape, "Отмена" or closing
// the window choose nothing. The asking program thread waits without blocking any
// other (modal_wait.h).

#include <QString>
#include <cstdint>
#include <memory>

#include "platform/core/int_field.h"
#include "platform/ui/window_layout.h"

class QWidget;

namespace ui {

class CalendarClass {
 public:
  CalendarClass();
  ~CalendarClass();
  CalendarClass(const CalendarClass&) = delete;
  CalendarClass& operator=(const CalendarClass&) = delete;

  // Text colours of the days (COLORREF; kNoColor keeps the calendar's own). A public
  // holiday takes the holiday colour whatever day of the week it falls on.
  void setDayColors(std::int32_t sunday, std::int32_t saturday, std::int32_t other, std::int32_t holiday = kNoColor);

  // Shows the picker titled `title` at `date` (0, or no valid date: today) and waits
  // for the user. True when a date was chosen; SelectedDate() then gives it.
  bool Ask(const QString& title, core::Date date = 0);
  core::Date SelectedDate() const { return selected_; }

  // Driving the open picker as its controls do (tests).
  bool isOpen() const;
  QWidget* window() const;
  core::Date highlighted() const;
  void choose(core::Date date);  // highlights the date and presses "OK"
  void cancel();                 // as Escape

 private:
  class Picker;
  std::unique_ptr<Picker> picker_;  // while Ask waits
  std::int32_t colors_[4] = {kNoColor, kNoColor, kNoColor, kNoColor};
  core::Date selected_ = 0;
};

}  // namespace ui
