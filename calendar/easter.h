// Easter Sunday by Gauss's method: the century constants M and N of the
// years 1700-2199 as a table, and Gauss's general rule (which reproduces
// that table) for the other Gregorian years from 1583 on.
#pragma once
#include <cstdint>

#include "platform/arithmetic.h"

namespace kvelo {

constexpr Int kFirstGregorianYear = 1583;
// The last year that a date of the saver can have.
constexpr Int kLastCalendarYear = 9999;

// The day number of Easter Sunday of `year` (1583 .. 9999).
int32_t EasterDayNumber(Int year);

}  // namespace kvelo
