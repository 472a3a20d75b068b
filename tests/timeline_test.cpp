// The timeline under the headless host: the first tick, the cycle's steps,
// the waits, the block's first offsets and its random walk.
#include <gtest/gtest.h>

#include "saver/timeline.h"
#include "support/saver_rig.h"

namespace kvelo {
namespace {

using testing::BlockFont;
using testing::SaverRig;
using testing::ScopedFontEngine;

class TimelineTest : public ::testing::Test {
 protected:
  BlockFont font;
  ScopedFontEngine use_font{font};
};

TEST_F(TimelineTest, FirstTickStartsTheFirstPassAtTheVerse) {
  SaverRig rig;
  rig.Tick();
  EXPECT_FALSE(rig.f.FirstTick);
  EXPECT_TRUE(rig.f.FirstCycle);
  // Step 40 ran and holds itself: its first line is zooming.
  EXPECT_EQ(rig.f.Step, 39);
  EXPECT_EQ(rig.f.Busy, 1);
  EXPECT_EQ(rig.f.LineNo, 1);
  EXPECT_EQ(rig.f.TextLeft, 90);
  EXPECT_EQ(rig.f.TextTop, 50);
  EXPECT_FALSE(rig.f.CurrentVerse.Empty());
  EXPECT_EQ(rig.f.VerseIndex, 2);
}

TEST_F(TimelineTest, FirstBlockIsCentredInItsFreeRoom) {
  struct Case {
    int width, height;
    int range_x, range_y, offset_x, offset_y;
  } cases[] = {
      // The widest strip, 693 pixels, stays on the screen as well as the
      // text block's 450 right of TextLeft.
      {640, 480, -53, 200, -26, 100},  // too narrow for that strip: -26.5 goes to the even -26
      {800, 600, 107, 320, 54, 160},  {1024, 768, 331, 488, 166, 244},
      {794, 480, 101, 200, 50, 100},  // 50.5 goes to the even 50
      {796, 480, 103, 200, 52, 100},  // 51.5 goes to the even 52
      {688, 275, -5, -5, -2, -2},     // -2.5 goes to the even -2
      {690, 277, -3, -3, -2, -2},     // -1.5 goes to -2
  };
  for (const Case& c : cases) {
    SaverRig rig({.Screen = {c.width, c.height}});
    rig.Tick();
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_EQ(rig.f.RangeX, c.range_x);
    EXPECT_EQ(rig.f.RangeY, c.range_y);
    EXPECT_EQ(rig.f.OffsetX, c.offset_x);
    EXPECT_EQ(rig.f.OffsetY, c.offset_y);
    EXPECT_EQ(rig.f.PrevOffsetX, c.offset_x);
    EXPECT_EQ(rig.f.PrevOffsetY, c.offset_y);
  }
}

// The step after each tick moves on by at most one, and only a finished
// step 100 sends it back: no step is skipped or re-entered out of turn.
TEST_F(TimelineTest, StepsAdvanceOneAtATimeAndWrapAfterStepHundred) {
  SaverRig rig;
  rig.Tick();
  int previous = rig.f.Step;
  int wraps = 0;
  int dat_index = rig.f.DatIndex;
  bool date_picture_moved_in_first_pass = false;
  for (int tick = 0; tick < 4000 && wraps < 2; ++tick) {
    rig.Tick();
    const int step = rig.f.Step;
    if (previous == 99 && step == 0) {
      ++wraps;
    } else {
      ASSERT_TRUE(step == previous || step == previous + 1) << previous << " -> " << step;
    }
    if (wraps == 0 && rig.f.DatIndex != dat_index) date_picture_moved_in_first_pass = true;
    previous = step;
  }
  EXPECT_EQ(wraps, 2);
  EXPECT_FALSE(date_picture_moved_in_first_pass);
}

TEST_F(TimelineTest, TickAfterStepHundredRunsStepOne) {
  SaverRig rig;
  rig.Tick();
  while (rig.f.Step != 0) rig.Tick();
  const Int offset_x = rig.f.OffsetX;
  rig.Tick();
  EXPECT_EQ(rig.f.Step, 1);
  EXPECT_EQ(rig.f.PrevOffsetX, offset_x);  // step 1 shuffled the offsets
  EXPECT_FALSE(rig.f.FirstCycle);
}

TEST_F(TimelineTest, WaitsHoldTheirStepForTheirTicks) {
  struct Case {
    Int seconds;
    int ticks;
  } cases[] = {{5, 169}, {20, 669}};
  for (const Case& c : cases) {
    SaverRig rig;
    rig.f.Step = 14;
    int held = 0;
    for (;;) {
      rig.f.Step = Wrap16(rig.f.Step + 1);
      if (rig.f.Step != 15) break;
      WaitSeconds(rig.f, c.seconds);
      ++held;
      ASSERT_LT(held, 10000);
    }
    EXPECT_EQ(held, c.ticks) << c.seconds << " s";
    EXPECT_EQ(rig.f.Busy, 0);
  }
}

TEST_F(TimelineTest, ShuffleKeepsTheBlockOnTheScreen) {
  struct Case {
    int width, height;
    int low_x, high_x, low_y, high_y;
  } cases[] = {
      {1024, 768, 0, 484, 0, 488},
      {560, 320, 0, 49, 0, 49},  // ranges of 20: the clamp to 0 .. 49 wins
      {300, 200, 0, 49, 0, 49},  // negative ranges
  };
  for (const Case& c : cases) {
    SaverRig rig({.Screen = {c.width, c.height}});
    rig.Tick();
    for (int i = 0; i < 2000; ++i) {
      ShuffleOffsets(rig.f);
      ASSERT_GE(rig.f.OffsetX, c.low_x);
      ASSERT_LE(rig.f.OffsetX, c.high_x);
      ASSERT_GE(rig.f.OffsetY, c.low_y);
      ASSERT_LE(rig.f.OffsetY, c.high_y);
      ASSERT_EQ(rig.f.NextOffsetX, rig.f.OffsetX);
      ASSERT_EQ(rig.f.NextOffsetY, rig.f.OffsetY);
    }
  }
}

// Draws come in a fixed order (X's walk and clamps, then Y's), so a saver
// with the same seed walks the same way.
TEST_F(TimelineTest, ShuffleDrawsInOrder) {
  SaverRig rig({.Screen = {1024, 768}});
  rig.Tick();
  RandomGenerator dice;
  dice.SetSeed(rig.f.Dice.Seed());
  int x = rig.f.OffsetX, y = rig.f.OffsetY;
  for (int i = 0; i < 200; ++i) {
    x = x + dice.Random(200) - 100;
    if (x > rig.f.RangeX) x = rig.f.RangeX - dice.Random(50);
    if (x < 0) x = dice.Random(50);
    y = y + dice.Random(200) - 100;
    if (y > rig.f.RangeY) y = rig.f.RangeY - dice.Random(50);
    if (y < 0) y = dice.Random(50);
    ShuffleOffsets(rig.f);
    ASSERT_EQ(rig.f.OffsetX, x);
    ASSERT_EQ(rig.f.OffsetY, y);
  }
}

TEST_F(TimelineTest, SameSeedDrawsTheSamePixels) {
  SaverRig a({.Screen = {640, 480}, .Today = {1, 3, 2024}, .Seed = 42}),
      b({.Screen = {640, 480}, .Today = {1, 3, 2024}, .Seed = 42});
  for (int i = 0; i < 1500; ++i) {
    a.Tick();
    b.Tick();
  }
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) ASSERT_EQ(a.host.Screen().Pixel(x, y), b.host.Screen().Pixel(x, y));
}

TEST_F(TimelineTest, FirstPassStripIsShownOnlyInTheFirstCycle) {
  SaverRig rig;
  rig.f.FirstCycle = false;
  rig.f.FirstTick = false;
  rig.f.ListIndex = 3;
  rig.f.Step = 44;
  rig.f.Timer1Timer();  // step 45: idle when the first cycle is over
  rig.f.Timer1Timer();  // step 46: likewise
  EXPECT_EQ(rig.f.ListIndex, 3);
  EXPECT_EQ(rig.f.Step, 46);
  EXPECT_EQ(rig.f.Busy, 0);
}

}  // namespace
}  // namespace kvelo

namespace kvelo {
namespace {

// Screens far smaller than the block and as large as 4K: the saver runs
// whole cycles and draws nothing outside the screen's memory.
TEST(ScreenSizeTest, TinyAndHugeScreensRunWholeCycles) {
  struct Case {
    int width, height;
  } cases[] = {{1, 1}, {200, 100}, {539, 279}, {3840, 2160}};
  for (const Case& c : cases) {
    testing::SaverRig rig({.Screen = {c.width, c.height}, .Today = {25, 12, 2024}, .Seed = 3});
    rig.Tick(2600);  // two cycles and more
    EXPECT_FALSE(rig.app.Terminated());
    EXPECT_GE(rig.f.Step, 0);
    EXPECT_LE(rig.f.Step, 100);
  }
}

}  // namespace
}  // namespace kvelo
