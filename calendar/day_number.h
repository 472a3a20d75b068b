// Whole days counted from a fixed epoch, so that every feast and season
// boundary of the church year is an addition or a comparison of integers.
// Day number = Julian Day Number - 2400001 (day 0 is 17 November 1858).
// All divisions truncate toward zero, as the formulas were written for.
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
// 0 = Sunday .. 6 = Saturday, for negative day numbers too.
int WeekdayOfDayNumber(int32_t n);

}  // namespace kvelo
