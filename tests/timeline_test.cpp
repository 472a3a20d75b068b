// The timeline under the headless host: the first tick, the cycle's steps,
// the block's first offsets and its random walk; and, as the screen shows
// them, the waits and the walk from cycle to cycle.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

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

// Glyphs as BlockFont draws them, the verse's and the date block's each in
// an ink of its own that no picture has, so that a test finds them on the
// screen.
constexpr TColor kVerseInk = 0x00123457;
constexpr TColor kDateInk = 0x00123459;

class InkedBlockFont final : public FontEngine {
 public:
  TSize TextExtent(const TFont& font, std::string_view text) override { return blocks_.TextExtent(font, text); }
  void DrawGlyphs(const TFont& font, std::string_view text, TBitmap& target, int x, int y, TColor background) override {
    TFont inked = font;
    if (font.Name == "Times New Roman CE") inked.Color = kVerseInk;
    if (font.Name == "Arial CE" && font.Size == 15) inked.Color = kDateInk;
    blocks_.DrawGlyphs(inked, text, target, x, y, background);
  }

 private:
  testing::BlockFont blocks_;
};

class CycleOnScreenTest : public ::testing::Test {
 protected:
  InkedBlockFont font;
  testing::ScopedFontEngine use_font{font};
};

// The box around the pixels of `ink`; empty where there are none.
TRect BoxOf(const TBitmap& screen, TColor ink, long* count = nullptr) {
  TRect box;
  long n = 0;
  for (int y = 0; y < screen.Height(); ++y)
    for (int x = 0; x < screen.Width(); ++x)
      if (screen.Pixel(x, y) == ink) {
        box = box.Union({x, y, x + 1, y + 1});
        ++n;
      }
  if (count) *count = n;
  return box;
}

// The box around the pixels that differ between two screens of one size.
TRect ChangedArea(const TBitmap& before, const TBitmap& after) {
  TRect box;
  for (int y = 0; y < after.Height(); ++y)
    for (int x = 0; x < after.Width(); ++x)
      if (before.Pixel(x, y) != after.Pixel(x, y)) box = box.Union({x, y, x + 1, y + 1});
  return box;
}

// Every stored picture in one solid colour at its own size, so that when
// a slide's frames first and last change the screen follows from the
// sizes alone, not from what a picture shows at its edges.
void MakePicturesSolid(SaverState& f) {
  constexpr TColor kSolid = 0x00808080;
  const auto paint = [](auto& images) {
    for (TImage& image : images)
      for (int y = 0; y < image.Picture.DeviceHeight(); ++y)
        for (int x = 0; x < image.Picture.DeviceWidth(); ++x) image.Picture.SetPixel(x, y, kSolid);
  };
  paint(f.datobr_);
  paint(f.kveloobr_);
  paint(f.lista_);
}

// A wait holds the screen still for its ticks (at 30 ms, 169 for 5 s and
// 669 for 20 s) and the idle ticks around it: the one that ends the slide
// before it and the steps up to the next slide, whose first frame changes
// the screen at once (the pictures are solid, so that what they show at
// their edges does not count): 179 and 688 in all. The first pass waits
// once, after its verse picture; the next cycle after the date block and
// after the verse picture. What moves first after each wait is the strip,
// above the text: it slides in, or the black panel slides down over it.
TEST_F(CycleOnScreenTest, WaitsHoldTheScreenStillAndTheStripMovesFirstAfterThem) {
  struct Stillness {
    long ticks;
    TRect next_change;
    int text_top;  // of the verse or the date block that stood still
  };
  constexpr long kLong = 100;  // longer than any pause between two draws but the waits
  testing::SaverRig rig({.Screen = {640, 480}});
  MakePicturesSolid(rig.f);
  const TBitmap& screen = rig.host.Screen();
  std::vector<Stillness> found;
  size_t shown = testing::ScreenHash(screen);
  long still = 0;
  TBitmap held;
  for (int tick = 0; tick < 3200; ++tick) {  // the first pass and the next cycle
    rig.Tick();
    if (testing::ScreenHash(screen) == shown) {
      if (++still == kLong) held = screen;
      continue;
    }
    shown = testing::ScreenHash(screen);
    if (still >= kLong) {
      const TRect text = BoxOf(held, kVerseInk).Union(BoxOf(held, kDateInk));
      found.push_back({still, ChangedArea(held, screen), text.IsEmpty() ? -1 : text.Top});
    }
    still = 0;
  }
  const long expected[] = {688, 179, 688};
  ASSERT_EQ(found.size(), std::size(expected));
  for (size_t i = 0; i < found.size(); ++i) {
    SCOPED_TRACE("stillness " + std::to_string(i + 1));
    EXPECT_EQ(found[i].ticks, expected[i]);
    ASSERT_GE(found[i].text_top, 0) << "no text stood on the screen";
    EXPECT_FALSE(found[i].next_change.IsEmpty());
    EXPECT_LE(found[i].next_change.Bottom, found[i].text_top) << "the next change is not above the text";
  }
}

// The verse's top-left corner in each cycle, as the screen shows it whole,
// for `cycles` cycles of a saver with `seed` on a 640 x 480 screen, where
// the walk often meets the edges.
using Place = std::pair<int, int>;  // x, y
std::vector<Place> VersePlaces(uint32_t seed, size_t cycles) {
  testing::SaverRig rig({.Screen = {640, 480}, .Seed = seed});
  std::vector<Place> places;
  long most = 0;  // pixels of this cycle's verse, at its fullest so far
  Place place;
  // The whole verse stands for the 20 seconds' wait: a look every 50 ticks sees it.
  for (int look = 0; look < 1000 && places.size() < cycles; ++look) {
    rig.Tick(50);
    long pixels = 0;
    const TRect box = BoxOf(rig.host.Screen(), kVerseInk, &pixels);
    if (pixels > most) {
      most = pixels;
      place = {box.Left, box.Top};
    } else if (pixels == 0 && most > 0) {
      places.push_back(place);
      most = 0;
    }
  }
  return places;
}

// The verse moves with the block's random walk, a step of -100 to +99 in
// each direction per cycle; a saver with the same seed walks the same way,
// as the dice are drawn in a fixed order: X's step and clamps, then Y's.
TEST_F(CycleOnScreenTest, TheVerseMovesWithTheBlocksWalkTheSameWayForTheSameSeed) {
  const std::vector<Place> places = VersePlaces(1, 9);
  ASSERT_EQ(places.size(), 9u);
  std::vector<Place> steps;
  for (size_t i = 1; i < places.size(); ++i)
    steps.push_back({places[i].first - places[i - 1].first, places[i].second - places[i - 1].second});
  EXPECT_EQ(steps,
            (std::vector<Place>{{59, -37}, {-12, -40}, {21, -9}, {-4, 20}, {-23, -18}, {26, 8}, {-27, 54}, {30, 65}}));
  EXPECT_EQ(VersePlaces(1, 9), places);
  EXPECT_NE(VersePlaces(2, 9), places);
}

}  // namespace
}  // namespace kvelo
