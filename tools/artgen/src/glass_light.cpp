// Irradiation: the bright part of the picture, blurred by three box passes
// (nearly a Gaussian) of a radius in picture units, so every scale spreads
// the light the same distance, added back over the leads and glass but
// not over the black round the window.
#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas.hpp"
#include "glass.hpp"

namespace artgen {
namespace {

void box_pass(std::vector<Rgb>& img, int w, int h, int r, bool horizontal) {
  std::vector<Rgb> out(img.size());
  const int n = horizontal ? w : h, lines = horizontal ? h : w;
  for (int l = 0; l < lines; ++l) {
    auto at = [&](int i) -> Rgb& { return horizontal ? img[size_t(l) * w + i] : img[size_t(i) * w + l]; };
    Rgb sum{};
    for (int i = -r; i <= r; ++i) sum += at(std::clamp(i, 0, n - 1));
    for (int i = 0; i < n; ++i) {
      (horizontal ? out[size_t(l) * w + i] : out[size_t(i) * w + l]) = sum * (1.0 / (2 * r + 1));
      sum += at(std::min(i + r + 1, n - 1));
      sum = sum - at(std::max(i - r, 0));
    }
  }
  img.swap(out);
}

}  // namespace

void irradiate(Canvas& c, double radius, double strength) {
  const int w = c.device_width(), h = c.device_height();
  const std::vector<Rgb8> px = c.pixels();
  std::vector<Rgb> light(px.size());
  for (size_t i = 0; i < px.size(); ++i) {
    Rgb v{px[i].r / 255.0, px[i].g / 255.0, px[i].b / 255.0};
    double lum = 0.3 * v.r + 0.55 * v.g + 0.15 * v.b;
    light[i] = v * smoothstep(0.45, 0.9, lum);
  }
  // Three passes of radius r spread by sqrt(r(r + 1)) device pixels.
  const double spread = radius * c.scale();
  const int r = std::max(1, int(std::lround(-0.5 + std::sqrt(0.25 + spread * spread))));
  for (int pass = 0; pass < 3; ++pass) {
    box_pass(light, w, h, r, true);
    box_pass(light, w, h, r, false);
  }
  const int s = c.scale();
  c.filter([&](double x, double y, Rgb col) {
    int ix = std::clamp(int(std::lround(x * s)), 0, w - 1), iy = std::clamp(int(std::lround(y * s)), 0, h - 1);
    if (col.r + col.g + col.b == 0) return col;  // the wall round the window stays dark
    return clamp01(col + light[size_t(iy) * w + ix] * strength);
  });
}

}  // namespace artgen
