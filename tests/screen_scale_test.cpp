// The saver at a screen scale: a 4K screen at scale 2 shows what a 1080p
// screen at scale 1 shows, frame by frame, only sharper; and the choice of
// the scale and of the stored pictures' scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <cstdio>
#include <cstdlib>

#include "hosts/headless/headless_saver.h"
#include "platform/arithmetic.h"
#include "platform/screen_layout.h"
#include "saver/stored_pictures.h"
#include "support/saver_rig.h"

namespace kvelo {
namespace {

int Channel(TColor c, int shift) { return static_cast<int>((c >> shift) & 255); }

// The mean of the s x s device pixels under one logical pixel.
TColor MeanOfBlock(const TBitmap& screen, int x, int y, int s) {
  int sum[3] = {0, 0, 0};
  for (int dy = 0; dy < s; ++dy)
    for (int dx = 0; dx < s; ++dx)
      for (int c = 0; c < 3; ++c) sum[c] += Channel(screen.Pixel(x * s + dx, y * s + dy), 16 - 8 * c);
  const int n = s * s;
  return MakeColor((sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n);
}

// The smallest rectangle holding every pixel that is not black.
TRect InkedArea(const TBitmap& screen) {
  TRect r{screen.Width(), screen.Height(), 0, 0};
  for (int y = 0; y < screen.Height(); ++y)
    for (int x = 0; x < screen.Width(); ++x)
      if (screen.Pixel(x, y) != clBlack) r = {std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x + 1), std::max(r.Bottom, y + 1)};
  return r;
}

// Compares the 4K screen reduced by averaging with the 1080p one over the
// logical rectangle.
void Compare(const TBitmap& big, const TBitmap& small, const TRect& area, int s, double& sum, long& pixels) {
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x) {
      const TColor a = MeanOfBlock(big, x, y, s), b = small.Pixel(x, y);
      for (int c = 0; c < 3; ++c) sum += std::abs(Channel(a, 16 - 8 * c) - Channel(b, 16 - 8 * c));
      ++pixels;
    }
}

TEST(ScreenScaleTest, FourKAtScaleTwoIsTheFullHdSaverSharper) {
  const CivilDate day{25, 12, 2024};
  HeadlessSaver hd(1920, 1080, day, 7, {"/s"}, "/nonexistent/", 1);
  HeadlessSaver uhd(3840, 2160, day, 7, {"/s"}, "/nonexistent/", 2);
  ASSERT_EQ(uhd.f.ClientWidth(), 1920);
  ASSERT_EQ(uhd.f.ClientHeight(), 1080);
  double worst = 0, total = 0;
  long compared = 0;
  // Two whole cycles, to the middle of the second cycle's 20 s wait. Measure:
  // the mean absolute difference of a colour channel (0 .. 255) between the
  // 4K frame reduced 2 x 2 by averaging and the 1080p frame, over the pixels
  // each tick changed, over all of them, and over the whole block at rest.
  int rests = 0;
  for (int tick = 1; tick <= 5000 && rests < 2; ++tick) {
    hd.Tick();
    uhd.Tick();
    ASSERT_EQ(hd.f.Step, uhd.f.Step) << "tick " << tick;
    ASSERT_EQ(hd.f.Busy, uhd.f.Busy) << "tick " << tick;
    ASSERT_EQ(hd.f.OffsetX, uhd.f.OffsetX) << "tick " << tick;
    // Only what this tick changed can differ; the rest was compared before.
    double sum = 0;
    long pixels = 0;
    for (int i = 0; i < hd.f.Damage.Count(); ++i) Compare(uhd.host.Screen(), hd.host.Screen(), hd.f.Damage[i], 2, sum, pixels);
    for (int i = 0; i < uhd.f.Damage.Count(); ++i) {
      const TRect& d = uhd.f.Damage[i];
      Compare(uhd.host.Screen(), hd.host.Screen(), {d.Left / 2, d.Top / 2, (d.Right + 1) / 2, (d.Bottom + 1) / 2}, 2,
              sum, pixels);
    }
    hd.f.Damage.Clear();
    uhd.f.Damage.Clear();
    if (hd.f.Step == 59 && hd.f.Busy == 300) {  // in the middle of the 20 s wait: everything at rest
      double rest_sum = 0;
      long rest_pixels = 0;
      Compare(uhd.host.Screen(), hd.host.Screen(), InkedArea(hd.host.Screen()), 2, rest_sum, rest_pixels);
      ASSERT_GT(rest_pixels, 20000);
      EXPECT_LE(rest_sum / (3.0 * rest_pixels), 8.0) << "tick " << tick << ": the frame at rest";
      ++rests;
    }
    if (pixels == 0) continue;
    compared += pixels;
    const double mean = sum / (3.0 * pixels);
    if (mean > worst) worst = mean;
    // A zoom's first frames sample a few pixels of the panel, which at
    // another resolution are other pixels.
    ASSERT_LE(mean, 64.0) << "tick " << tick;
    total += sum;
  }
  EXPECT_GT(compared, 1000000) << "the cycles drew";
  std::printf("reduced 4K against 1080p: %.3f over %ld changed pixels, worst tick %.2f\n",
              total / (3.0 * compared), compared, worst);
  EXPECT_EQ(rests, 2);
  EXPECT_LE(total / (3.0 * compared), 2.0) << "over every pixel that changed";
}

// The verse's text at scale 2 is drawn from a font twice the size, not
// doubled pixels: many of its 2 x 2 blocks are not one colour.
TEST(ScreenScaleTest, TextIsRasterisedAtTheScaleNotEnlarged) {
  HeadlessSaver uhd(3840, 2160, {25, 12, 2024}, 7, {"/s"}, "/nonexistent/", 2);
  uhd.Tick(400);  // the first verse has zoomed in (it starts the first cycle)
  const TBitmap& screen = uhd.host.Screen();
  const int top = uhd.f.TextTop + uhd.f.OffsetY, left = uhd.f.TextLeft + uhd.f.OffsetX;
  long inked = 0, mixed = 0;
  for (int y = top; y < uhd.f.TextBottom + uhd.f.OffsetY; ++y)
    for (int x = left; x < left + 450; ++x) {
      const TColor a = screen.Pixel(2 * x, 2 * y), b = screen.Pixel(2 * x + 1, 2 * y);
      const TColor c = screen.Pixel(2 * x, 2 * y + 1), d = screen.Pixel(2 * x + 1, 2 * y + 1);
      if (a == clBlack && b == clBlack && c == clBlack && d == clBlack) continue;
      ++inked;
      if (!(a == b && b == c && c == d)) ++mixed;
    }
  ASSERT_GT(inked, 2000) << "the verse is on the screen";
  EXPECT_GT(static_cast<double>(mixed) / inked, 0.3);
}

TEST(ScreenScaleTest, StoredPicturesComeAtTheirOwnScaleOrRepeatEvenly) {
  const struct {
    int screen, drawn;
  } cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 4}, {6, 3}, {7, 4}, {8, 4}};
  for (const auto& c : cases) EXPECT_EQ(PictureScaleFor(c.screen), c.drawn) << c.screen;
  HeadlessSaver uhd(3840, 2160, {25, 12, 2024}, 7, {"/s"}, "/nonexistent/", 3);
  for (const TImage& image : uhd.f.kveloobr_) {
    EXPECT_EQ(image.Picture.Scale(), 3);
    EXPECT_EQ(image.Picture.DeviceWidth(), 3 * image.Width());
  }
}

