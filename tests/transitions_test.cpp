// The transitions, pixel by pixel where their geometry is exact: the zoom's
// rectangles, the hatch wipe's lines, the slides' frames, and the offsets
// that every one of them adds.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "drawing/text_panel.h"
#include "drawing/transitions.h"
#include "support/saver_rig.h"

namespace kvelo {
namespace {

using testing::OnSaver;
using testing::SaverRig;

constexpr TColor kGrey = MakeColor(128, 128, 128);

// A panel of one colour, so each frame's footprint can be found on screen.
void FillPanel(TForm1& f, int width, int height, TColor colour) {
  ClearPanel(f.Panel, Wrap16(width), Wrap16(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) f.Panel.SetPixel(x, y, colour);
}

struct ZoomFrame {
  int k;
  ZoomRectangle rect;
  bool scaled;
};

TEST(ZoomInTest, HundredByFortyPanelFramesAndEnd) {
  SaverRig rig({.Screen = {200, 100}});
  FillPanel(rig.f, 100, 40, clWhite);
  const ZoomFrame frames[] = {
      {1, {48, 19, 52, 21}, true}, {2, {45, 18, 55, 22}, true},  {10, {25, 10, 75, 30}, true},
      {19, {2, 1, 98, 39}, true},  {20, {0, 0, 100, 40}, false}, {21, {-2, -1, 102, 41}, false},
  };
  int calls = 0;
  const ZoomFrame* next = frames;
  do {
    rig.f.Step = 10;
    OnSaver(ZoomIn, rig.f, 0, 0);
    ++calls;
    if (rig.f.Busy == 0) break;
    EXPECT_EQ(rig.f.Step, 9) << "a frame holds the step";
    if (next != std::end(frames) && rig.f.Busy == next->k) {
      const ZoomRectangle& r = rig.f.ZoomRect;
      EXPECT_EQ((std::array{r.Left, r.Top, r.Right, r.Bottom}),
                (std::array{next->rect.Left, next->rect.Top, next->rect.Right, next->rect.Bottom}))
          << "frame " << next->k;
      if (next->scaled) {
        // The frame fills its rectangle and stays inside it.
        EXPECT_EQ(testing::NonBlackPixels(rig.host.Screen(), {r.Left, r.Top, r.Right, r.Bottom}),
                  static_cast<long>(r.Right - r.Left) * (r.Bottom - r.Top));
        EXPECT_EQ(rig.host.Screen().Pixel(r.Left, r.Top), clWhite);
        EXPECT_EQ(rig.host.Screen().Pixel(r.Right - 1, r.Bottom - 1), clWhite);
        if (next->k == 1) {
          EXPECT_EQ(testing::NonBlackPixels(rig.host.Screen()), 8);
        }
      }
      ++next;
    }
  } while (calls < 100);
  EXPECT_EQ(calls, 22);
  EXPECT_EQ(rig.f.Step, 10) << "the ending call leaves the step";
  EXPECT_EQ(next, std::end(frames));
  // The panel sits exactly at its place and nowhere else.
  EXPECT_EQ(testing::NonBlackPixels(rig.host.Screen()), 4000);
  EXPECT_EQ(testing::NonBlackPixels(rig.host.Screen(), {0, 0, 100, 40}), 4000);
}

// Odd widths centre on nearest(W / 2), and the exact half-size of W = 164 at
// frame 15 (61.5) must round to even on both edges.
// The forecast of a zoom is exactly the calls that leave the screen as it
// was; it is made for a panel of one colour only.
TEST(ZoomInTest, ForecastCountsTheCallsThatChangeNothing) {
  struct Case {
    const char* name;
    TColor panel;
    bool one_colour;
    TRect grey;        // drawn on the screen first
    int calls_before;  // of the zoom, before the forecast
    int expected;
  } cases[] = {
      {"black over black: every frame and the end", clBlack, true, {}, 0, 22},
      {"after five frames", clBlack, true, {}, 5, 17},
      {"grey reached by frame 16", clBlack, true, {10, 10, 11, 11}, 0, 15},
      {"a grey panel reaching grey", kGrey, true, {0, 0, 200, 100}, 0, 22},
      {"a panel of two colours is not forecast", clBlack, false, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaverRig rig({.Screen = {200, 100}});
    FillPanel(rig.f, 100, 40, c.panel);
    if (!c.one_colour) rig.f.Panel.SetPixel(0, 0, clWhite);
    rig.f.Canvas().Brush.Color = kGrey;
    rig.f.Canvas().FillRect(c.grey);
    for (int i = 0; i < c.calls_before; ++i) OnSaver(ZoomIn, rig.f, 0, 0);
    const TBitmap before = rig.host.Screen();
    EXPECT_EQ(UnchangedFramesOfZoomIn(StageOf(rig.f), rig.f, 0, 0, 2000), c.expected);
    // Those calls indeed change nothing, and the next one, if any, does.
    for (int i = 0; i <= c.expected && i < 22 - c.calls_before; ++i) {
      OnSaver(ZoomIn, rig.f, 0, 0);
      bool same = true;
      for (int y = 0; y < before.DeviceHeight() && same; ++y)
        same = std::equal(before.Row(y), before.Row(y) + before.DeviceWidth(), rig.host.Screen().Row(y));
      EXPECT_EQ(same, i < c.expected) << "call " << c.calls_before + i + 1;
    }
  }
}

TEST(ZoomInTest, CentresAndTiesRoundOnExactFractions) {
  struct Case {
    int width, height, k;
    int left, right;
  } cases[] = {
      {101, 40, 1, 47, 53},    // CX = 50: 50 -/+ 2.525
      {103, 40, 1, 49, 55},    // CX = 52: 52 -/+ 2.575
      {164, 40, 15, 20, 144},  // CX = 82: 82 -/+ 61.5 -> 20.5 and 143.5 go to even
  };
  for (const Case& c : cases) {
    SaverRig rig({.Screen = {400, 100}});
    FillPanel(rig.f, c.width, c.height, clWhite);
    for (int k = 1; k <= c.k; ++k) OnSaver(ZoomIn, rig.f, 0, 0);
    EXPECT_EQ(rig.f.ZoomRect.Left, c.left) << c.width;
    EXPECT_EQ(rig.f.ZoomRect.Right, c.right) << c.width;
    while (rig.f.Busy != 0) OnSaver(ZoomIn, rig.f, 0, 0);
    EXPECT_EQ(testing::NonBlackPixels(rig.host.Screen()), static_cast<long>(c.width) * c.height);
    EXPECT_EQ(testing::NonBlackPixels(rig.host.Screen(), {0, 0, c.width, c.height}),
              static_cast<long>(c.width) * c.height);
  }
}

TEST(ZoomInTest, AddsTheBlockOffsets) {
  SaverRig rig({.Screen = {400, 300}});
  rig.f.OffsetX = 30;
  rig.f.OffsetY = 20;
  FillPanel(rig.f, 50, 30, clWhite);
  do OnSaver(ZoomIn, rig.f, 90, 50);
  while (rig.f.Busy != 0);
  EXPECT_EQ(testing::NonBlackPixels(rig.host.Screen(), {120, 70, 170, 100}), 1500);
  EXPECT_EQ(testing::NonBlackPixels(rig.host.Screen()), 1500);
}

TEST(ZoomInTest, ScaledFramesRepeatWholePixelsWithoutBlending) {
  SaverRig rig({.Screen = {200, 100}});
  ClearPanel(rig.f.Panel, 100, 40);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 100; ++x) rig.f.Panel.SetPixel(x, y, (x + y) % 2 ? clWhite : kGrey);
  for (int k = 1; k <= 10; ++k) OnSaver(ZoomIn, rig.f, 0, 0);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      const TColor c = rig.host.Screen().Pixel(x, y);
      ASSERT_TRUE(c == clBlack || c == clWhite || c == kGrey);
    }
}

// Lines of the example rectangle (0, 0, 20, 12), one group per call: a
// negative value is a row, shifted; see the table below.
TEST(HatchWipeTest, DrawsTheExampleLinesInFourteenCalls) {
  struct Group {
    bool rows;
    std::vector<int> at;
  } groups[] = {
      {true, {2, 4}},        {true, {6, 8}},        {true, {10, 12}}, {false, {0, 2, 4}}, {false, {6, 8, 10}},
      {false, {12, 14, 16}}, {false, {18, 20, 22}}, {true, {-1, 3}},  {true, {7, 11}},    {false, {-1, 3, 7}},
      {false, {11, 15, 19}}, {true, {1, 5}},        {true, {9, 13}},
  };
  // Offsets keep the lines that fall outside the rectangle on the screen.
  constexpr int kOx = 5, kOy = 5;
  SaverRig rig({.Screen = {40, 30}});
  rig.f.OffsetX = kOx;
  rig.f.OffsetY = kOy;
  TBitmap& screen = rig.host.Screen();
  int calls = 0;
  for (const Group& g : groups) {
    rig.f.Canvas().Brush.Color = clWhite;
    rig.f.Canvas().FillRect({0, 0, 40, 30});
    OnSaver(HatchWipe, rig.f, 0, 0, 20, 12);
    ++calls;
    ASSERT_EQ(rig.f.Busy, 999);
    std::set<std::pair<int, int>> expected;
    for (int v : g.at)
      for (int i = 0; i < (g.rows ? 20 : 12); ++i) expected.insert(g.rows ? std::pair{i, v} : std::pair{v, i});
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x)
        ASSERT_EQ(screen.Pixel(x, y) == clBlack, expected.count({x - kOx, y - kOy}) == 1)
            << "call " << calls << " at " << x - kOx << "," << y - kOy;
  }
  OnSaver(HatchWipe, rig.f, 0, 0, 20, 12);
  EXPECT_EQ(rig.f.Busy, 0);
  EXPECT_EQ(calls + 1, 14);
}

TEST(HatchWipeTest, LeavesOnlyFiveGapsInTheTopRow) {
  SaverRig rig({.Screen = {40, 30}});
  rig.f.Canvas().Brush.Color = clWhite;
  rig.f.Canvas().FillRect({0, 0, 40, 30});
  do OnSaver(HatchWipe, rig.f, 0, 0, 20, 12);
  while (rig.f.Busy != 0);
  std::set<std::pair<int, int>> unpainted;
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 20; ++x)
      if (rig.host.Screen().Pixel(x, y) != clBlack) unpainted.insert({x, y});
  EXPECT_EQ(unpainted, (std::set<std::pair<int, int>>{{1, 0}, {5, 0}, {9, 0}, {13, 0}, {17, 0}}));
}

