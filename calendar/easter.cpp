// Easter Sunday by Gauss's method. The years 1700-2199, which the saver's
// clock can reach, take M and N from the century table; any other Gregorian
// year takes them from Gauss's general rule, which gives the same rows.
#include "calendar/easter.h"

#include <cassert>

#include "platform/day_number.h"

namespace kvelo {
namespace {

struct CenturyConstants {
  int32_t M;  // fixes the date of the Paschal full moon
  int32_t N;  // fixes the weekday
};

struct CenturyRow {
  int32_t first_year, last_year;
  CenturyConstants constants;
};

constexpr CenturyRow kCenturyTable[] = {
    {1700, 1799, {23, 3}},
    {1800, 1899, {23, 4}},
    {1900, 2099, {24, 5}},
    {2100, 2199, {24, 6}},
};

// k counts the centuries, p the lunar correction, q the skipped leap days.
CenturyConstants GaussGeneralRule(int32_t year) {
  const int32_t k = year / 100;
  const int32_t p = (13 + 8 * k) / 25;
  const int32_t q = k / 4;
  return {(15 - p + k - q) % 30, (4 + k - q) % 7};
}

CenturyConstants ConstantsOf(int32_t year) {
  for (const CenturyRow& row : kCenturyTable)
    if (year >= row.first_year && year <= row.last_year) return row.constants;
  return GaussGeneralRule(year);
}

}  // namespace

int32_t EasterDayNumber(Int year) {
  assert(year >= kFirstGregorianYear && year <= kLastCalendarYear && "Easter asked for outside the Gregorian years");
  const int32_t y = year;
  const auto [M, N] = ConstantsOf(y);
  const int32_t a = y % 19, b = y % 4, c = y % 7;
  const int32_t d = (19 * a + M) % 30;
  const int32_t e = (2 * b + 4 * c + 6 * d + N) % 7;
  const int32_t s = d + e - 9;
  if (s <= 0) return DayNumber(static_cast<Int>(22 + d + e), 3, year);
  // 26 April would pass the last possible Easter; and when d = 28 in the
  // second half of the 19-year cycle, the Paschal full moon of another year
  // of the same cycle already fell on that day, so this one moves a week back.
  int32_t april_day = s;
  if (s == 26) april_day = 19;
  if (s == 25 && d == 28 && a > 10) april_day = 18;
  return DayNumber(static_cast<Int>(april_day), 4, year);
}

}  // namespace kvelo