// A resize in the middle of a cycle clears the screen and starts a new
// cycle, centred on the new screen, on the next tick.
TEST(ScreenScaleTest, ResizeStartsACycleLaidOutForTheNewSize) {
  const struct {
    int width, height, scale;
  } sizes[] = {{1920, 1080, 1}, {800, 500, 1}, {3840, 2160, 2}};
  for (const auto& size : sizes) {
    HeadlessSaver saver(1280, 720, {25, 12, 2024}, 7, {"/s"}, "/nonexistent/", 1);
    saver.Tick(900);  // in the 20 s wait of the first cycle, the verse on screen
    ASSERT_GT(testing::NonBlackPixels(saver.host.Screen()), 1000);
    saver.host.Resize(size.width, size.height, size.scale);
    EXPECT_EQ(testing::NonBlackPixels(saver.host.Screen()), 0) << "cleared";
    saver.Tick();
    const int logical_width = size.width / size.scale, logical_height = size.height / size.scale;
    EXPECT_EQ(saver.f.RangeX, logical_width - 450 - 90);
    EXPECT_EQ(saver.f.RangeY, logical_height - 230 - 50);
    EXPECT_EQ(saver.f.OffsetX, RoundHalfEven(saver.f.RangeX / 2.0)) << "centred again";
    EXPECT_EQ(saver.f.Step, 39) << "the verse zooms in at once";
    EXPECT_EQ(saver.f.Busy, 1);
    EXPECT_EQ(saver.f.Panel.Scale(), size.scale);
    saver.Tick(21);
    EXPECT_GT(testing::NonBlackPixels(saver.host.Screen()), 1000) << "the first line is up";
  }
}

