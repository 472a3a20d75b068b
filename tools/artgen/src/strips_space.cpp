// The space strip: small galaxies of several shapes alternating with
// coloured nebulae, on a band of faint stars.
#include <cmath>

#include "exposure.hpp"
#include "galaxy.hpp"
#include "noise.hpp"
#include "pictures.hpp"
#include "stars.hpp"

namespace artgen {
namespace {

// Spiral shapes for the galaxies; the row also holds an elliptical.
void set_design(Galaxy& g, int design, Rng& rng) {
  switch (design) {
    case 0:  // nearly face on, two open arms
      g.incline = 0.9;
      g.angle = rng.range(-0.8, 0.8);
      break;
    case 1:  // tilted, dust lane across the bulge
      g.incline = 0.4;
      g.angle = rng.range(-0.5, -0.2);
      break;
    default:  // seen edge on: a thin bright needle cut by its dust
      g.incline = 0.17;
      g.angle = rng.range(0.15, 0.3);
      g.bulge = 0.2;
      g.dust = 0.9;
      break;
  }
}

}  // namespace

void draw_strip_galaxies(Canvas& c) {
  Rng rng(666);
  const double W = c.width(), H = c.height(), cy = H / 2;
  // The band of the Milky Way along the strip: a faint, patchy glow that
  // wanders a little, thickest in the middle rows and gone by the border.
  auto band = [&](double x, double y) {
    double centre = cy + 2.5 * std::sin(x * 0.011 + 0.7);
    double d = (y - centre) / 7.5;
    return std::exp(-d * d) * (0.55 + 0.45 * fbm2(x * 0.035, y * 0.09, 4, 77));
  };
  expose_over(c, 1, [&](double x, double y, Rgb& l, double&) {
    l = Rgb{0.55, 0.58, 0.75} * (0.28 * std::max(0.0, band(x, y)));
  });
  star_field(c, rng, 420, 0.7);
  // The band's own stars: many and faint, crowded where the glow is.
  star_field(c, rng, 1800, 0.24, [&](double x, double y) { return band(x, y); });
  const int n = 8;
  const double step = (W - 2 * kMargin) / n;
  // An elliptical galaxy: a smooth yellow glow, brightest in the middle
  // and fading outwards, with no arms or dust.
  auto elliptical = [&](double gx, double gy, double radius, double flat, double angle) {
    const double ca = std::cos(angle), sa = std::sin(angle);
    expose_over(c, 2, [&](double x, double y, Rgb& l, double&) {
      double a = ((x - gx) * ca + (y - gy) * sa) / radius;
      double b = (-(x - gx) * sa + (y - gy) * ca) / (radius * flat);
      double r = std::sqrt(a * a + b * b);
      if (r > 1.4) return;
      l = Rgb{1.0, 0.84, 0.62} * (5.5 * std::exp(-3.4 * std::sqrt(r)) *
                                  (1 - smoothstep(0.8, 1.4, r)));
    }, 1.0, int(gx - radius * 1.5), int(gy - radius * 1.5), int(gx + radius * 1.5) + 1,
       int(gy + radius * 1.5) + 1);
  };
  const Rgb nebula_colours[] = {{1.0, 0.18, 0.28}, {0.15, 0.65, 0.8}, {0.95, 0.3, 0.75}, {1.0, 0.58, 0.2}};
  // Room above and below the middle before the black border.
  const double reach = H / 2 - kMargin - 1.5;
  for (int i = 0; i < n; ++i) {
    double cx = kMargin + step * (i + 0.5);
    if (i % 2 == 0) {
      // Face on, tilted, elliptical, edge on: no two alike.
      const int design = i / 2;
      if (design == 2) {
        elliptical(cx, cy, 13, 0.6, rng.range(-0.5, -0.2));
      } else {
        Galaxy g(cx, cy, design == 3 ? 20 : 15 + rng.range(0, 3));
        set_design(g, design, rng);
        g.brightness = 1.5;
        g.seed = unsigned(100 + i);
        add_knots(g, rng, 14);
        draw_galaxy(c, g, 1.25);
      }
    } else {
      Rgb tint = nebula_colours[(i / 2) % 4];
      const Rgb glow = mix(tint, {1, 1, 1}, 0.55);
      unsigned seed = unsigned(200 + i);
      // A cloud with a ragged outline that fades out within its own place
      // in the row and before the top and bottom border, so it is never
      // cut flat; bright filaments and a dark rift give it depth.
      const double half = step / 2 - 3;
      expose_over(c, 2, [&](double x, double y, Rgb& l, double& absorb) {
        double dx = (x - cx) / 22, dy = (y - cy) / 8.5;
        double ragged = 1 + 0.45 * fbm2(x * 0.06, y * 0.06, 3, seed + 1);
        double r2 = (dx * dx + dy * dy) / (ragged * ragged);
        double ex = (x - cx) / half, ey = (y - cy) / reach;
        double room = 1 - smoothstep(0.55, 1.0, std::sqrt(ex * ex + ey * ey));
        if (room <= 0) return;
        double f = fbm2(x * 0.08, y * 0.08, 5, seed);
        double body = std::exp(-r2 * 1.8) * std::max(0.0, 0.55 + 1.1 * f);
        double threads = std::pow(ridged2(x * 0.07, y * 0.07, 4, seed + 2), 3);
        double v = room * body * (0.7 + 1.1 * threads);
        l = tint * (2.4 * v) + glow * (0.9 * v * v);
        double rift = smoothstep(0.35, 0.6, fbm2(x * 0.05 + 3, y * 0.12, 3, seed + 3) + 0.5);
        absorb = room * std::exp(-r2 * 1.2) * 0.5 * rift;
        l = l * (1 - 0.7 * rift);
      });
      star(c, cx + rng.range(-4, 4), cy + rng.range(-2, 2), 0.95, {0.85, 0.9, 1.0});
    }
  }
  c.feather(3);
}

}  // namespace artgen
