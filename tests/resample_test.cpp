// Resampling a stored picture to a scale that is not whole: by areas, so a
// plain colour stays exactly that colour and the picture keeps its light.
#include <gtest/gtest.h>

#include "platform/resample.h"

namespace kvelo {
namespace {

// A picture of w x h logical pixels drawn at a whole scale, each logical
// pixel one colour from `colour_of`.
template <class ColourOf>
TBitmap Drawn(int w, int h, int scale, ColourOf colour_of) {
  TBitmap b;
  b.SetScale(scale);
  b.SetSize(w, h);
  for (int y = 0; y < b.DeviceHeight(); ++y)
    for (int x = 0; x < b.DeviceWidth(); ++x) b.SetPixel(x, y, colour_of(x / scale, y / scale));
  return b;
}

double MeanRed(const TBitmap& b) {
  double sum = 0;
  for (int y = 0; y < b.DeviceHeight(); ++y)
    for (int x = 0; x < b.DeviceWidth(); ++x) sum += RedOf(b.Pixel(x, y));
  return sum / (static_cast<double>(b.DeviceWidth()) * b.DeviceHeight());
}

TEST(ResampleTest, APlainColourStaysItsColourAndAPictureItsLight) {
  const struct {
    int drawn;
    double scale;
  } cases[] = {{2, 1.40625}, {2, 1.875}, {3, 2.8125}, {4, 3.5}, {2, 1.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.drawn) + "x to " + std::to_string(c.scale));
    const TColor plum = MakeColor(123, 45, 201);
    TBitmap plain = Drawn(17, 9, c.drawn, [&](int, int) { return plum; });
    plain.SetPalette({plum});
    TBitmap out;
    ResampleToScale(plain, c.scale, out);
    EXPECT_EQ(out.Width(), 17);
    EXPECT_EQ(out.Height(), 9);
    EXPECT_EQ(out.Scale(), c.scale);
    TColor only = 0;
    ASSERT_TRUE(out.IsOneColour(&only));
    EXPECT_EQ(only, plum);
    EXPECT_EQ(out.Palette(), std::vector<TColor>{plum});

    const TBitmap checks = Drawn(16, 16, c.drawn, [](int x, int y) { return (x + y) % 2 ? clWhite : clBlack; });
    ResampleToScale(checks, c.scale, out);
    EXPECT_NEAR(MeanRed(out), MeanRed(checks), 2.0);
  }
}

}  // namespace
}  // namespace kvelo
