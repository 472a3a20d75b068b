// The Pleiades in a long exposure: the bright stars at their places, each
// with the halo and four diffraction spikes of a reflector, in the blue
// dust they light, veils of many sizes combed along one drift.
#include <cmath>

#include "exposure.hpp"
#include "noise.hpp"
#include "pictures.hpp"
#include "stars.hpp"

namespace artgen {
namespace {

// The Pleiades as they stand on the sky, north up and east to the left,
// about 2.2 pixels to the minute of arc: x, y, visual magnitude, and the
// light each throws on the dust (how bright, and how far it reaches: the
// nearer the star lies to the dust, the brighter and tighter its glow;
// Merope and Maia are deepest in it).
struct Member {
  double x, y, magnitude, lighting, reach;
};
const Member kPleiades[] = {
    {79.3, 87.3, 2.87, 1.0, 14},   // Alcyone
    {28.8, 94.1, 3.62, 0.65, 12},  // Atlas
    {157.8, 86.2, 3.70, 0.8, 12},  // Electra
    {129.2, 52.6, 3.87, 1.1, 10},  // Maia
    {114.1, 108.0, 4.18, 1.5, 9},  // Merope
    {147.8, 39.5, 4.30, 0.5, 10},  // Taygeta
    {28.1, 83.1, 5.05, 0.3, 9},    // Pleione
    {159.9, 63.0, 5.45, 0.3, 9},   // Celaeno
    {126.7, 28.0, 5.76, 0.35, 9},  // Asterope
    {122.5, 31.5, 6.43, 0.1, 6},   // its companion
};
constexpr int kMerope = 4;

// Light of a cluster star relative to Alcyone's, from its magnitude.
double relative_flux(double magnitude) { return std::pow(10.0, -0.4 * (magnitude - 2.87)); }

// The direction the dust drifts in across the cluster (down to the right,
// from north-east to south-west), along which its veils are drawn out.
constexpr double kDrift = 0.62;

// How much dust there is at a point, 0..1 and a little over: broad veils,
// smaller wisps inside them and, faintest, fine parallel striations, all
// stretched along the drift, whose direction itself bends from place to
// place so no strand runs straight.
double dust(double x, double y) {
  const double wx = x + 15 * fbm2(x * 0.011, y * 0.011, 3, 301);
  const double wy = y + 15 * fbm2(x * 0.011 + 4.3, y * 0.011 - 2.1, 3, 302);
  const double ca = std::cos(kDrift), sa = std::sin(kDrift);
  const double along = wx * ca + wy * sa, across = -wx * sa + wy * ca;
  const double veils = fbm2(along * 0.010, across * 0.019, 4, 310);
  const double wisps = fbm2(along * 0.026, across * 0.055, 6, 311);
  // Curling edges and threads of the veils, finer again.
  const double threads = ridged2(along * 0.03 + 3.1, across * 0.10 - 1.7, 4, 314);
  const double body = smoothstep(-0.25, 0.6, 0.75 * veils + 0.40 * wisps + 0.25 * (threads - 0.5));
  // The striations: a few pixels apart across the drift, tens along it,
  // fading in and out along their length.
  const double fine = fbm2(along * 0.035, across * 0.30, 3, 312);
  const double fade = smoothstep(-0.2, 0.5, fbm2(along * 0.02 + 9, across * 0.05, 2, 313));
  return body * (0.75 + 0.25 * smoothstep(-0.6, 0.6, wisps)) * (1 + 0.45 * fine * fade);
}

// Starlight that reaches the dust at a point, summed over the bright
// stars, each falling off a little faster than the inverse square of its
// distance, as the dust thins away from the cluster.
double starlight(double x, double y) {
  double sum = 0;
  for (const Member& s : kPleiades) {
    const double d2 = (x - s.x) * (x - s.x) + (y - s.y) * (y - s.y);
    sum += s.lighting * std::pow(s.reach * s.reach / (d2 + s.reach * s.reach), 1.4);
  }
  // Merope's fan, spreading south and west of her along the drift.
  const Member& m = kPleiades[kMerope];
  const double dx = x - m.x, dy = y - m.y;
  const double ca = std::cos(kDrift), sa = std::sin(kDrift);
  const double along = dx * ca + dy * sa, across = -dx * sa + dy * ca;
  const double spread = 5 + 0.45 * std::max(0.0, along);
  sum += 0.9 * smoothstep(-6, 4, along) * std::exp(-std::max(0.0, along) / 34) *
         std::exp(-across * across / (2 * spread * spread));
  return sum;
}

// A bright star as a photograph records it: a burnt-out core, a soft
// halo scattered in the optics, and four thin spikes from the mirror's
// supports, each a little longer the brighter the star.
void photographed_star(Canvas& c, double x, double y, double flux, Rgb tint) {
  const double core = 0.55 + 0.85 * std::sqrt(flux);
  const double halo = 2.2 + 5.0 * flux;
  const double spike = 4.0 + 13.0 * std::sqrt(flux);
  // At least half a device pixel wide, so a spike never breaks into dots.
  const double width = std::max(0.22, 0.5 / c.scale());
  const int r = int(std::ceil(std::max(spike + 1, 3 * halo)));
  c.glow(
      [&](double px, double py) -> Rgb {
        const double dx = px - x, dy = py - y, d2 = dx * dx + dy * dy;
        double v = 1.8 * flux * std::exp(-d2 / (2 * core * core));
        v += 0.30 * flux * std::pow(1 + d2 / (halo * halo), -1.5);
        const double ax = std::fabs(dx), ay = std::fabs(dy);
        const double along = std::max(ax, ay), across = std::min(ax, ay);
        const double taper = std::max(0.0, 1 - along / spike);
        const double w = width * (1 + 0.8 * taper);
        v += 0.6 * flux * taper * taper * std::exp(-across * across / (2 * w * w)) * smoothstep(0.3, 1.2, along);
        if (v < 0.003) return {};
        return mix(tint, {1, 1, 1}, smoothstep(0.6, 1.8, v)) * v;
      },
      int(std::floor(x)) - r, int(std::floor(y)) - r, int(std::floor(x)) + r + 1, int(std::floor(y)) + r + 1);
}

}  // namespace

void draw_blue_cluster(Canvas& c) {
  Rng rng(202);
  star_field(c, rng, 340, 0.55);
  // Fainter members crowd the cluster's middle: hot, blue-white stars.
  for (int i = 0; i < 30; ++i) {
    double x = 94 + rng.normal() * 38, y = 70 + rng.normal() * 26;
    if (x > 8 && x < 180 && y > 8 && y < 138) star(c, x, y, rng.range(0.12, 0.34), {0.80, 0.88, 1.0});
  }
  // The reflection nebula: starlight scattered by the dust, deep blue where
  // it is faint, paler where it is bright; close round each bright star
  // a glow of its own even where the dust is thin.
  expose_over(c, 3, [&](double x, double y, Rgb& l, double&) {
    const double light = starlight(x, y);
    const double v = dust(x, y) * light + 0.12 * light * light;
    const Rgb deep{0.12, 0.26, 0.90}, pale{0.45, 0.62, 1.0};
    l = mix(deep, pale, clamp01(0.4 * light)) * (2.6 * v);
  });
  for (const Member& s : kPleiades) {
    const double f = std::pow(relative_flux(s.magnitude), 0.75);
    photographed_star(c, s.x, s.y, f, {0.74, 0.84, 1.0});
  }
  c.feather(4);
}

}  // namespace artgen
