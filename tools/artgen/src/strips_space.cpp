// The space strip: galaxies of four shapes and nebulae of five kinds
// (emission, bipolar, ring, reflection, the Trifid) at uneven gaps on the
// Milky Way's band of star clouds and dust lanes, which fades before both
// ends so every object sits whole on open sky.
#include <cmath>
#include <vector>

#include "exposure.hpp"
#include "galaxy.hpp"
#include "noise.hpp"
#include "pictures.hpp"
#include "stars.hpp"
#include "strip_nebulae.hpp"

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

// An elliptical galaxy: a smooth yellow glow, brightest in the middle and
// fading outwards, with no arms or dust.
void elliptical(Canvas& c, double gx, double gy, double radius, double flat, double angle, double light = 1.0) {
  const double ca = std::cos(angle), sa = std::sin(angle);
  expose_over(
      c, 2,
      [&](double x, double y, Rgb& l, double&) {
        double a = ((x - gx) * ca + (y - gy) * sa) / radius;
        double b = (-(x - gx) * sa + (y - gy) * ca) / (radius * flat);
        double r = std::sqrt(a * a + b * b);
        if (r > 1.4) return;
        l = Rgb{1.0, 0.84, 0.62} * (5.5 * light * std::exp(-3.4 * std::sqrt(r)) * (1 - smoothstep(0.8, 1.4, r)));
      },
      1.0, int(gx - radius * 1.5), int(gy - radius * 1.5), int(gx + radius * 1.5) + 1, int(gy + radius * 1.5) + 1);
}

// A spiral as galaxy_sample paints it, dimmed smoothly over the outer
// half of its disc, so the arms thin into the sky instead of ending in
// a rim; the disc is drawn larger to make up for it.
void soft_galaxy(Canvas& c, const Galaxy& g, double gain) {
  const double ca = std::cos(g.angle), sa = std::sin(g.angle), reach = g.radius * 1.2;
  expose_over(
      c, 3,
      [&](double x, double y, Rgb& l, double& absorb) {
        double a = ((x - g.cx) * ca + (y - g.cy) * sa) / g.radius;
        double b = (-(x - g.cx) * sa + (y - g.cy) * ca) / (g.radius * g.incline);
        double r = std::hypot(a, b);
        if (r > 1.0) return;
        galaxy_sample(g, x, y, l, absorb);
        double fade = 1 - smoothstep(0.45, 0.98, r);
        l = l * fade;
        absorb *= fade;
      },
      gain, int(g.cx - reach), int(g.cy - reach), int(g.cx + reach) + 1, int(g.cy + reach) + 1);
}

// A faint star as a sharp point: its light spread over the device pixels
// it falls on, so at 1x it is one or two pixels and at 3x a small dot,
// not a soft disc.
void point_star(Canvas& c, double x, double y, double flux, Rgb tint) {
  const double sigma = 0.26 + 0.3 * std::sqrt(flux), h = 0.5 / c.scale();
  const double total = 2.2 * flux;
  auto share = [&](double d) {
    return 0.5 * (std::erf((d + h) / (M_SQRT2 * sigma)) - std::erf((d - h) / (M_SQRT2 * sigma)));
  };
  const int cx = int(std::floor(x)), cy = int(std::floor(y));
  c.glow(
      [&](double px, double py) -> Rgb {
        double v = total * share(px - x) * share(py - y) * c.scale() * c.scale();
        if (v < 0.004) return {};
        return mix(tint, {1, 1, 1}, smoothstep(0.8, 2.0, v)) * v;
      },
      cx - 2, cy - 2, cx + 3, cy + 3);
}

}  // namespace