// Slides move 2 logical pixels a frame and the pictures' margins are s
// times theirs: at scale 3, as at 1, a cycle leaves only its verse picture.
TEST(ScreenScaleTest, CyclesLeaveNoTrailAtScaleThree) {
  HeadlessSaver saver(2304, 1800, {16, 7, 2024}, 11, {"/s"}, "/nonexistent/", 3);
  const TBitmap& screen = saver.host.Screen();
  int cycles = 0, previous_step = 0;
  for (int tick = 0; tick < 6000 && cycles < 2; ++tick) {
    saver.Tick();
    if (previous_step == 99 && saver.f.Step == 0) {
      ++cycles;
      const TRect picture{3 * saver.f.OffsetX, 3 * (saver.f.TextTop + saver.f.OffsetY),
                          3 * (saver.f.OffsetX + saver.f.kveloobr.Width()),
                          3 * (saver.f.TextTop + saver.f.OffsetY + saver.f.kveloobr.Height())};
      long outside = 0, inside = 0;
      for (int y = 0; y < screen.DeviceHeight(); ++y)
        for (int x = 0; x < screen.DeviceWidth(); ++x)
          if (screen.Pixel(x, y) != clBlack)
            ++(x >= picture.Left && x < picture.Right && y >= picture.Top && y < picture.Bottom ? inside : outside);
      EXPECT_EQ(outside, 0) << "after cycle " << cycles;
      EXPECT_GT(inside, 0);
    }
    previous_step = saver.f.Step;
  }
  EXPECT_EQ(cycles, 2);
}

TEST(ScreenLayoutTest, ScaleFromTheSystemTheHeightOrTheUser) {
  const struct {
    int width, height;
    double factor;
    std::optional<int> forced;
    int scale, shrink, logical_width, logical_height;
  } cases[] = {
      {1920, 1080, 1.0, {}, 1, 1, 1920, 1080},   // today's screen
      {3840, 2160, 1.0, {}, 2, 1, 1920, 1080},   // 4K without a setting: by its height
      {3840, 2160, 2.0, {}, 2, 1, 1920, 1080},   // Xft.dpi 192
      {2560, 1600, 1.49, {}, 1, 1, 2560, 1600},  // under 1.5 rounds down
      {2560, 1600, 1.5, {}, 2, 1, 1280, 800},    // 1.5 rounds up
      {2880, 1800, 2.5, {}, 3, 1, 960, 600},
      {5760, 3240, 1.0, {}, 3, 1, 1920, 1080},
      {3841, 2161, 1.0, {}, 2, 1, 1920, 1080},   // the odd device pixel is left over
      {3840, 2160, 2.0, 1, 1, 1, 3840, 2160},    // KVELO_SCALE=1
      {1920, 1080, 1.0, 3, 3, 1, 640, 360},      // KVELO_SCALE=3
      {400, 300, 2.0, {}, 1, 2, 800, 600},       // a preview: shrunk, its own aspect
      {320, 180, 1.0, 4, 1, 4, 1280, 720},       // a preview ignores the scale
      {152, 112, 1.0, {}, 1, 6, 912, 672},       // Windows' preview in the dialog
      {1000, 500, 1.0, {}, 1, 2, 2000, 1000},    // too low for the block
  };
  for (const auto& c : cases) {
    const ScreenLayout l = LayoutForWindow(c.width, c.height, c.factor, c.forced);
    EXPECT_EQ((std::array{l.Scale, l.Shrink, l.LogicalWidth, l.LogicalHeight}),
              (std::array{c.scale, c.shrink, c.logical_width, c.logical_height}))
        << c.width << "x" << c.height << " factor " << c.factor;
  }
}

TEST(ScreenLayoutTest, SystemFactorsFromXftDpiAndGdkScale) {
  const struct {
    const char* resources;
    double factor;
  } cases[] = {
      {"Xft.dpi:\t192\n", 2.0},
      {"Xft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", 1.5},
      {"Xft.dpi: 96", 1.0},
      {"Xft.dpi:\t96\nXft.dpi:\t288\n", 3.0},  // the last one holds
      {"*customization:\t-color\n", 0},
      {"Xft.dpi:\tlots\n", 0},
      {"Xft.dpix:\t192\n", 0},
      {"", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(XftDpiFactor(c.resources), c.factor) << c.resources;
  EXPECT_EQ(GdkScaleFactor("2"), 2.0);
  EXPECT_EQ(GdkScaleFactor(nullptr), 0);
  EXPECT_EQ(GdkScaleFactor("1.5"), 0);
  EXPECT_EQ(GdkScaleFactor("0"), 0);
}

TEST(ScreenLayoutTest, KveloScaleTakesOneToEightAndWarnsOtherwise) {
  std::string warning;
  EXPECT_EQ(ForcedScale(nullptr, &warning), std::nullopt);
  EXPECT_EQ(ForcedScale("1", &warning), 1);
  EXPECT_EQ(ForcedScale("8", &warning), 8);
  EXPECT_TRUE(warning.empty());
  for (const char* bad : {"0", "9", "", " 2", "2 ", "2.0", "-1", "12", "x"}) {
    warning.clear();
    EXPECT_EQ(ForcedScale(bad, &warning), std::nullopt) << bad;
    EXPECT_NE(warning.find("KVELO_SCALE"), std::string::npos) << bad;
  }
}

}  // namespace
}  // namespace kvelo
