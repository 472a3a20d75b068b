// Checks on the indexed pictures, so that what the palette does to the
// colours is checked too, not only the painting.
#include "checks.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace artgen {

bool margin_is_black(const Indexed& im, int margin) {
  for (int y = 0; y < im.height; ++y)
    for (int x = 0; x < im.width; ++x) {
      if (x >= margin && y >= margin && x < im.width - margin && y < im.height - margin) continue;
      if (im.palette[im.index[size_t(y) * size_t(im.width) + size_t(x)]] != Rgb8{}) return false;
    }
  return true;
}

Likeness compare_reduced(const Indexed& one, const Indexed& scaled, int s) {
  const int w = one.width, h = one.height;
  // Per 1x pixel: the summed absolute channel difference.
  std::vector<double> diff(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double sum[3] = {0, 0, 0};
      for (int j = 0; j < s; ++j)
        for (int i = 0; i < s; ++i) {
          const Rgb8 c = scaled.palette[scaled.index[size_t(y * s + j) * size_t(scaled.width) + size_t(x * s + i)]];
          sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
        }
      const Rgb8 o = one.palette[one.index[size_t(y) * size_t(w) + size_t(x)]];
      const double n = s * s;
      diff[size_t(y) * size_t(w) + size_t(x)] =
          std::fabs(sum[0] / n - o.r) + std::fabs(sum[1] / n - o.g) + std::fabs(sum[2] / n - o.b);
    }
  Likeness l;
  for (double d : diff) l.mean += d;
  l.mean /= 3.0 * double(diff.size());
  const int b = 8;
  for (int by = 0; by + b <= h; by += b / 2)
    for (int bx = 0; bx + b <= w; bx += b / 2) {
      double sum = 0;
      for (int y = by; y < by + b; ++y)
        for (int x = bx; x < bx + b; ++x) sum += diff[size_t(y) * size_t(w) + size_t(x)];
      l.worst_block = std::max(l.worst_block, sum / (3.0 * b * b));
    }
  return l;
}

}  // namespace artgen