void draw_strip_galaxies(Canvas& c) {
  Rng rng(666);
  const double W = c.width(), H = c.height(), cy = H / 2;
  // The Milky Way sweeps across the middle of the strip, rising and
  // falling gently and swelling where its star clouds are; the sky at
  // either end is open, where galaxies far beyond it show.
  auto centre_of = [&](double x) { return cy + 4.0 * std::sin(x * 0.0085 + 0.4) + 2.0 * fbm2(x * 0.012, 0.5, 2, 84); };
  auto band = [&](double x, double y) {
    double half = 8.0 + 5.5 * fbm2(x * 0.01, 2.5, 3, 85);
    double d = (y - centre_of(x)) / half;
    double ends = smoothstep(118 + 25 * fbm2(y * 0.08, 1, 2, 78), 205, x) *
                  smoothstep(W - 560 + 25 * fbm2(y * 0.08, 4, 2, 79), W - 470, W - x);
    // The band thins to nothing well before the top and bottom borders, the
    // fade's reach wandering so no level line shows where it ends.
    double edge = std::min(y, H - y) - kMargin;
    double across = smoothstep(-1.0, 12.0 + 4.0 * fbm2(x * 0.03, 6.1, 2, 89), edge);
    return ends * std::exp(-d * d) * across * across * across;
  };
  // Star clouds: soft, roundish swellings of the glow at several sizes.
  auto clouds = [&](double x, double y) {
    return smoothstep(-0.3, 0.55, 0.65 * fbm2(x * 0.018, y * 0.03, 3, 80) + 0.45 * fbm2(x * 0.06, y * 0.08, 3, 86));
  };
  // Dust: a great rift wandering along the band, now wide, now broken,
  // and dark clouds and fingers reaching out of it.
  auto dust = [&](double x, double y) {
    double off = 5.5 * fbm2(x * 0.028, 7.5, 3, 83);
    double width = 2.6 + 3.4 * smoothstep(-0.3, 0.5, fbm2(x * 0.02, 3.3, 2, 87));
    double rift = std::exp(-std::pow((y - centre_of(x) - off) / width, 2)) *
                  (0.35 + 0.65 * smoothstep(-0.4, 0.3, fbm2(x * 0.02, 1.7, 3, 82)));
    double clouds_dark = smoothstep(0.08, 0.45, fbm2(x * 0.045, y * 0.06, 4, 81));
    return clamp01(0.62 * rift + 0.7 * clouds_dark * (0.4 + 0.6 * rift + 0.3 * smoothstep(0.2, 0.7, band(x, y))));
  };
  expose_over(c, 2, [&](double x, double y, Rgb& l, double& absorb) {
    double b = band(x, y);
    if (b <= 0.002) return;
    double sc = clouds(x, y), dk = dust(x, y);
    double grain = 0.8 + 0.2 * fbm2(x * 0.35, y * 0.35, 2, 88);
    l = (Rgb{0.55, 0.58, 0.78} * 0.5 + Rgb{0.95, 0.84, 0.66} * (1.6 * sc * sc)) * (b * grain * (1 - 0.9 * dk));
    absorb = 0.5 * dk * b;
  });
  // The band's own stars, too many to count: fine points crowded in the
  // clouds and nearly gone in the dust.
  for (int i = 0; i < 40000; ++i) {
    double x = rng.range(0, W), y = rng.range(0, H), u = rng.uniform();
    double flux = 0.018 + 0.2 * std::pow(u, 6);
    Rgb tint = star_tint(rng);
    const double sc = clouds(x, y);
    double keep = band(x, y) * (0.12 + 0.88 * sc * sc) * (1 - 0.92 * dust(x, y));
    if (rng.uniform() < keep) point_star(c, x, y, flux, tint);
  }
  // Stars of our own neighbourhood over the whole strip: mostly faint
  // points, a few bright with halo and spikes.
  for (int i = 0; i < 300; ++i) {
    double x = rng.range(0, W), y = rng.range(0, H), u = rng.uniform();
    point_star(c, x, y, 0.05 + 0.55 * std::pow(u, 4), star_tint(rng));
  }
  for (int i = 0; i < 7; ++i)
    star(c, rng.range(kMargin + 12, W - kMargin - 12), rng.range(kMargin + 4, H - kMargin - 4), rng.range(0.55, 0.95),
         star_tint(rng));
  // In the band, nebulae at their true sizes: the Lagoon-like cloud and the
  // Trifid side by side and large, a small reflection cloud, a tiny
  // bipolar and a tinier ring far off along it.
  auto along = [&](double x, double dy) { return centre_of(x) + dy; };
  paint_emission_cloud(c, {214, along(214, 1.5), 28, 13, 204, 1.0});
  paint_trifid_nebula(c, {262, along(262, -1.5), 24, 13, 208, 1.25});
  paint_reflection_nebula(c, {352, along(352, -5.0), 22, 14, 205, 0.6});
  paint_bipolar_nebula(c, {431, along(431, 3.0), 11, 9, 203, 0.7}, rng.range(-0.9, -0.5));
  paint_ring_nebula(c, {497, along(497, -4.0), 7, 6, 207, 0.55});
  // Beyond the band, galaxies: a large tilted spiral near us, the others
  // small and far.
  {
    Galaxy g(50, cy + 1, 1.3 * 19);
    set_design(g, 1, rng);
    g.brightness = 1.5;
    g.seed = 100;
    add_knots(g, rng, 22);
    soft_galaxy(c, g, 1.25);
  }
  elliptical(c, 103, 11, 3.2, 0.7, -0.4, 0.7);
  {
    Galaxy g(572, 12.5, 1.3 * 6.5);
    set_design(g, 0, rng);
    g.brightness = 1.5;
    g.seed = 101;
    add_knots(g, rng, 8);
    soft_galaxy(c, g, 1.25);
  }
  {
    Galaxy g(608, 26, 1.3 * 13);
    set_design(g, 2, rng);
    g.brightness = 1.5;
    g.seed = 102;
    add_knots(g, rng, 10);
    soft_galaxy(c, g, 1.25);
  }
  // Far galaxies: faint small smudges in the open sky, a few paired.
  for (int k = 0; k < 40; ++k) {
    double fx = rng.range(kMargin + 6, W - kMargin - 6), fy = rng.range(kMargin + 4, H - kMargin - 4);
    if (band(fx, fy) > 0.03 || std::hypot(fx - 50, (fy - cy) * 2) < 32 || std::hypot(fx - 572, fy - 12.5) < 10 ||
        std::hypot(fx - 608, (fy - 26) * 1.5) < 19 || std::hypot(fx - 103, fy - 11) < 6)
      continue;
    elliptical(c, fx, fy, rng.range(0.9, 2.0), rng.range(0.35, 0.9), rng.range(-1.5, 1.5), 0.25);
  }
  c.feather(3);
}

}  // namespace artgen
