// The leads are found by their colour (dark and grey, not the wall's
// exact black), their coverage blurred over a radius in picture units:
// wide for how near a piece of glass lies to a lead, narrow for the
// slope of the came's flanges, which gives its light.
#include "glass_weather.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "canvas.hpp"
#include "noise.hpp"

namespace artgen {
namespace {

void box_pass(std::vector<double>& img, int w, int h, int r, bool horizontal) {
  std::vector<double> out(img.size());
  const int n = horizontal ? w : h, lines = horizontal ? h : w;
  for (int l = 0; l < lines; ++l) {
    auto at = [&](int i) { return horizontal ? img[size_t(l) * w + i] : img[size_t(i) * w + l]; };
    double sum = 0;
    for (int i = -r; i <= r; ++i) sum += at(std::clamp(i, 0, n - 1));
    for (int i = 0; i < n; ++i) {
      (horizontal ? out[size_t(l) * w + i] : out[size_t(i) * w + l]) = sum / (2 * r + 1);
      sum += at(std::min(i + r + 1, n - 1)) - at(std::max(i - r, 0));
    }
  }
  img.swap(out);
}

// Three box passes, nearly a Gaussian, spreading about `spread` device pixels.
std::vector<double> soften(std::vector<double> img, int w, int h, double spread) {
  const int r = std::max(1, int(std::lround(-0.5 + std::sqrt(0.25 + spread * spread))));
  for (int pass = 0; pass < 3; ++pass) {
    box_pass(img, w, h, r, true);
    box_pass(img, w, h, r, false);
  }
  return img;
}

void weather_in_place(Canvas& c, unsigned seed) {
  const int w = c.device_width(), h = c.device_height(), s = c.scale();
  const std::vector<Rgb8> px = c.pixels();
  std::vector<double> lead(px.size());
  for (size_t i = 0; i < px.size(); ++i) {
    const Rgb8 p = px[i];
    int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
    if (hi == 0) continue;  // the wall round the window
    lead[i] = (1 - smoothstep(26, 62, hi)) * (1 - smoothstep(10, 26, hi - lo));
  }
  const std::vector<double> near = soften(lead, w, h, 0.75 * s);
  const std::vector<double> slope = soften(lead, w, h, 0.3 * s);
  auto at = [&](const std::vector<double>& f, int x, int y) {
    return f[size_t(std::clamp(y, 0, h - 1)) * w + std::clamp(x, 0, w - 1)];
  };
  c.filter([&](double x, double y, Rgb col) {
    if (col.r + col.g + col.b == 0) return col;
    const int ix = std::clamp(int(std::lround(x * s)), 0, w - 1), iy = std::clamp(int(std::lround(y * s)), 0, h - 1);
    const double l = at(lead, ix, iy), n = at(near, ix, iy);
    // Glass: shaded under the flange and eaten by the weather near it,
    // in pits and patches that differ along each lead.
    double edge = smoothstep(0.04, 0.55, n);
    double crust = 0.5 + 0.5 * fbm2(x * 0.7, y * 0.7, 2, seed);
    double pits = smoothstep(0.55, 0.8, noise2(x * 2.3, y * 2.3, seed + 1));
    double dim = 1 - edge * (0.22 + 0.22 * crust) - edge * 0.35 * pits;
    Rgb glass = col * std::max(0.3, dim);
    // Lead: dull grey, lit on the flange that faces up and to the left
    // (where the blurred coverage rises towards the lower right).
    double gx = (at(slope, ix + 1, iy) - at(slope, ix - 1, iy)) * s / 2;
    double gy = (at(slope, ix, iy + 1) - at(slope, ix, iy - 1)) * s / 2;
    double g = std::hypot(gx, gy);
    double facing = g > 1e-6 ? (gx * 0.7071 + gy * 0.7071) / g : 0;
    double lit = smoothstep(0.1, 0.9, facing) * smoothstep(0.05, 0.6, g);
    double grain = 0.02 * noise2(x * 3.1, y * 3.1, seed + 2);
    Rgb came = Rgb{0.09, 0.09, 0.095} + Rgb{0.26, 0.26, 0.25} * lit * lit + Rgb{grain, grain, grain};
    return clamp01(mix(glass, came, l));
  });
}

}  // namespace

void weather_glass(Canvas& c, unsigned seed, const std::function<void(Canvas&)>& paint) {
  // A lead a pixel or less wide is too thin to find by its colour, so
  // every scale takes the weathering of one fine drawing of the window
  // (made once per window) and adds what it changed, averaged over each
  // of its own pixels; so the scales agree with each other.
  constexpr int kFine = 12;
  struct Fine {
    int width, height;
    std::vector<Rgb8> before, after;
  };
  if (kFine % c.scale() != 0) {
    weather_in_place(c, seed);
    return;
  }
  static std::map<unsigned, Fine> made;
  auto it = made.find(seed);
  if (it == made.end() || it->second.width != c.width() || it->second.height != c.height()) {
    Canvas hi(c.width(), c.height(), kFine);
    paint(hi);
    Fine f{c.width(), c.height(), hi.pixels(), {}};
    weather_in_place(hi, seed);
    f.after = hi.pixels();
    it = made.insert_or_assign(seed, std::move(f)).first;
  }
  const Fine& f = it->second;
  const int s = c.scale(), k = kFine / s, hw = c.width() * kFine;
  c.filter([&](double x, double y, Rgb col) {
    if (col.r + col.g + col.b == 0) return col;
    const int ix = int(std::lround(x * s)), iy = int(std::lround(y * s));
    Rgb delta{};
    for (int j = 0; j < k; ++j)
      for (int i = 0; i < k; ++i) {
        size_t at = size_t(iy * k + j) * hw + (ix * k + i);
        delta += Rgb{double(f.after[at].r) - f.before[at].r, double(f.after[at].g) - f.before[at].g,
                     double(f.after[at].b) - f.before[at].b};
      }
    return clamp01(col + delta * (1.0 / (255.0 * k * k)));
  });
}

}  // namespace artgen
