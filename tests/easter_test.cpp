// Easter Sunday: the two Gauss exceptions and the extreme dates, and every
// Gregorian year from 1583 to 9999 against the anonymous Gregorian algorithm
// (Meeus/Jones/Butcher), which shares no constants with Gauss's method.
#include "calendar/easter.h"

#include <gtest/gtest.h>

#include "platform/day_number.h"

namespace kvelo {
namespace {

struct EasterCase {
  Int year;
  Int day, month;
};

const EasterCase kEasterCases[] = {
    {2001, 15, 4},                 // s = 15
    {2024, 31, 3},                 // s = 0, in March
    {1981, 19, 4},                 // s = 26 becomes 19
    {1954, 18, 4},                 // s = 25, d = 28, a > 10 becomes 18
    {2049, 18, 4}, {2038, 25, 4},  // s = 25 with d = 29 stays
    {1761, 22, 3},                 // the earliest Easter
    {1818, 22, 3}, {1943, 25, 4},  // the latest Easter
    {1583, 10, 4},                 // outside the century table: Gauss's general rule
    {2250, 21, 4}, {9999, 28, 3},
};

TEST(Easter, KnownYears) {
  for (const EasterCase& c : kEasterCases)
    EXPECT_EQ(EasterDayNumber(c.year), DayNumber(c.day, c.month, c.year)) << c.year;
}

int32_t AnonymousGregorianEaster(int year) {
  const int a = year % 19, b = year / 100, c = year % 100;
  const int d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4, k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int month = (h + l - 7 * m + 114) / 31;
  const int day = (h + l - 7 * m + 114) % 31 + 1;
  return DayNumber(static_cast<Int>(day), static_cast<Int>(month), static_cast<Int>(year));
}

TEST(Easter, EveryGregorianYearMatchesTheAnonymousAlgorithm) {
  for (int year = kFirstGregorianYear; year <= kLastCalendarYear; ++year) {
    ASSERT_EQ(EasterDayNumber(static_cast<Int>(year)), AnonymousGregorianEaster(year)) << year;
  }
}

}  // namespace
}  // namespace kvelo
