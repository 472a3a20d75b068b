// Gas clouds: the blue reflection haze of a young cluster and a red
// emission nebula ringed round its cluster.
#include <cmath>
#include <vector>

#include "exposure.hpp"
#include "noise.hpp"
#include "pictures.hpp"
#include "stars.hpp"

namespace artgen {
namespace {

// Big soft glow around a bright star, wider than the star's own halo.
void star_glow(Canvas& c, double x, double y, double size, Rgb tint) {
  c.glow([&](double px, double py) {
    double d = std::hypot(px - x, py - y);
    return tint * (0.35 * std::exp(-d / size));
  });
}

}  // namespace

void draw_blue_cluster(Canvas& c) {
  Rng rng(202);
  star_field(c, rng, 380, 0.6);
  // The seven sisters and a few more, in their familiar little dipper.
  const double sisters[][3] = {
      {96, 74, 1.35}, {138, 78, 1.05}, {142, 66, 0.8}, {80, 90, 1.0}, {58, 74, 1.1},
      {72, 56, 1.05}, {60, 44, 0.85}, {50, 57, 0.75}, {74, 40, 0.6}, {112, 96, 0.55},
      {122, 60, 0.5}, {90, 112, 0.45}, {38, 96, 0.5}};
  expose_over(c, 2, [&](double x, double y, Rgb& l, double&) {
    double haze = 0;
    for (auto& s : sisters) {
      double d = std::hypot(x - s[0], y - s[1]);
      haze += s[2] * std::exp(-d / 15);
    }
    // Streaky wisps running diagonally, as the dust drifts past the stars.
    double sx = x * 0.8 + y * 0.5, sy = -x * 0.5 + y * 0.8;
    double wisp = ridged2(sx * 0.02, sy * 0.09, 5, 21);
    double base = 0.5 + 0.5 * fbm2(x * 0.02, y * 0.02, 4, 22);
    double v = haze * (0.15 + 1.0 * wisp * wisp) * base;
    l = Rgb{0.16, 0.32, 0.85} * (0.5 * v);
  });
  for (auto& s : sisters) {
    star_glow(c, s[0], s[1], 2.5 + 3 * s[2], Rgb{0.45, 0.65, 1.0} * (1.1 * s[2] * s[2]));
    star(c, s[0], s[1], 1.1 * s[2], {0.78, 0.87, 1.0});
  }
  c.feather(4);
}

void draw_red_nebula(Canvas& c) {
  Rng rng(707);
  const double cx = 86, cy = 97;
  // A rich field, as along the Milky Way: many faint stars, a few bright.
  star_field(c, rng, 1100, 0.75);
  star_field(c, rng, 1400, 0.3);
  expose_over(c, 2, [&](double x, double y, Rgb& l, double& ab) {
    double dx = x - cx, dy = y - cy;
    double wx = dx + 12 * fbm2(x * 0.025, y * 0.025, 3, 71);
    double wy = dy + 12 * fbm2(x * 0.025, y * 0.025 + 5, 3, 72);
    double r = std::sqrt(wx * wx + wy * wy);
    // A thick ring, hollow where the central stars have blown the gas away.
    double ring = smoothstep(10, 30, r) * std::exp(-std::pow(std::max(0.0, r - 34) / 24, 2));
    double tex = 0.4 + 0.95 * fbm2(x * 0.05, y * 0.05, 5, 73) +
                 0.5 * ridged2(x * 0.03, y * 0.03, 4, 74);
    // The cloud ends inside the picture: an ellipse of the picture's
    // shape, measured without the warp so no lobe reaches an edge.
    double e = std::hypot(dx / (cx - kMargin), dy / (cy - kMargin));
    double glow = ring * std::max(0.0, tex) * (1 - smoothstep(0.62, 0.9, e));
    l = Rgb{1.0, 0.08, 0.13} * (1.6 * glow) + Rgb{1.0, 0.45, 0.5} * (0.25 * glow * glow);
    // Dark globules and lanes eat into the ring.
    double g = smoothstep(0.3, 0.6, fbm2(x * 0.06 + 7, y * 0.06, 4, 75));
    double a = 0.9 * g * smoothstep(18, 30, r) * (1 - smoothstep(60, 80, r));
    l = l * (1 - a);
    ab = 0.6 * a;
  }, 1.0);
  // The cluster in the hole.
  for (int i = 0; i < 12; ++i) {
    double a = rng.range(0, 6.283), d = 12 * std::sqrt(rng.uniform());
    star(c, cx + d * std::cos(a), cy + d * std::sin(a), rng.range(0.55, 1.1), {0.8, 0.88, 1.0});
  }
  c.feather(4);
}

}  // namespace artgen