TEST(HatchWipeTest, CallCountsOfEmptyAndLargeRectangles) {
  struct Case {
    const char* name;
    Int left, top, right, bottom;
    int calls;  // 0: only bounded
  } cases[] = {
      {"empty", 0, 0, 0, 0, 5},
      {"verse block 450 x 200", 0, 0, 450, 200, 217},
      {"inverted", 100, 100, 10, 10, 0},
      {"inverted far off the screen", 30000, 30000, -30000, -30000, 0},
  };
  for (const Case& c : cases) {
    SaverRig rig({.Screen = {640, 480}});
    int calls = 0;
    do {
      OnSaver(HatchWipe, rig.f, c.left, c.top, c.right, c.bottom);
      ++calls;
    } while (rig.f.Busy != 0 && calls < 100000);
    if (c.calls)
      EXPECT_EQ(calls, c.calls) << c.name;
    else
      EXPECT_LT(calls, 20) << c.name;
  }
}

// The forecast of a hatch wipe is exactly the calls that leave the screen as
// it was: those whose lines all fall on black, and the one that ends it.
TEST(HatchWipeTest, ForecastCountsTheCallsThatChangeNothing) {
  struct Case {
    const char* name;
    TRect grey;  // drawn on the screen first
    int scale;
    bool started;  // the forecast made after the wipe's first call
  } cases[] = {
      {"all black", {}, 1, false},
      {"grey in the fifth pass's rows only", {40, 31, 41, 32}, 1, false},
      {"grey in a column", {45, 50, 46, 51}, 1, true},
      {"grey outside the rectangle", {5, 5, 9, 9}, 1, false},
      {"grey at scale 2", {40, 31, 41, 32}, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaverRig rig({.Screen = {200 * c.scale, 120 * c.scale}, .Scale = static_cast<double>(c.scale)});
    rig.f.OffsetX = 3;
    rig.f.OffsetY = 2;
    rig.f.Canvas().Brush.Color = kGrey;
    rig.f.Canvas().FillRect(c.grey);
    if (c.started) OnSaver(HatchWipe, rig.f, 20, 20, 80, 60);
    const TBitmap before = rig.host.Screen();
    const Int forecast = UnchangedCallsOfHatchWipe(StageOf(rig.f), rig.f, 20, 20, 80, 60, 2000);
    int unchanged = 0;
    bool ended = false;
    while (!ended) {
      OnSaver(HatchWipe, rig.f, 20, 20, 80, 60);
      ended = rig.f.Busy == 0;
      bool same = true;
      for (int y = 0; y < before.DeviceHeight() && same; ++y)
        same = std::equal(before.Row(y), before.Row(y) + before.DeviceWidth(), rig.host.Screen().Row(y));
      if (!same) break;
      ++unchanged;
    }
    EXPECT_EQ(forecast, unchanged);
  }
}

TEST(SlideTest, EightyFivePixelPanelFromTheLeftTo130) {
  SaverRig rig({.Screen = {400, 200}});
  FillPanel(rig.f, 85, 30, clWhite);
  std::vector<int> positions;
  int calls = 0;
  do {
    OnSaver(SlideInFromLeft, rig.f, 130, 10);
    ++calls;
    if (rig.f.Busy) positions.push_back(rig.f.CurX);
  } while (rig.f.Busy != 0 && calls < 1000);
  EXPECT_EQ(calls, 109);
  ASSERT_EQ(positions.size(), 108u);
  EXPECT_EQ(positions.front(), -83);
  EXPECT_EQ(positions[positions.size() - 2], 129);
  EXPECT_EQ(positions.back(), 130);
  EXPECT_EQ(testing::NonBlackPixels(rig.host.Screen(), {130, 10, 215, 40}), 85 * 30);
}

TEST(SlideTest, StartAtOrBeyondTheTargetEndsAtOnce) {
  SaverRig rig({.Screen = {400, 200}});
  FillPanel(rig.f, 20, 20, clWhite);
  rig.f.Step = 20;
  OnSaver(SlideInFromBottom, rig.f, 0, 250);  // below the screen already
  EXPECT_EQ(rig.f.Busy, 0);
  EXPECT_EQ(rig.f.Step, 20);
  OnSaver(SlideInFromTop, rig.f, 0, -20);  // the panel starts exactly there
  EXPECT_EQ(rig.f.Busy, 0);
  EXPECT_EQ(testing::NonBlackPixels(rig.host.Screen()), 0);
}

// A panel with a black margin leaves no trail; one without leaves its
// trailing rows along the path.
TEST(SlideTest, BlackMarginLeavesNoTrail) {
  for (bool margin : {true, false}) {
    SaverRig rig({.Screen = {200, 300}});
    FillPanel(rig.f, 40, 40, margin ? clBlack : clWhite);
    for (int y = 2; y < 38; ++y)
      for (int x = 2; x < 38; ++x) rig.f.Panel.SetPixel(x, y, clWhite);
    rig.f.OffsetX = 10;
    rig.f.OffsetY = 5;
    do OnSaver(SlideInFromBottom, rig.f, 20, 50);
    while (rig.f.Busy != 0);
    const long outside =
        testing::NonBlackPixels(rig.host.Screen()) - testing::NonBlackPixels(rig.host.Screen(), {30, 55, 70, 95});
    EXPECT_EQ(outside == 0, margin) << (margin ? "with" : "without") << " margin";
  }
}

// The forecast of a slide from the top is exactly the frames that, drawn,
// leave the screen as it was.
TEST(SlideTest, ForecastOfATopSlideCountsTheFramesThatChangeNothing) {
  struct Case {
    const char* name;
    TColor panel;  // the panel's colour; its lower half white when `two_colours`
    bool two_colours;
    TRect on_screen;  // a grey rectangle drawn first
    int scale;
  } cases[] = {
      {"black panel over black", clBlack, false, {}, 1},
      {"black panel towards a grey rectangle", clBlack, false, {30, 70, 34, 72}, 1},
      {"black panel beside it", clBlack, false, {120, 10, 130, 20}, 1},
      {"grey panel towards a grey rectangle", kGrey, false, {0, 40, 200, 200}, 1},
      {"black and white panel", clBlack, true, {30, 90, 34, 92}, 1},
      {"black panel at scale 2", clBlack, false, {30, 50, 31, 51}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaverRig rig({.Screen = {200 * c.scale, 150 * c.scale}, .Scale = static_cast<double>(c.scale)});
    FillPanel(rig.f, 60, 30, c.panel);
    if (c.two_colours) {
      for (int y = 15; y < 30; ++y)
        for (int x = 0; x < 60; ++x) rig.f.Panel.SetPixel(x, y, clWhite);
    }
    rig.f.Canvas().Brush.Color = kGrey;
    rig.f.Canvas().FillRect(c.on_screen);
    const TBitmap before = rig.host.Screen();
    const Int forecast = UnchangedFramesOfSlideInFromTop(StageOf(rig.f), rig.f, 10, 60, 2000);
    int unchanged = 0;
    do {
      OnSaver(SlideInFromTop, rig.f, 10, 60);
      bool same = true;
      for (int y = 0; y < before.DeviceHeight() && same; ++y)
        same = std::equal(before.Row(y), before.Row(y) + before.DeviceWidth(), rig.host.Screen().Row(y));
      if (!same || rig.f.Busy == 0) break;
      ++unchanged;
    } while (true);
    EXPECT_EQ(forecast, unchanged);
  }
}

TEST(TransitionTest, ZeroSizedPanelDrawsNothingButTakesItsCalls) {
  SaverRig rig({.Screen = {200, 100}});
  ClearPanel(rig.f.Panel, 0, 0);
  int calls = 0;
  do {
    OnSaver(ZoomIn, rig.f, 10, 10);
    ++calls;
  } while (rig.f.Busy != 0);
  EXPECT_EQ(calls, 22);
  EXPECT_EQ(testing::NonBlackPixels(rig.host.Screen()), 0);
}

}  // namespace
}  // namespace kvelo
