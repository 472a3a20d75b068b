#include "platform/shrink.h"

#include <algorithm>

namespace kvelo {

TRect ShrinkInto(const TBitmap& screen, int k, const TRect& changed, uint32_t* window, int window_width,
                 int window_height, int pitch) {
  k = std::max(k, 1);
  const TRect r =
      TRect{changed.Left / k, changed.Top / k, (changed.Right + k - 1) / k, (changed.Bottom + k - 1) / k}.Intersect(
          {0, 0, std::min(window_width, screen.DeviceWidth() / k), std::min(window_height, screen.DeviceHeight() / k)});
  if (r.IsEmpty()) return r;
  const unsigned n = static_cast<unsigned>(k * k);
  for (int y = r.Top; y < r.Bottom; ++y) {
    uint32_t* out = window + static_cast<size_t>(y) * pitch;
    for (int x = r.Left; x < r.Right; ++x) {
      unsigned red = 0, green = 0, blue = 0;
      for (int dy = 0; dy < k; ++dy) {
        const uint32_t* in = screen.Row(y * k + dy) + x * k;
        for (int dx = 0; dx < k; ++dx) {
          red += (in[dx] >> 16) & 255;
          green += (in[dx] >> 8) & 255;
          blue += in[dx] & 255;
        }
      }
      out[x] = ((red + n / 2) / n) << 16 | ((green + n / 2) / n) << 8 | (blue + n / 2) / n;
    }
  }
  return r;
}

}  // namespace kvelo
