/*
 * Draws the block glyphs pixel by pixel and examines bitmaps by their device pixels. Areas given
 * in logical pixels pass through DeviceArea, which scales and clips them, before their pixels are
 * counted.
 */
#include "support/saver_rig.h"

#include <functional>
#include <string_view>

#include "platform/device_pixels.h"

namespace kvelo::testing {

// Character i fills the columns from x + i * width up to the next cell: with width 10 and x = 10,
// the third one covers 30 to 39. Spaces leave the target as it was, and pixels outside it are
// skipped.
void BlockFont::DrawGlyphs(const TFont& font, std::string_view text, TBitmap& target, int x, int y, TColor) {
  LastDrawn = text;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ') continue;
    for (int yy = y; yy < y + height_; ++yy)
      for (int xx = x + static_cast<int>(i) * width_; xx < x + static_cast<int>(i + 1) * width_; ++xx)
        if (xx >= 0 && yy >= 0 && xx < target.Width() && yy < target.Height()) target.SetPixel(xx, yy, font.Color);
  }
}

long NonBlackPixels(const TBitmap& bitmap, TRect area) {
  const TRect device = DeviceArea(bitmap, area);
  long n = 0;
  for (int y = device.Top; y < device.Bottom; ++y)
    for (int x = device.Left; x < device.Right; ++x) n += bitmap.Pixel(x, y) != clBlack;
  return n;
}

long NonBlackPixels(const TBitmap& bitmap) { return NonBlackPixels(bitmap, {0, 0, bitmap.Width(), bitmap.Height()}); }

// Multiplying by 31 makes the order of the rows count. std::hash promises equal values only within
// one run, so do not store the result.
size_t ScreenHash(const TBitmap& screen) {
  size_t hash = 0;
  for (int y = 0; y < screen.DeviceHeight(); ++y) {
    const std::string_view row(reinterpret_cast<const char*>(screen.Row(y)), sizeof(uint32_t) * screen.DeviceWidth());
    hash = hash * 31 + std::hash<std::string_view>{}(row);
  }
  return hash;
}

TRect DeviceArea(const TBitmap& bitmap, TRect area) {
  return ToDevice(area, bitmap.Scale()).Intersect({0, 0, bitmap.DeviceWidth(), bitmap.DeviceHeight()});
}

}  // namespace kvelo::testing
