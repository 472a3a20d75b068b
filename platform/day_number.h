// Whole days counted from a fixed epoch, so that every feast and season
// boundary of the church year is an addition or a comparison of integers.
// Day number = Julian Day Number - 2400001 (day 0 is 17 November 1858).
// All divisions truncate toward zero, as the formulas were written for.
// The one count of days: the date serial and the weekday of a date
// (calendar_date.h) are this count and its weekday rule.
#pragma once
#include <cstdint>

#include "platform/arithmetic.h"

namespace kvelo {

int32_t JulianDay(Int day, Int month, Int year);
void JulianDayToDate(int32_t julian_day, Int& day, Int& month, Int& year);
int32_t DayNumber(Int day, Int month, Int year);
void DayNumberToDate(int32_t day_number, Int& day, Int& month, Int& year);
// The Sunday on or before day n (a Sunday maps to itself).
int32_t SundayOnOrBefore(int32_t n);
// 0 = Sunday .. 6 = Saturday, for negative day numbers too; 64 bits wide for
// the day numbers of a clock's far years (see DateSerial).
int WeekdayOfDayNumber(int64_t n);

// The date serial of day number 0: 17 November 1858 is day 678576 counted
// from 1 January of year 1.
inline constexpr int64_t kDateSerialOfDayNumberZero = 678576;

}  // namespace kvelo
