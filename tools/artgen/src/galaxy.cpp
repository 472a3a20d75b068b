// Logarithmic spiral arms: density follows cos(m(theta - ln r / pitch)),
// perturbed by noise; dust sits on the inner edge of each arm.
#include "galaxy.hpp"

#include <cmath>

#include "exposure.hpp"
#include "noise.hpp"

namespace artgen {

namespace {

// The arms' bend at a point of the disc, in phase units.
double arm_warp(const Galaxy& g, double px, double py) {
  double r = std::hypot(px, py);
  double w = 0.5 * fbm2(px * 3, py * 3, 3, g.seed);
  if (g.frayed) w += 0.9 * r * fbm2(px * 7, py * 7, 3, g.seed + 11);
  return w;
}

}  // namespace

void add_knots(Galaxy& g, Rng& rng, int count) {
  if (g.frayed) {
    // Knots on the arms' crests, where the warped phase is zero: a few
    // big complexes, many small ones, some in short chains.
    for (int i = 0; i < count; ++i) {
      double r = 0.2 + 0.62 * std::sqrt(rng.uniform());
      int arm = rng.below(g.arms);
      double theta = std::log(r) / g.pitch + arm * 6.2831853 / g.arms;
      for (int k = 0; k < 2; ++k)
        theta =
            std::log(r) / g.pitch + (arm * 6.2831853 - arm_warp(g, r * std::cos(theta), r * std::sin(theta))) / g.arms;
      theta += rng.normal() * 0.04 + 0.05;
      double size = 0.003 + 0.02 * std::pow(rng.uniform(), 2.5);
      int chain = rng.chance(0.25) ? 2 + rng.below(3) : 1;
      for (int j = 0; j < chain; ++j) {
        double t = theta + j * 0.05 * (rng.chance(0.5) ? 1 : -1), rr = r + j * 0.01;
        g.knots.push_back(rr * std::cos(t));
        g.knots.push_back(rr * std::sin(t));
        g.knots.push_back(size * (j ? rng.range(0.4, 0.8) : 1.0));
        g.knots.push_back(rng.uniform());
      }
    }
    return;
  }
  for (int i = 0; i < count; ++i) {
    double r = 0.22 + 0.58 * std::sqrt(rng.uniform());
    int arm = rng.below(g.arms);
    double theta = std::log(r) / g.pitch + arm * 6.2831853 / g.arms + rng.normal() * 0.12;
    g.knots.push_back(r * std::cos(theta));
    g.knots.push_back(r * std::sin(theta));
    g.knots.push_back(0.006 + 0.011 * rng.uniform());
    g.knots.push_back(rng.uniform());
  }
}

void galaxy_sample(const Galaxy& g, double x, double y, Rgb& light, double& absorb) {
  double dx = x - g.cx, dy = y - g.cy;
  double ca = std::cos(g.angle), sa = std::sin(g.angle);
  double a = (dx * ca + dy * sa) / g.radius;
  double b = (-dx * sa + dy * ca) / g.radius;
  double px = a, py = b / g.incline;  // point in the galaxy's own plane
  double r = std::sqrt(px * px + py * py);
  double theta = std::atan2(py, px);
  light = {};
  absorb = 0;
  if (r > 1.6) return;

  double warp = arm_warp(g, px, py);
  double phase = g.arms * (theta - std::log(std::max(r, 0.02)) / g.pitch) + warp;
  // Frayed arms are tight near the centre and broad outside; there dust
  // lies in thin lanes just inside each arm's crest.
  double arm_power = g.frayed ? 5.0 - 4.3 * smoothstep(0.1, 0.85, r) : 1.8;
  double arm = std::pow(0.5 + 0.5 * std::cos(phase), arm_power);
  // (The phase grows inward, so the inner edge is a little ahead of it.)
  double lane = g.frayed ? std::pow(0.5 + 0.5 * std::cos(phase - 0.55), 9.0) *
                               (0.4 + 0.9 * fbm2(px * 26, py * 26, 3, g.seed + 21))
                         : 0.75 * std::pow(0.5 + 0.5 * std::cos(phase + 1.1), 4.0);

  double clump = 0.6 + 0.5 * fbm2(px * 12, py * 12, 4, g.seed + 3);
  // Unfrayed discs' outer arms melt into the disc, so a tilted one shows
  // no streaks along its rim.
  if (!g.frayed) arm += (0.35 - arm) * 0.7 * smoothstep(0.55, 0.95, r);
  // Spurs: the outer arms break into feathers across their length.
  if (g.frayed)
    clump *= 0.55 +
             0.9 * smoothstep(-0.2, 0.4, fbm2(px * 20 + py * 6, py * 20 - px * 6, 3, g.seed + 7)) *
                 smoothstep(0.15, 0.6, r) +
             0.45 * (1 - smoothstep(0.15, 0.6, r));
  double disc = std::exp(-r / (g.frayed ? 0.42 : 0.34)) * (1 - smoothstep(0.75, 1.05, r));
  double arms_light = disc * (0.25 + 1.5 * arm * clump) * smoothstep(0.06, 0.22, r);
  // The bulge is seen as a round-ish glow whatever the tilt.
  double rb = std::sqrt(a * a + (b / std::max(g.incline, 0.55)) * (b / std::max(g.incline, 0.55)));
  double bulge = 2.4 * std::exp(-std::pow(rb / g.bulge, 0.9) * 2.2);
  light = Rgb{1.0, 0.85, 0.62} * (bulge + 0.5 * disc) + Rgb{0.55, 0.7, 1.0} * arms_light * 1.1;

  for (size_t i = 0; i + 3 < g.knots.size(); i += 4) {
    double kx = px - g.knots[i], ky = py - g.knots[i + 1];
    double d2 = kx * kx + ky * ky;
    double s = g.knots[i + 2];
    if (d2 > 16 * s * s) continue;
    Rgb tint = g.knots[i + 3] < 0.45 ? Rgb{1.0, 0.45, 0.7} : Rgb{0.6, 0.75, 1.0};
    // Frayed galaxies' knots each shine their own way, pink and blue mixed.
    double gain = g.frayed ? 0.35 + 0.8 * std::fmod(g.knots[i + 3] * 7.31, 1.0) : 0.75;
    if (g.frayed && g.knots[i + 3] < 0.45) tint = mix(tint, {1.0, 0.75, 0.85}, std::fmod(g.knots[i + 3] * 3.7, 1.0));
    light += tint * (gain * std::exp(-d2 / (2 * s * s)));
  }
  light = light * g.brightness;

  double dust = g.dust * lane * smoothstep(0.12, 0.3, r) * (1 - smoothstep(0.8, 1.0, r)) *
                (0.7 + 0.6 * fbm2(px * 9, py * 9, 3, g.seed + 5));
  // Tilted discs show their near-side dust as a lane across the bulge.
  if (g.incline < 0.8) {
    // Soft-edged, patchy lanes, fading in across the minor axis rather
    // than starting at a line.
    double ring = std::exp(-std::pow((r - 0.42) / 0.15, 2)) + 0.55 * std::exp(-std::pow((r - 0.7) / 0.11, 2));
    double near = smoothstep(-0.10, 0.14, b);
    dust = std::max(dust, g.dust * 0.85 * ring * near * (0.5 + 0.7 * fbm2(px * 6, py * 6, 4, g.seed + 9)));
  }
  dust = std::clamp(dust, 0.0, 0.95);
  light = light * (1 - dust);
  absorb = dust * smoothstep(1.0, 0.6, r);
}

void draw_galaxy(Canvas& c, const Galaxy& g, double gain) {
  int x0 = std::max(0, int(g.cx - g.radius * 1.7)), x1 = std::min(c.width(), int(g.cx + g.radius * 1.7));
  int y0 = std::max(0, int(g.cy - g.radius * 1.7)), y1 = std::min(c.height(), int(g.cy + g.radius * 1.7));
  expose_over(
      c, 3, [&](double x, double y, Rgb& light, double& absorb) { galaxy_sample(g, x, y, light, absorb); }, gain, x0,
      y0, x1, y1);
}

}  // namespace artgen
