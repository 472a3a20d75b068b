// Day numbers: the Julian Day Number by Fliegel and Van Flandern and its
// inverse, shifted so that day 0 is 17 November 1858. Products come before
// the division and every division truncates toward zero (C++'s own `/`),
// which the month correction of JulianDay relies on.
#include "platform/day_number.h"

namespace kvelo {
namespace {

constexpr int32_t kDayNumberEpoch = 2400001;  // the Julian Day of day number 1

}  // namespace

int32_t JulianDay(Int day, Int month, Int year) {
  const int32_t d = day, m = month, y = year;
  // -1 for January and February, 0 for the other months: only truncation
  // gives 0 for March to December, the dividend being negative.
  const int32_t a = (m - 14) / 12;
  const int32_t t1 = 1461 * (y + 4800 + a) / 4;
  const int32_t t2 = 367 * (m - 2 - 12 * a) / 12;
  const int32_t t3 = 3 * ((y + 4900 + a) / 100) / 4;
  return d - 32075 + t1 + t2 - t3;
}

void JulianDayToDate(int32_t julian_day, Int& day, Int& month, Int& year) {
  int32_t l = julian_day + 68569;
  const int32_t n = 4 * l / 146097;
  l = l - (146097 * n + 3) / 4;
  const int32_t i = 4000 * (l + 1) / 1461001;
  l = l - 1461 * i / 4 + 31;
  const int32_t j = 80 * l / 2447;
  day = static_cast<Int>(l - 2447 * j / 80);
  l = j / 11;
  month = static_cast<Int>(j + 2 - 12 * l);
  year = static_cast<Int>(100 * (n - 49) + i + l);
}

int32_t DayNumber(Int day, Int month, Int year) { return JulianDay(day, month, year) - kDayNumberEpoch; }

void DayNumberToDate(int32_t day_number, Int& day, Int& month, Int& year) {
  JulianDayToDate(day_number + kDayNumberEpoch, day, month, year);
}

int WeekdayOfDayNumber(int64_t n) {
  // (n - 4) mod 7 kept in 0..6 for negative n as well; n % 7 first, so that
  // no day number can overflow on the way.
  return static_cast<int>((n % 7 + 3 + 7) % 7);
}

int32_t SundayOnOrBefore(int32_t n) { return n - WeekdayOfDayNumber(n); }

}  // namespace kvelo
