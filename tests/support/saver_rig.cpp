#include "support/saver_rig.h"

namespace kvelo::testing {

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
  area = area.Intersect({0, 0, bitmap.Width(), bitmap.Height()});
  long n = 0;
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x) n += bitmap.Pixel(x, y) != clBlack;
  return n;
}

long NonBlackPixels(const TBitmap& bitmap) { return NonBlackPixels(bitmap, {0, 0, bitmap.Width(), bitmap.Height()}); }

}  // namespace kvelo::testing
