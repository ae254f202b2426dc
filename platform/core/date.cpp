#include "platform/core/date.h"

#include <QDate>

namespace core {

namespace {

// Days since 1 March of year 0 of a Gregorian date, counted in 400-year eras so that
// leap days fall at the end of each counted year.
constexpr long long daysFromCivil(int year, int month, int day) {
  const long long y = year - (month <= 2 ? 1 : 0);
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yearOfEra = y - era * 400;
  const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra;
}

constexpr long long kDayZero = daysFromCivil(1800, 12, 28);

static_assert(daysFromCivil(1801, 1, 1) - kDayZero == 4);
static_assert(daysFromCivil(9999, 12, 31) - kDayZero == kLastDate);

}  // namespace

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return kDays[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
}

bool isValidDate(Date d) { return d >= kFirstDate && d <= kLastDate; }

Date dateFromYmd(int year, int month, int day) {
  if (year < 1800 || year > 9999 || day < 1 || day > daysInMonth(year, month)) return 0;
  const long long n = daysFromCivil(year, month, day) - kDayZero;
  return isValidDate(Date(n)) ? Date(n) : 0;
}

Ymd ymdOf(Date d) {
  if (!isValidDate(d)) return {};
  const long long z = d + kDayZero;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long dayOfEra = z - era * 146097;
  const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long long mp = (5 * dayOfYear + 2) / 153;
  const int day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
  const int month = int(mp < 10 ? mp + 3 : mp - 9);
  const int year = int(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

int dayOfWeek(Date d) { return isValidDate(d) ? d % 7 : -1; }

Date today() {
  const QDate now = QDate::currentDate();
  return dateFromYmd(now.year(), now.month(), now.day());
}

}  // namespace core
