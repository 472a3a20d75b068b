// The season and feast of a day: two worked years checked day by day, the
// Advent and Christmas-season boundaries that move with the weekday, years
// before the 1858 epoch and far outside 1700-2199, and the texts' encoding.
#include "calendar/liturgical_year.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/day_number.h"

namespace kvelo {
namespace {

const char kLentText[] = "doba postní";
const char kEasterText[] = "doba velikonoční";
const char kAdventText[] = "doba adventní";
const char kChristmasText[] = "doba vánoční";

TEST(LiturgicalYear, SeasonTextsAreWindows1250) {
  struct TextCase {
    const ShortString& text;
    const char* cp1250;
    const char* utf8;
  };
  const TextCase cases[] = {
      {kLent, "doba postn\xED", kLentText},
      {kEasterSeason, "doba velikono\xE8n\xED", kEasterText},
      {kAdvent, "doba adventn\xED", kAdventText},
      {kChristmasSeason, "doba v\xE1no\xE8n\xED", kChristmasText},
      {kHolySaturday, "B\xEDl\xE1  sobota", "Bílá  sobota"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(c.text.View(), std::string_view(c.cp1250)) << c.utf8;
    EXPECT_EQ(c.text.ToUtf8(), c.utf8);
  }
}

struct SeasonSpan {
  Int first_day, first_month, last_day, last_month;
  const char* season;
};

struct FeastDay {
  Int day, month;
  const char* feast;
};

struct WorkedYear {
  Int year;
  std::vector<SeasonSpan> seasons;  // every day outside them has no season
  std::vector<FeastDay> feasts;     // every other day has no feast
};

const WorkedYear kWorkedYears[] = {
    {2001,
     {{1, 1, 7, 1, kChristmasText},
      {28, 2, 14, 4, kLentText},
      {15, 4, 3, 6, kEasterText},
      {2, 12, 24, 12, kAdventText},
      {25, 12, 31, 12, kChristmasText}},
     {{28, 2, "Popeleční středa"},
      {8, 4, "Květná neděle"},
      {12, 4, "Zelený čtvrtek"},
      {13, 4, "Velký pátek"},
      {14, 4, "Bílá  sobota"},
      {15, 4, "VELIKONOCE"},
      {24, 5, "Nanebevstoupení"},
      {3, 6, "Letnice"},
      {25, 12, "Vánoce"}}},
    // A leap year whose Easter falls in March.
    {2024,
     {{1, 1, 7, 1, kChristmasText},
      {14, 2, 30, 3, kLentText},
      {31, 3, 19, 5, kEasterText},
      {1, 12, 24, 12, kAdventText},
      {25, 12, 31, 12, kChristmasText}},
     {{14, 2, "Popeleční středa"},
      {24, 3, "Květná neděle"},
      {28, 3, "Zelený čtvrtek"},
      {29, 3, "Velký pátek"},
      {30, 3, "Bílá  sobota"},
      {31, 3, "VELIKONOCE"},
      {9, 5, "Nanebevstoupení"},
      {19, 5, "Letnice"},
      {25, 12, "Vánoce"}}},
};

TEST(LiturgicalYear, WorkedYearsDayByDay) {
  for (const WorkedYear& worked : kWorkedYears) {
    const Int y = worked.year;
    for (int32_t n = DayNumber(1, 1, y); n <= DayNumber(31, 12, y); ++n) {
      std::string season, feast;
      for (const SeasonSpan& s : worked.seasons)
        if (DayNumber(s.first_day, s.first_month, y) <= n && n <= DayNumber(s.last_day, s.last_month, y))
          season = s.season;
      for (const FeastDay& f : worked.feasts)
        if (DayNumber(f.day, f.month, y) == n) feast = f.feast;

      Int day = 0, month = 0, year = 0;
      DayNumberToDate(n, day, month, year);
      const LiturgicalDate d = ComputeLiturgicalDate(day, month, year);
      EXPECT_EQ(d.SeasonName.ToUtf8(), season) << day << "." << month << "." << year;
      EXPECT_EQ(d.FeastName.ToUtf8(), feast) << day << "." << month << "." << year;
    }
  }
}

struct DayCase {
  Int day, month, year;
  const char* season;
  const char* feast;
};

// Each row follows a day that sets both texts, so an empty expectation also
// shows that nothing of the previous call is left over.
void ExpectDay(const DayCase& c) {
  ComputeLiturgicalDate(30, 3, 2024);  // Holy Saturday: both texts set
  const LiturgicalDate d = ComputeLiturgicalDate(c.day, c.month, c.year);
  EXPECT_EQ(d.SeasonName.ToUtf8(), c.season) << c.day << "." << c.month << "." << c.year;
  EXPECT_EQ(d.FeastName.ToUtf8(), c.feast) << c.day << "." << c.month << "." << c.year;
}

TEST(LiturgicalYear, AdventAndChristmasBoundariesFollowTheWeekday) {
  const DayCase cases[] = {
      // Christmas Day on a Sunday: Advent begins on 27 November.
      {26, 11, 2022, "", ""},
      {27, 11, 2022, kAdventText, ""},
      {25, 12, 2022, kChristmasText, "Vánoce"},
      // 24 December on a Sunday: the fourth Sunday of Advent is that day.
      {2, 12, 2023, "", ""},
      {3, 12, 2023, kAdventText, ""},
      {24, 12, 2023, kAdventText, ""},
      // 13 January on a Sunday ends the Christmas season itself.
      {13, 1, 2019, kChristmasText, ""},
      {14, 1, 2019, "", ""},
  };
  for (const DayCase& c : cases) ExpectDay(c);
}

// Before 1859 the day numbers are negative; the rules stay the same.
TEST(LiturgicalYear, YearBeforeTheEpoch) {
  const DayCase cases[] = {
      {11, 1, 1818, kChristmasText, ""},  // Sunday before Tuesday 13 January
      {12, 1, 1818, "", ""},
      {3, 2, 1818, "", ""},
      {4, 2, 1818, kLentText, "Popeleční středa"},  // the earliest Ash Wednesday
      {21, 3, 1818, kLentText, "Bílá  sobota"},
      {22, 3, 1818, kEasterText, "VELIKONOCE"},
      {10, 5, 1818, kEasterText, "Letnice"},
      {11, 5, 1818, "", ""},
      {28, 11, 1818, "", ""},
      {29, 11, 1818, kAdventText, ""},  // Christmas Day 1818 is a Friday
      {25, 12, 1818, kChristmasText, "Vánoce"},
  };
  for (const DayCase& c : cases) ExpectDay(c);
}

TEST(LiturgicalYear, LatestPentecost) {
  ExpectDay({13, 6, 2038, kEasterText, "Letnice"});
  ExpectDay({14, 6, 2038, "", ""});
}

// The Gregorian years beyond the century table still have a church year;
// the days before the Gregorian calendar have none.
TEST(LiturgicalYear, YearsOutsideTheCenturyTable) {
  const DayCase cases[] = {
      {31, 12, 1582, "", ""},
      {1, 1, 1583, kChristmasText, ""},
      {10, 4, 1583, kEasterText, "VELIKONOCE"},
      {21, 4, 2250, kEasterText, "VELIKONOCE"},
      {25, 12, 2250, kChristmasText, "Vánoce"},
      {28, 3, 9999, kEasterText, "VELIKONOCE"},
      {31, 12, 9999, kChristmasText, ""},
  };
  for (const DayCase& c : cases) ExpectDay(c);
}

TEST(LiturgicalYear, DayNumbersWithoutACalendarYearLeaveBothTextsEmpty) {
  for (int32_t n : {DayNumber(1, 1, 1) - 1000, DayNumber(31, 12, 1582), DayNumber(31, 12, 9999) + 1}) {
    ComputeLiturgicalDate(30, 3, 2024);
    const LiturgicalDate d = ComputeLiturgicalDay(n);
    EXPECT_TRUE(d.SeasonName.Empty()) << n;
    EXPECT_TRUE(d.FeastName.Empty()) << n;
  }
}

}  // namespace
}  // namespace kvelo
