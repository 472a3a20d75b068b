// The date block: its texts and colour by the church year, its geometry
// beside the date picture, and its six sub-steps under the timeline's step.
#include <gtest/gtest.h>

#include "saver/date_block.h"

#include "calendar/liturgical_year.h"
#include "calendar/weekday_names.h"
#include "saver/picture_sequences.h"
#include "saver/verse_of_the_day.h"
#include "support/saver_rig.h"
#include "verses/verse_lists.h"

namespace kvelo {
namespace {

using testing::BlockFont;
using testing::SaverRig;
using testing::ScopedFontEngine;

constexpr TColor kGreen = MakeColor(0, 255, 0);
constexpr TColor kMagenta = MakeColor(255, 0, 255);

struct BlockRun {
  std::vector<std::string> lines;  // UTF-8, as rendered into Panel
  TColor colour = 0;
  int ticks = 0;
};

// Runs step 10 the way the timeline does, recording each text line.
BlockRun ShowWholeBlock(TForm1& f, std::function<ShortString()> panel_text) {
  BlockRun run;
  f.Step = 9;
  int sub_step = -1;
  for (;;) {
    f.Step = Wrap16(f.Step + 1);
    if (f.Step != 10) break;
    const int before = f.LineNo;
    ShowDateBlock(f, f.datobr, f.kveloobr, 0, f.TextTop);
    if (before <= 3 && before != sub_step) {
      run.lines.push_back(panel_text().ToUtf8());
      run.colour = f.Panel.Canvas().Font.Color;
    }
    sub_step = before;
    if (++run.ticks > 10000) break;
  }
  return run;
}

class DateBlockTest : public ::testing::Test {
 protected:
  BlockFont font{10, 20};
  ScopedFontEngine use_font{font};
};

TEST_F(DateBlockTest, TextsAndColourThroughTheYear) {
  struct Case {
    CivilDate day;
    const char* weekday;
    const char* feast;
    const char* season_shown;
    TColor colour;
  } cases[] = {
      {{16, 7, 2024}, "úterý", "", "", kGreen},                                // ordinary day
      {{31, 3, 2024}, "neděle", "VELIKONOCE", "doba velikonoční", clWhite},    // Easter Sunday
      {{14, 2, 2024}, "středa", "Popeleční středa", "doba postní", kMagenta},  // Ash Wednesday
      {{30, 3, 2024}, "sobota", "Bílá  sobota", "", clWhite},                  // Holy Saturday
      {{25, 12, 2024}, "středa", "Vánoce", "doba vánoční", clWhite},           // Christmas Day
      {{8, 12, 2024}, "neděle", "", "doba adventní", kMagenta},                // a Sunday of Advent
  };
  for (const Case& c : cases) {
    SaverRig rig({.Today = c.day});
    rig.f.TextLeft = 90;
    rig.f.TextTop = 50;
    rig.f.VerseIndex = 1;
    PickVerse(rig.f);  // step 2 computes the church year
    rig.f.DatIndex = 1;
    NextDatPicture(rig.f);
    const BlockRun run = ShowWholeBlock(rig.f, [&] { return ShortString(font.LastDrawn); });
    SCOPED_TRACE(IsoDateText(c.day));
    EXPECT_EQ(run.lines, (std::vector<std::string>{std::string("Dnes je ") + c.weekday, ShortDateText(c.day).ToUtf8(),
                                                   c.feast, c.season_shown}));
    EXPECT_EQ(run.colour, c.colour);
    EXPECT_EQ(rig.f.SeasonName.ToUtf8(), c.season_shown);
    EXPECT_EQ(rig.f.FeastName.ToUtf8(), c.feast);
    EXPECT_EQ(WeekdayName(DayOfWeek(c.day)).ToUtf8(), c.weekday);
    EXPECT_EQ(rig.f.LineNo, 0);
    EXPECT_EQ(rig.f.Busy, 0);
  }
}

TEST_F(DateBlockTest, GeometryFollowsTheDatePicture) {
  SaverRig rig({.Screen = {1024, 768}, .Today = {16, 7, 2024}});
  rig.f.TextLeft = 90;
  rig.f.TextTop = 50;
  rig.f.VerseIndex = 1;
  PickVerse(rig.f);
  rig.f.DatIndex = 8;  // the Earth, 200 x 200
  NextDatPicture(rig.f);
  ASSERT_EQ(rig.f.datobr.Width(), 200);
  rig.f.Step = 9;
  int ticks = 0;
  for (;;) {
    rig.f.Step = Wrap16(rig.f.Step + 1);
    if (rig.f.Step != 10) break;
    ShowDateBlock(rig.f, rig.f.datobr, rig.f.kveloobr, 0, rig.f.TextTop);
    ASSERT_LT(++ticks, 10000);
  }
  // The lines start 20 pixels right of the 200-pixel picture, H + 5 apart
  // with H the height of "Hj" (20 in the block font), each with its 3-pixel
  // margin: glyphs of the first two lines at (313, 53) and (313, 78).
  const TBitmap& screen = rig.host.Screen();
  EXPECT_EQ(screen.Pixel(313, 53), kGreen);
  EXPECT_EQ(screen.Pixel(312, 53), clBlack);
  EXPECT_EQ(screen.Pixel(313, 52), clBlack);
  EXPECT_EQ(screen.Pixel(313, 74), clBlack);
  EXPECT_EQ(screen.Pixel(313, 78), kGreen);
  EXPECT_EQ(testing::NonBlackPixels(screen, {290, 0, 310, 768}), 0);
  EXPECT_EQ(rig.f.TextRight, 90 + 200 + 200);
  EXPECT_EQ(rig.f.TextBottom, 50 + 200);
  // The date picture ended at the block's corner.
  EXPECT_EQ(rig.f.CurY, 50);
  EXPECT_GT(testing::NonBlackPixels(screen, {90, 50, 290, 250}), 1000);
  EXPECT_EQ(testing::NonBlackPixels(screen, {90, 250, 290, 768}), 0);
}

TEST_F(DateBlockTest, HolySaturdayEmptiesTheSeasonUntilTheNextPick) {
  SaverRig rig({.Today = {30, 3, 2024}});
  rig.f.VerseIndex = 1;
  PickVerse(rig.f);
  EXPECT_EQ(rig.f.SeasonName, kLent);
  EXPECT_EQ(ListForSeason(rig.f.SeasonName), VerseList::Lent);
  EXPECT_EQ(DateBlockColour(rig.f), clWhite);
  EXPECT_TRUE(rig.f.SeasonName.Empty());
  PickVerse(rig.f);
  EXPECT_EQ(rig.f.SeasonName, kLent);
}

}  // namespace
}  // namespace kvelo
