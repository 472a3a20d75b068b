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
#include "platform/device_pixels.h"
#include "platform/screen_layout.h"
#include "saver/picture_sequences.h"
#include "saver/stored_pictures.h"
#include "support/saver_rig.h"

namespace kvelo {
namespace {

int Channel(TColor c, int shift) { return static_cast<int>((c >> shift) & 255); }

// The device pixels under one logical pixel.
TRect BlockOf(int x, int y, double s) { return ToDevice({x, y, x + 1, y + 1}, s); }

// The mean of the device pixels under one logical pixel.
TColor MeanOfBlock(const TBitmap& screen, int x, int y, double s) {
  const TRect b = BlockOf(x, y, s);
  int sum[3] = {0, 0, 0};
  for (int dy = b.Top; dy < b.Bottom; ++dy)
    for (int dx = b.Left; dx < b.Right; ++dx)
      for (int c = 0; c < 3; ++c) sum[c] += Channel(screen.Pixel(dx, dy), 16 - 8 * c);
  const int n = b.Width() * b.Height();
  return MakeColor((sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n);
}

// The smallest rectangle holding every pixel that is not black.
TRect InkedArea(const TBitmap& screen) {
  TRect r{screen.Width(), screen.Height(), 0, 0};
  for (int y = 0; y < screen.Height(); ++y)
    for (int x = 0; x < screen.Width(); ++x)
      if (screen.Pixel(x, y) != clBlack)
        r = {std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x + 1), std::max(r.Bottom, y + 1)};
  return r;
}

// The logical pixels that a rectangle of device pixels touches.
TRect LogicalArea(const TRect& device, double s) {
  return {LogicalPixelsIn(device.Left, s), LogicalPixelsIn(device.Top, s), LogicalPixelsIn(device.Right - 1, s) + 1,
          LogicalPixelsIn(device.Bottom - 1, s) + 1};
}

// Compares the scaled screen reduced by averaging with the 1x one over the
// logical rectangle.
void Compare(const TBitmap& big, const TBitmap& small, TRect area, double s, double& sum, long& pixels) {
  area = area.Intersect({0, 0, small.Width(), small.Height()});
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x) {
      const TColor a = MeanOfBlock(big, x, y, s), b = small.Pixel(x, y);
      for (int c = 0; c < 3; ++c) sum += std::abs(Channel(a, 16 - 8 * c) - Channel(b, 16 - 8 * c));
      ++pixels;
    }
}

// The saver on a screen of device_width x device_height at scale s, beside
// the same saver on the logical screen at scale 1.
struct ScaledPair {
  int logical_width, logical_height;
  double scale;
};

TEST(ScreenScaleTest, AScaledScreenIsTheOneTimesSaverSharper) {
  const ScaledPair pairs[] = {
      {1920, 1080, 2},      // 4K at scale 2 against 1080p
      {1024, 768, 1.5},     // the scales that are not whole
      {1024, 768, 1.875},   // 1440p
      {1365, 768, 2.8125},  // 4K at its designed scale
  };
  const CivilDate day{25, 12, 2024};
  for (const ScaledPair& pair : pairs) {
    const double s = pair.scale;
    SCOPED_TRACE("scale " + std::to_string(s));
    HeadlessSaver hd(pair.logical_width, pair.logical_height, day, 7, {"/s"}, "/nonexistent/", 1);
    HeadlessSaver big(ToDevicePixel(pair.logical_width, s), ToDevicePixel(pair.logical_height, s), day, 7, {"/s"},
                      "/nonexistent/", s);
    ASSERT_EQ(big.f.ClientWidth(), pair.logical_width);
    ASSERT_EQ(big.f.ClientHeight(), pair.logical_height);
    double worst = 0, total = 0;
    long compared = 0;
    // Two whole cycles, to the middle of the second cycle's 20 s wait.
    // Measure: the mean absolute difference of a colour channel (0 .. 255)
    // between the scaled frame reduced by averaging and the 1x frame, over
    // the pixels each tick changed, over all of them, and over the whole
    // block at rest.
    int rests = 0;
    for (int tick = 1; tick <= 5000 && rests < 2; ++tick) {
      hd.Tick();
      big.Tick();
      ASSERT_EQ(hd.f.Step, big.f.Step) << "tick " << tick;
      ASSERT_EQ(hd.f.Busy, big.f.Busy) << "tick " << tick;
      ASSERT_EQ(hd.f.OffsetX, big.f.OffsetX) << "tick " << tick;
      // Only what this tick changed can differ; the rest was compared before.
      double sum = 0;
      long pixels = 0;
      for (int i = 0; i < hd.f.Damage.Count(); ++i)
        Compare(big.host.Screen(), hd.host.Screen(), hd.f.Damage[i], s, sum, pixels);
      for (int i = 0; i < big.f.Damage.Count(); ++i)
        Compare(big.host.Screen(), hd.host.Screen(), LogicalArea(big.f.Damage[i], s), s, sum, pixels);
      hd.f.Damage.Clear();
      big.f.Damage.Clear();
      if (hd.f.Step == 59 && hd.f.Busy == 300) {  // in the middle of the 20 s wait: everything at rest
        double rest_sum = 0;
        long rest_pixels = 0;
        Compare(big.host.Screen(), hd.host.Screen(), InkedArea(hd.host.Screen()), s, rest_sum, rest_pixels);
        ASSERT_GT(rest_pixels, 20000);
        EXPECT_LE(rest_sum / (3.0 * static_cast<double>(rest_pixels)), 8.0) << "tick " << tick << ": the frame at rest";
        ++rests;
      }
      if (pixels == 0) continue;
      compared += pixels;
      const double mean = sum / (3.0 * static_cast<double>(pixels));
      if (mean > worst) worst = mean;
      // A zoom's first frames sample a few pixels of the panel, which at
      // another resolution are other pixels; at a scale that is not whole
      // the frames of a few pixels sample others still.
      if (IsWholeScale(s) || pixels >= 100) {
        ASSERT_LE(mean, 64.0) << "tick " << tick << " step " << hd.f.Step << " busy " << hd.f.Busy;
      }
      total += sum;
    }
    EXPECT_GT(compared, 500000) << "the cycles drew";
    std::printf("reduced scale %.4f against 1x: %.3f over %ld changed pixels, worst tick %.2f\n", s,
                total / (3.0 * static_cast<double>(compared)), compared, worst);
    EXPECT_EQ(rests, 2);
    // Where the scale is not whole, the blocks under logical pixels are one
    // or two device pixels wide, and averaging them aliases by itself.
    EXPECT_LE(total / (3.0 * static_cast<double>(compared)), IsWholeScale(s) ? 2.0 : 4.0)
        << "over every pixel that changed";
  }
}

// The verse's text on a scaled screen is drawn from a font s times the
// size, not enlarged pixels: many of the device blocks under one logical
// pixel are not one colour, as they would all be if it were enlarged.
TEST(ScreenScaleTest, TextIsRasterisedAtTheScaleNotEnlarged) {
  const struct {
    double scale;
    double mixed;  // the least share of inked blocks that are not one colour
  } cases[] = {{2, 0.3}, {1.5, 0.3}, {1.875, 0.3}, {2.8125, 0.3}};
  for (const auto& c : cases) {
    SCOPED_TRACE("scale " + std::to_string(c.scale));
    HeadlessSaver big(ToDevicePixel(1024, c.scale), ToDevicePixel(768, c.scale), {25, 12, 2024}, 7, {"/s"},
                      "/nonexistent/", c.scale);
    big.Tick(400);  // the first verse has zoomed in (it starts the first cycle)
    const TBitmap& screen = big.host.Screen();
    const int top = big.f.TextTop + big.f.OffsetY, left = big.f.TextLeft + big.f.OffsetX;
    long inked = 0, mixed = 0;
    for (int y = top; y < big.f.TextBottom + big.f.OffsetY; ++y)
      for (int x = left; x < left + 450; ++x) {
        const TRect b = BlockOf(x, y, c.scale);
        const TColor first = screen.Pixel(b.Left, b.Top);
        bool any = false, differ = false;
        for (int dy = b.Top; dy < b.Bottom; ++dy)
          for (int dx = b.Left; dx < b.Right; ++dx) {
            any |= screen.Pixel(dx, dy) != clBlack;
            differ |= screen.Pixel(dx, dy) != first;
          }
        if (!any) continue;
        ++inked;
        mixed += differ;
      }
    ASSERT_GT(inked, 2000) << "the verse is on the screen";
    std::printf("scale %.4f: %.3f of the inked blocks mixed\n", c.scale,
                static_cast<double>(mixed) / static_cast<double>(inked));
    EXPECT_GT(static_cast<double>(mixed) / static_cast<double>(inked), c.mixed);
  }
}

TEST(ScreenScaleTest, StoredPicturesComeAtTheirOwnScaleOrRepeatEvenly) {
  const struct {
    double screen;
    int drawn;
  } cases[] = {{1, 1}, {2, 2},       {3, 3},     {4, 4},      {5, 4},   {6, 3},    {7, 4},
               {8, 4}, {1.40625, 2}, {1.875, 2}, {2.8125, 3}, {3.5, 4}, {5.625, 4}};
  for (const auto& c : cases) EXPECT_EQ(PictureScaleFor(c.screen), c.drawn) << c.screen;
  for (const double scale : {3.0, 2.8125}) {
    HeadlessSaver uhd(3840, 2160, {25, 12, 2024}, 7, {"/s"}, "/nonexistent/", scale);
    for (const TImage& image : uhd.f.kveloobr_) {
      EXPECT_EQ(image.Picture.Scale(), scale);
      EXPECT_EQ(image.Picture.DeviceWidth(), ToDevicePixel(image.Width(), scale));
      EXPECT_EQ(image.Picture.DeviceHeight(), ToDevicePixel(image.Height(), scale));
    }
  }
}

// A resize in the middle of a cycle clears the screen and starts a new
// cycle, centred on the new screen, on the next tick.
TEST(ScreenScaleTest, ResizeStartsACycleLaidOutForTheNewSize) {
  const struct { int width, height, scale; } sizes[] = {{1920, 1080, 1}, {800, 500, 1}, {3840, 2160, 2}};
  for (const auto& size : sizes) {
    HeadlessSaver saver(1280, 720, {25, 12, 2024}, 7, {"/s"}, "/nonexistent/", 1);
    saver.Tick(900);  // in the 20 s wait of the first cycle, the verse on screen
    ASSERT_GT(testing::NonBlackPixels(saver.host.Screen()), 1000);
    saver.host.Resize(size.width, size.height, size.scale);
    EXPECT_EQ(testing::NonBlackPixels(saver.host.Screen()), 0) << "cleared";
    saver.Tick();
    const int logical_width = size.width / size.scale, logical_height = size.height / size.scale;
    EXPECT_EQ(saver.f.RangeX, logical_width - WidestStripWidth(saver.f));
    EXPECT_EQ(saver.f.RangeY, logical_height - 230 - 50);
    EXPECT_EQ(saver.f.OffsetX, RoundHalfEven(saver.f.RangeX / 2.0)) << "centred again";
    EXPECT_EQ(saver.f.Step, 39) << "the verse zooms in at once";
    EXPECT_EQ(saver.f.Busy, 1);
    EXPECT_EQ(saver.f.Panel.Scale(), size.scale);
    saver.Tick(21);
    EXPECT_GT(testing::NonBlackPixels(saver.host.Screen()), 1000) << "the first line is up";
  }
}

// Slides move 2 logical pixels a frame and every edge lands where the same
// rounding puts it: at scale 3, and at scales that are not whole, as at 1, a
// cycle leaves only its verse picture.
TEST(ScreenScaleTest, CyclesLeaveNoTrailAtAnyScale) {
  for (const double s : {3.0, 1.5, 1.875, 2.8125, 1.40625}) {
    SCOPED_TRACE("scale " + std::to_string(s));
    HeadlessSaver saver(ToDevicePixel(768, s), ToDevicePixel(600, s), {16, 7, 2024}, 11, {"/s"}, "/nonexistent/", s);
    const TBitmap& screen = saver.host.Screen();
    int cycles = 0, previous_step = 0;
    for (int tick = 0; tick < 6000 && cycles < 2; ++tick) {
      saver.Tick();
      if (previous_step == 99 && saver.f.Step == 0) {
        ++cycles;
        const TRect picture =
            ToDevice({saver.f.OffsetX, saver.f.TextTop + saver.f.OffsetY, saver.f.OffsetX + saver.f.kveloobr.Width(),
                      saver.f.TextTop + saver.f.OffsetY + saver.f.kveloobr.Height()},
                     s);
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
}

TEST(ScreenLayoutTest, ScaleFromTheSystemTheDesignedSizeOrTheUser) {
  constexpr ScreenUse kGiven = ScreenUse::GivenWindow;
  const struct {
    int width, height;
    double factor;
    std::optional<double> forced;
    double scale;
    int shrink, logical_width, logical_height;
    ScreenUse use = ScreenUse::FullScreen;
  } cases[] = {
      {1024, 768, 1.0, {}, 1, 1, 1024, 768},  // the screen it was drawn for
      {800, 600, 1.0, {}, 1, 1, 800, 600},
      {1366, 768, 1.0, {}, 1, 1, 1366, 768},         // as high as the design
      {1920, 1080, 1.0, {}, 1.40625, 1, 1365, 768},  // today's screen: by its height, not whole
      {2560, 1440, 1.0, {}, 1.875, 1, 1365, 768},
      {3440, 1440, 1.0, {}, 1.875, 1, 1834, 768},       // ultra-wide: wider, as high
      {1080, 1920, 1.0, {}, 1.0546875, 1, 1024, 1820},  // portrait: by its width
      {3840, 2160, 1.0, {}, 2.8125, 1, 1365, 768},
      {3840, 2160, 3.0, {}, 3, 1, 1280, 720},  // Xft.dpi 288: the desktop's larger factor
      {2560, 1600, 1.49, {}, 1600.0 / 768, 1, 1229, 768},
      {2880, 1800, 2.5, {}, 3, 1, 960, 600},  // 2.5 rounds up
      {7680, 4320, 1.0, {}, 5.625, 1, 1365, 768},
      {3841, 2161, 1.0, {}, 2161.0 / 768, 1, 1365, 768},  // the odd device pixel is left over
      {3840, 2160, 2.0, 1, 1, 1, 3840, 2160},             // KVELO_SCALE=1
      {1920, 1080, 1.0, 3, 3, 1, 640, 360},               // KVELO_SCALE=3
      {1920, 1080, 1.0, 1.5, 1.5, 1, 1280, 720},          // KVELO_SCALE=1.5
      {640, 480, 1.0, {}, 1, 1, 640, 480},                // a small full screen: as laid out
      {1000, 500, 1.0, {}, 1, 1, 1000, 500},
      {640, 480, 1.0, {}, 1, 2, 1280, 960, kGiven},  // a preview of that size: shrunk
      {400, 300, 2.0, {}, 1, 2, 800, 600, kGiven},   // a preview: shrunk, its own aspect
      {320, 180, 1.0, 4, 1, 4, 1280, 720, kGiven},   // a preview ignores the scale
      {152, 112, 1.0, {}, 1, 6, 912, 672, kGiven},   // Windows' preview in the dialog
      {600, 400, 1.0, {}, 1, 2, 1200, 800},          // below 640 x 480 even a full screen is shrunk
      {1024, 768, 1.0, {}, 1, 1, 1024, 768, kGiven},
  };
  for (const auto& c : cases) {
    const ScreenLayout l = LayoutForWindow(c.width, c.height, c.factor, c.forced, c.use);
    const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height) + " factor " +
                             std::to_string(c.factor) + (c.use == kGiven ? " given" : "");
    EXPECT_DOUBLE_EQ(l.Scale, c.scale) << what;
    EXPECT_EQ((std::array{l.Shrink, l.LogicalWidth, l.LogicalHeight}),
              (std::array{c.shrink, c.logical_width, c.logical_height}))
        << what;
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
  for (const auto& [text, scale] : std::initializer_list<std::pair<const char*, double>>{
           {"1", 1}, {"8", 8}, {"1.5", 1.5}, {"2.0", 2}, {"1.25", 1.25}, {"7.99", 7.99}}) {
    EXPECT_EQ(ForcedScale(text, &warning), scale) << text;
  }
  EXPECT_TRUE(warning.empty());
  for (const char* bad : {"0", "9", "", " 2", "2 ", "-1", "12", "x", "0.5", "8.5", "1.", ".5", "1.2.3", "1e1"}) {
    warning.clear();
    EXPECT_EQ(ForcedScale(bad, &warning), std::nullopt) << bad;
    EXPECT_NE(warning.find("KVELO_SCALE"), std::string::npos) << bad;
  }
}

}  // namespace
}  // namespace kvelo
