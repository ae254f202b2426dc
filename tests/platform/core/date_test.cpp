#include "platform/core/date.h"

#include <gtest/gtest.h>

#include <QDate>
#include <limits>

namespace {

struct KnownDay {
  core::Date day;
  core::Ymd ymd;
  int weekday;  // 0 Sunday
};

// Day numbers and weekdays worked out independently of this code.
constexpr KnownDay kKnownDays[] = {
    {1, {1800, 12, 29}, 1},     {4, {1801, 1, 1}, 4},         {36221, {1900, 2, 28}, 3}, {36222, {1900, 3, 1}, 4},
    {61730, {1970, 1, 1}, 4},   {72746, {2000, 2, 29}, 2},    {72747, {2000, 3, 1}, 3},  {77467, {2013, 2, 1}, 5},
    {81818, {2024, 12, 31}, 2}, {2994626, {9999, 12, 31}, 5},
};

TEST(Date, KnownDays) {
  for (const KnownDay& k : kKnownDays) {
    SCOPED_TRACE(k.day);
    EXPECT_EQ(core::dateFromYmd(k.ymd.year, k.ymd.month, k.ymd.day), k.day);
    EXPECT_EQ(core::ymdOf(k.day), k.ymd);
    EXPECT_EQ(core::dayOfWeek(k.day), k.weekday);
  }
  EXPECT_EQ(core::kLastDate, core::dateFromYmd(9999, 12, 31));
}

TEST(Date, EveryDayOfTheRangeRoundTripsAndFollowsTheDayBefore) {
  core::Ymd previous = core::ymdOf(core::kFirstDate);
  for (core::Date d = core::kFirstDate + 1; d <= core::kLastDate; ++d) {
    const core::Ymd ymd = core::ymdOf(d);
    ASSERT_EQ(core::dateFromYmd(ymd.year, ymd.month, ymd.day), d);
    const bool nextDay = ymd.year == previous.year && ymd.month == previous.month && ymd.day == previous.day + 1;
    const bool nextMonth = ymd.day == 1 && previous.day == core::daysInMonth(previous.year, previous.month) &&
                           ((ymd.year == previous.year && ymd.month == previous.month + 1) ||
                            (ymd.year == previous.year + 1 && ymd.month == 1 && previous.month == 12));
    ASSERT_TRUE(nextDay || nextMonth) << d;
    previous = ymd;
  }
}

TEST(Date, LeapYears) {
  struct Case {
    int year;
    bool leap;
  };
  for (const Case c : {Case{1900, false}, Case{2000, true}, Case{2012, true}, Case{2013, false}, Case{2100, false},
                       Case{2400, true}, Case{1804, true}, Case{1801, false}}) {
    EXPECT_EQ(core::isLeapYear(c.year), c.leap) << c.year;
    EXPECT_EQ(core::daysInMonth(c.year, 2), c.leap ? 29 : 28) << c.year;
    EXPECT_EQ(core::dateFromYmd(c.year, 2, 29) != 0, c.leap) << c.year;
  }
}

TEST(Date, InvalidDatesGiveZero) {
  struct Case {
    int year, month, day;
  };
  const Case cases[] = {
      {2013, 2, 29}, {2013, 4, 31},  {2013, 13, 1}, {2013, 0, 1},   {2013, 1, 0},  {2013, 1, 32},
      {2013, -1, 5}, {1800, 12, 28}, {1800, 1, 1},  {1799, 12, 31}, {10000, 1, 1}, {0, 1, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(core::dateFromYmd(c.year, c.month, c.day), 0) << c.year << "-" << c.month << "-" << c.day;
  for (const core::Date d :
       {0, -1, core::kLastDate + 1, std::numeric_limits<core::Date>::min(), std::numeric_limits<core::Date>::max()}) {
    EXPECT_FALSE(core::isValidDate(d)) << d;
    EXPECT_EQ(core::ymdOf(d), core::Ymd{}) << d;
    EXPECT_EQ(core::dayOfWeek(d), -1) << d;
  }
}

TEST(Date, TodayIsTheLocalDate) {
  const QDate now = QDate::currentDate();
  const core::Ymd ymd = core::ymdOf(core::today());
  // Midnight may pass between the two readings.
  const QDate read(ymd.year, ymd.month, ymd.day);
  EXPECT_TRUE(read == now || read == now.addDays(1)) << read.toString().toStdString();
}

}  // namespace
