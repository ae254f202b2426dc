#pragma once
// Calendar dates as day numbers (Gregorian calendar throughout): day 0 is
// 28 December 1800 and means "no date"; 1 January 1801 is day 4 and 31 December 9999,
// day 2994626, is the last date there is.

#include "platform/core/int_field.h"

namespace core {

inline constexpr Date kFirstDate = 1;       // 29 December 1800
inline constexpr Date kLastDate = 2994626;  // 31 December 9999

struct Ymd {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  friend bool operator==(const Ymd&, const Ymd&) = default;
};

bool isLeapYear(int year);
int daysInMonth(int year, int month);  // 0 for a month outside 1..12
bool isValidDate(Date d);
// The day number of a date, or 0 when there is no such date or it lies outside the
// range of day numbers.
Date dateFromYmd(int year, int month, int day);
// Year, month and day of a day number; all 0 when the day number is not a valid date.
Ymd ymdOf(Date d);
// 0 Sunday, 1 Monday … 6 Saturday (day 0 was a Sunday); -1 for an invalid date.
int dayOfWeek(Date d);
// The current local date.
Date today();

}  // namespace core
