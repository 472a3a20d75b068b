// The space strip: small galaxies of several shapes alternating with
// coloured nebulae, on a band of faint stars.
#include <cmath>

#include "exposure.hpp"
#include "galaxy.hpp"
#include "noise.hpp"
#include "pictures.hpp"
#include "stars.hpp"

namespace artgen {

void draw_strip_galaxies(Canvas& c) {
  Rng rng(666);
  const double W = c.width(), H = c.height();
  star_field(c, rng, 420, 0.6);
  const int n = 8;
  const double step = (W - 2 * kMargin) / n;
  const Rgb nebula_colours[] = {{1.0, 0.15, 0.25}, {0.2, 0.6, 0.7}, {0.9, 0.3, 0.7}, {1.0, 0.55, 0.2}};
  for (int i = 0; i < n; ++i) {
    double cx = kMargin + step * (i + 0.5), cy = H / 2;
    if (i % 2 == 0) {
      Galaxy g(cx, cy, 15 + rng.range(0, 4));
      g.incline = (i % 4 == 0) ? 0.9 : 0.38;
      g.angle = rng.range(-0.8, 0.8);
      g.brightness = 1.1;
      g.seed = unsigned(100 + i);
      add_knots(g, rng, 14);
      draw_galaxy(c, g, 1.0);
    } else {
      Rgb tint = nebula_colours[(i / 2) % 4];
      unsigned seed = unsigned(200 + i);
      // An oval cloud that fades out within its own place in the row, so
      // none touches the strip's edges.
      const double half = step / 2 - 3;
      expose_over(c, 1, [&](double x, double y, Rgb& l, double&) {
        double dx = (x - cx) / 23, dy = (y - cy) / 10.5;
        double r2 = dx * dx + dy * dy;
        double room = 1 - smoothstep(half * 0.6, half, std::fabs(x - cx));
        if (r2 > 4 || room <= 0) return;
        double f = fbm2(x * 0.08, y * 0.08, 5, seed);
        double v = room * std::exp(-r2 * 1.6) * std::max(0.0, 0.6 + 1.2 * f);
        l = tint * (1.4 * v) + Rgb{1, 0.9, 0.8} * (0.3 * v * v);
      });
      star(c, cx + rng.range(-4, 4), cy + rng.range(-3, 3), 0.9, {0.85, 0.9, 1.0});
    }
  }
  c.feather(3);
}

}  // namespace artgen
