// Day numbers: fixed dates around the 1858 epoch and far from it, the round
// trip through every date of years 1 to 9999 checked against the platform's
// own date count and weekday, and the Sunday rule for negative day numbers.
#include "platform/day_number.h"

#include <gtest/gtest.h>

#include "platform/calendar_date.h"
#include "support/next_day.h"

namespace kvelo {
namespace {

struct FixedDay {
  Int day, month, year;
  int32_t julian_day;
  int32_t day_number;
};

// January and February rows catch a month correction that rounds downward;
// the leap-day rows catch a wrong century rule.
const FixedDay kFixedDays[] = {
    {17, 11, 1858, 2400001, 0},  // the epoch
    {16, 11, 1858, 2400000, -1},    {21, 11, 1858, 2400005, 4},       {1, 1, 2000, 2451545, 51544},
    {28, 2, 1900, 2415079, 15078},  {1, 3, 1900, 2415080, 15079},  // 1900 has no 29 February
    {28, 2, 2000, 2451603, 51602},  {29, 2, 2000, 2451604, 51603},    {1, 3, 2000, 2451605, 51604},
    {13, 1, 1818, 2385083, -14918}, {1, 1, 1700, 2341973, -58028},    {31, 12, 2199, 2524593, 124592},
    {1, 1, 1, 1721426, -678575},    {31, 12, 9999, 5373484, 2973483},
};

TEST(DayNumber, FixedDatesConvertBothWays) {
  for (const FixedDay& f : kFixedDays) {
    SCOPED_TRACE(::testing::Message() << f.day << "." << f.month << "." << f.year);
    EXPECT_EQ(JulianDay(f.day, f.month, f.year), f.julian_day);
    EXPECT_EQ(DayNumber(f.day, f.month, f.year), f.day_number);

    Int day = 0, month = 0, year = 0;
    DayNumberToDate(f.day_number, day, month, year);
    EXPECT_EQ(day, f.day);
    EXPECT_EQ(month, f.month);
    EXPECT_EQ(year, f.year);

    day = month = year = 0;
    JulianDayToDate(f.julian_day, day, month, year);
    EXPECT_EQ(day, f.day);
    EXPECT_EQ(month, f.month);
    EXPECT_EQ(year, f.year);
  }
}

// Every date from 1 January 1 to 31 December 9999, walked with the platform's
// validity rule: numbers follow one another, convert back to the same date,
// keep a fixed distance from the platform's date serial, and give its weekday.
TEST(DayNumber, EveryDateOfYearsOneToNineThousandNineHundredNinetyNine) {
  const int32_t first = DayNumber(1, 1, 1);
  int32_t expected = first;
  CivilDate date{1, 1, 1};
  while (date.Year <= 9999) {
    const Int day = static_cast<Int>(date.Day), month = static_cast<Int>(date.Month),
              year = static_cast<Int>(date.Year);
    const int32_t n = DayNumber(day, month, year);
    Int back_day = 0, back_month = 0, back_year = 0;
    DayNumberToDate(n, back_day, back_month, back_year);
    if (n != expected || CivilDate{back_day, back_month, back_year} != date || n - first + 1 != DateSerial(date) ||
        WeekdayOfDayNumber(n) + 1 != DayOfWeek(date)) {
      FAIL() << IsoDateText(date) << ": day number " << n << " (expected " << expected << "), back to " << back_day
             << "." << back_month << "." << back_year << ", weekday " << WeekdayOfDayNumber(n) << " vs platform "
             << DayOfWeek(date);
    }
    ++expected;
    date = testing::NextDay(date);
  }
  EXPECT_EQ(expected - 1, DayNumber(31, 12, 9999));
}

struct SundayCase {
  int32_t n;
  int32_t sunday;
};

const SundayCase kSundayCases[] = {
    {-14918, -14920},                                    // Tuesday 13 January 1818 -> Sunday 11 January 1818
    {-14920, -14920},                                    // a Sunday maps to itself
    {-14921, -14927},                                    // a Saturday goes back six days
    {-14919, -14920},                                    // a Monday goes back one day
    {-3, -3},                                            // the Sunday before the epoch
    {-1, -3},         {0, -3},                           // day 0 is a Wednesday
    {3, -3},          {4, 4},  {10, 4}, {51544, 51538},  // Saturday 1 January 2000 -> 26 December 1999
};

TEST(DayNumber, SundayOnOrBefore) {
  for (const SundayCase& c : kSundayCases) {
    EXPECT_EQ(SundayOnOrBefore(c.n), c.sunday) << "day number " << c.n;
    EXPECT_EQ(WeekdayOfDayNumber(c.sunday), 0) << "day number " << c.sunday;
  }
}

// The weekday of known dates, by the day number's rule (0 = Sunday) and as
// the weekday names number it (1 = Sunday): one count, one rule, both ways.
// Dates before 1583 are proleptic Gregorian, as the calendar counts them.
struct KnownWeekday {
  CivilDate date;
  int weekday;  // 0 = Sunday
};

const KnownWeekday kKnownWeekdays[] = {
    {{1, 1, 1}, 1},       // Monday, the first day of the date serial
    {{31, 12, 400}, 0},   // Sunday, the end of the first 400-year cycle
    {{1, 1, 401}, 1},     // Monday again: the cycle is a whole number of weeks
    {{1, 3, 1000}, 6},    // Saturday after a 28-day February (1000 is no leap year)
    {{29, 2, 1200}, 2},   // Tuesday, a leap day of a century leap year
    {{4, 10, 1582}, 1},   // Monday, counted back (the Julian calendar's 4 October was a Thursday)
    {{15, 10, 1582}, 5},  // Friday, the first day of the Gregorian calendar
    {{14, 9, 1752}, 4},   // Thursday
    {{17, 11, 1858}, 3},  // Wednesday, day number 0
    {{21, 11, 1858}, 0},  // Sunday, day number 4
    {{1, 1, 1900}, 1},    // Monday
    {{1, 1, 2000}, 6},    // Saturday
    {{29, 2, 2000}, 2},   // Tuesday
    {{25, 12, 2026}, 5},  // Friday
    {{31, 12, 9999}, 5},  // Friday, the last day the tool accepts
};

TEST(DayNumber, WeekdaysOfKnownDates) {
  for (const KnownWeekday& k : kKnownWeekdays) {
    SCOPED_TRACE(IsoDateText(k.date));
    const int32_t n =
        DayNumber(static_cast<Int>(k.date.Day), static_cast<Int>(k.date.Month), static_cast<Int>(k.date.Year));
    EXPECT_EQ(WeekdayOfDayNumber(n), k.weekday);
    EXPECT_EQ(DayOfWeek(k.date), k.weekday + 1);
  }
}

// A clock's years beyond the day number's 16 bits: the calendar repeats every
// 400 years, so these fall on the weekdays of the same days of 2000.
TEST(DayNumber, WeekdaysOfAClocksFarYears) {
  const KnownWeekday far[] = {
      {{31, 12, 0}, 0}, {{15, 7, -2000000}, 6}, {{15, 7, 2000000000}, 6}, {{1, 1, -399}, 1}, {{1, 1, 32800}, 6},
  };
  for (const KnownWeekday& k : far) EXPECT_EQ(DayOfWeek(k.date), k.weekday + 1) << IsoDateText(k.date);
}

}  // namespace
}  // namespace kvelo
