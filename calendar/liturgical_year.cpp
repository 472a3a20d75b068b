// The church year of one day: its season and its feast, found from three
// anchors of the day's year (Easter, 24 December, the Sunday on or before
// 13 January) by fixed offsets, all compared as day numbers.
#include "calendar/liturgical_year.h"

#include "platform/day_number.h"
#include "calendar/easter.h"

namespace kvelo {

const ShortString kLent = ShortString::FromUtf8("doba postní");
const ShortString kEasterSeason = ShortString::FromUtf8("doba velikonoční");
const ShortString kAdvent = ShortString::FromUtf8("doba adventní");
const ShortString kChristmasSeason = ShortString::FromUtf8("doba vánoční");
const ShortString kHolySaturday = ShortString::FromUtf8("Bílá  sobota");  // two spaces between the words

namespace {

const ShortString kChristmasDay = ShortString::FromUtf8("Vánoce");
const ShortString kAshWednesday = ShortString::FromUtf8("Popeleční středa");
const ShortString kPalmSunday = ShortString::FromUtf8("Květná neděle");
const ShortString kMaundyThursday = ShortString::FromUtf8("Zelený čtvrtek");
const ShortString kGoodFriday = ShortString::FromUtf8("Velký pátek");
const ShortString kEasterSunday = ShortString::FromUtf8("VELIKONOCE");
const ShortString kAscension = ShortString::FromUtf8("Nanebevstoupení");
const ShortString kPentecost = ShortString::FromUtf8("Letnice");

struct EasterFeast {
  int32_t days_from_easter;
  const ShortString* name;
};

// The movable feasts, tested after Christmas Day in this order.
const EasterFeast kEasterFeasts[] = {
    {-46, &kAshWednesday}, {-7, &kPalmSunday},  {-3, &kMaundyThursday}, {-2, &kGoodFriday},
    {-1, &kHolySaturday},  {0, &kEasterSunday}, {39, &kAscension},      {49, &kPentecost},
};

}  // namespace

LiturgicalDate ComputeLiturgicalDate(Int day, Int month, Int year) {
  return ComputeLiturgicalDay(DayNumber(day, month, year));
}

LiturgicalDate ComputeLiturgicalDay(int32_t n) {
  LiturgicalDate result;
  ShortString& SeasonName = result.SeasonName;
  ShortString& FeastName = result.FeastName;
  // Gauss's method needs the Gregorian calendar; before its first year (and
  // past the last year a date can have) the day has no church year.
  if (n < DayNumber(1, 1, kFirstGregorianYear) || n > DayNumber(31, 12, kLastCalendarYear)) return result;

  Int day = 0, month = 0, year = 0;
  DayNumberToDate(n, day, month, year);
  const int32_t E = EasterDayNumber(year);
  const int32_t X = DayNumber(24, 12, year);
  // The Sunday on or before Christmas Eve is the fourth Sunday of Advent.
  const int32_t A = SundayOnOrBefore(X) - 28;
  const int32_t B = SundayOnOrBefore(DayNumber(13, 1, year));

  // Checked in this order, a later match overwriting an earlier one; the
  // ranges never overlap, since Easter keeps to 22 March .. 25 April.
  if (E - 46 <= n && n < E) SeasonName = kLent;
  if (E <= n && n <= E + 49) SeasonName = kEasterSeason;
  if (A + 7 <= n && n <= X) SeasonName = kAdvent;
  if (n > X) SeasonName = kChristmasSeason;
  if (n <= B) SeasonName = kChristmasSeason;

  if (n == X + 1) FeastName = kChristmasDay;
  for (const EasterFeast& feast : kEasterFeasts)
    if (n == E + feast.days_from_easter) FeastName = *feast.name;
  return result;
}

}  // namespace kvelo
