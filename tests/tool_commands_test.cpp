// The companion tool's answers against the saver itself: the verses it
// lists for a day are the ones PickVerse shows pass after pass, and the day
// table has its stable four-field form on known days and on whole ranges.
#include <gtest/gtest.h>

#include "calendar/day_listing.h"
#include "support/saver_rig.h"
#include "support/next_day.h"
#include "support/scratch_directory.h"
#include "verses/verse_file.h"
#include "saver/verse_of_the_day.h"
#include "verses/verses_for_day.h"

namespace kvelo {
namespace {

// Counted on by the date's validity, not the way the listing counts.
CivilDate DayAfter(CivilDate d, int days) {
  for (int i = 0; i < days; ++i) d = testing::NextDay(d);
  return d;
}

// Every day of a year through all seasons, from the lists and from a verse
// file with blocks of one, three and seven verses, some of them skipped.
TEST(VersesForDayTest, SameVersesAsTheSaverShows) {
  const testing::ScratchDirectory dir("kvelo-tool-verses");
  const std::string file = dir.Write(kVerseFileName,
                                     "1.1.2024\r\n/Novorocni verse. /A 1:1\r\n"
                                     "30.3.2024\r\n/Prvni sobotni. /B 1:1\r\n/abc/x\r\n/Druhy sobotni. /B 1:2\r\n"
                                     "/Treti sobotni. /B 1:3\r\n"
                                     "25.12.2024\r\n/1 vanocni /C\r\n/2 vanocni /C\r\n/3 vanocni /C\r\n"
                                     "/4 vanocni /C\r\n/5 vanocni /C\r\n/6 vanocni /C\r\n/7 vanocni /C\r\n"
                                     "/8 vanocni /C\r\n"
                                     "2.4.2024\r\n/abc/pouze kratky\r\n");
  for (const bool with_file : {false, true}) {
    testing::SaverRig rig({.Screen = {640, 480},
                           .Today = {1, 1, 2024},
                           .ProgramDirectory = with_file ? dir.WithSeparator() : "/nonexistent/"});
    ASSERT_EQ(rig.f.UseVerseFile, with_file);
    for (int i = 0; i < 366; ++i) {
      const CivilDate day = DayAfter({1, 1, 2024}, i);
      SCOPED_TRACE(IsoDateText(day));
      const VersesForDayResult listed = VersesForDay(day, with_file ? file : "");
      ASSERT_TRUE(listed.Ok);
      ASSERT_FALSE(listed.Verses.empty());
      rig.clock.Set(day);
      rig.f.VerseIndex = 1;
      for (size_t pass = 0; pass < 2 * listed.Verses.size(); ++pass) {
        PickVerse(rig.f);
        EXPECT_EQ(rig.f.CurrentVerse, listed.Verses[pass % listed.Verses.size()]) << "pass " << pass;
      }
      EXPECT_EQ(rig.f.VerseCount, static_cast<int>(listed.Verses.size()));
    }
  }
  EXPECT_EQ(VersesForDay({30, 3, 2024}, file).Verses.size(), 3u);
  EXPECT_TRUE(VersesForDay({30, 3, 2024}, file).FromVerseFile);
  EXPECT_EQ(VersesForDay({30, 3, 2024}, file).List, VerseList::Lent);
  EXPECT_FALSE(VersesForDay({2, 4, 2024}, file).FromVerseFile);  // no verse that counts
}

TEST(VersesForDayTest, UnreadableFileGivesNoVerses) {
  const VersesForDayResult r = VersesForDay({15, 7, 2001}, "/nonexistent/kveloscr.dat");
  EXPECT_FALSE(r.Ok);
  EXPECT_FALSE(r.Error.empty());
  EXPECT_TRUE(r.Verses.empty());
}

std::string Listing(CivilDate from, CivilDate to) {
  std::string out;
  ListDays(from, to, [&](std::string_view chunk) {
    EXPECT_EQ(chunk.back(), '\n');  // chunks hold whole lines
    out += chunk;
  });
  return out;
}

TEST(DayListingTest, KnownDays) {
  struct Case {
    CivilDate day;
    const char* line;
  } cases[] = {
      {{30, 3, 2024}, "2024-03-30\tsobota\tBílá  sobota\tdoba postní\n"},  // the block would show no season
      {{31, 3, 2024}, "2024-03-31\tneděle\tVELIKONOCE\tdoba velikonoční\n"},
      {{14, 2, 2024}, "2024-02-14\tstředa\tPopeleční středa\tdoba postní\n"},
      {{19, 5, 2024}, "2024-05-19\tneděle\tLetnice\tdoba velikonoční\n"},
      {{20, 5, 2024}, "2024-05-20\tpondělí\t\t\n"},
      {{1, 12, 2024}, "2024-12-01\tneděle\t\tdoba adventní\n"},
      {{25, 12, 2024}, "2024-12-25\tstředa\tVánoce\tdoba vánoční\n"},
      {{1, 1, 2001}, "2001-01-01\tpondělí\t\tdoba vánoční\n"},
      {{15, 7, 2001}, "2001-07-15\tneděle\t\t\n"},
      {{1, 1, 1}, "0001-01-01\tpondělí\t\t\n"},  // before the Gregorian reform: no church year
      {{25, 12, 9999}, "9999-12-25\tsobota\tVánoce\tdoba vánoční\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Listing(c.day, c.day), ShortString(c.line).View()) << IsoDateText(c.day);
}

// Every line of 1700-2199 (several chunks): four fields, consecutive dates,
// the weekdays in their cycle.
TEST(DayListingTest, WholeRangeHasOneWellFormedLinePerDay) {
  const std::string all = Listing({1, 1, 1700}, {31, 12, 2199});
  CivilDate expected{1, 1, 1700};
  int weekday = DayOfWeek(expected);
  const char* weekdays[7] = {"neděle", "pondělí", "úterý", "středa", "čtvrtek", "pátek", "sobota"};
  long lines = 0;
  for (size_t at = 0; at < all.size(); ++lines) {
    const size_t end = all.find('\n', at);
    ASSERT_NE(end, std::string::npos);
    const std::string line = all.substr(at, end - at);
    at = end + 1;
    ASSERT_EQ(std::count(line.begin(), line.end(), '\t'), 3) << line;
    ASSERT_EQ(line.substr(0, 10), IsoDateText(expected));
    ASSERT_EQ(line.substr(11, line.find('\t', 11) - 11), weekdays[weekday - 1]) << line;
    expected = DayAfter(expected, 1);
    weekday = weekday % 7 + 1;
  }
  EXPECT_EQ(lines, 182621);
}

TEST(DayListingTest, NothingForAnEmptyOrInvalidRange) {
  EXPECT_EQ(Listing({2, 1, 2024}, {1, 1, 2024}), "");
  EXPECT_EQ(Listing({29, 2, 2023}, {1, 3, 2023}), "");
}

}  // namespace
}  // namespace kvelo
