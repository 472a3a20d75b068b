// The pillars' dust: spines of joints give each column its lean and width,
// several heads crown the broad left one, and seeded fingers and globules
// stand on the heads and rims facing the stars; erosion at every size from
// whole lobes to crumbs makes the silhouettes ragged, with overhangs.
#include "pillar_dust.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "colour.hpp"
#include "limb.hpp"
#include "noise.hpp"
#include "rng.hpp"

namespace artgen {
namespace {

// Signed distance into a column given by its spine: joints with a width,
// the radius interpolated along each segment.
double into_column(const std::vector<Joint>& spine, double x, double y) {
  double best = -1e9;
  for (size_t i = 0; i + 1 < spine.size(); ++i) {
    const Joint &a = spine[i], &b = spine[i + 1];
    double vx = b.x - a.x, vy = b.y - a.y, l2 = vx * vx + vy * vy;
    double t = std::clamp(((x - a.x) * vx + (y - a.y) * vy) / l2, 0.0, 1.0);
    double r = 0.5 * (a.width + (b.width - a.width) * t);
    best = std::max(best, r - std::hypot(x - a.x - t * vx, y - a.y - t * vy));
  }
  return best;
}

// The columns. The left one broad, leaning right, splitting into a main
// head, a lower head on its left shoulder and a knob on its right; the
// middle one narrower and upright on a thin neck; the right one short,
// leaning hard to the left with its head bent over.
const std::vector<std::vector<Joint>>& columns() {
  static const std::vector<std::vector<Joint>> list = {
      {{16, 182, 76},
       {32, 146, 58},
       {46, 116, 44},
       {56, 92, 36},
       {63, 72, 30},
       {68, 56, 27},
       {72, 44, 23},
       {75, 35, 16}},
      {{50, 96, 24}, {44, 78, 20}, {39, 64, 18}, {36, 56, 12}},  // the shoulder head
      {{66, 60, 14}, {78, 52, 12}, {84, 47, 7}},                 // the knob on the right
      {{2, 182, 42}, {10, 156, 26}, {20, 140, 14}},              // a second foot
      {{126, 182, 44},
       {122, 154, 30},
       {117, 132, 19},
       {114, 116, 13},
       {113, 104, 16},
       {113, 95, 18},
       {114, 88, 12},
       {115, 84, 6}},
      {{196, 182, 38}, {188, 156, 24}, {180, 141, 17}, {171, 131, 14}, {164, 125, 11}, {159, 122, 6}},
  };
  return list;
}

// Where the heads are and how big: the fingers and globules gather there.
struct Head {
  double x, y, r;
  int fingers, globules;
};
const Head kHeads[] = {
    {74, 36, 11, 3, 3}, {37, 57, 7, 2, 2}, {84, 47, 4, 1, 1}, {114, 88, 8, 3, 2}, {160, 122, 6, 2, 1}};

// A small dense piece: a finger (base to tip with a knob) or, with the
// base at the tip, a round globule.
struct Knot {
  double x0, y0, x1, y1, w;
};

// The fingers and globules, scattered by a seeded generator round the
// heads' sides facing the stars (up and a little right), and a few more
// globules on the columns' lit flanks: all still rooted in the column,
// since loose ones read as specks of dirt at this size.
const std::vector<Knot>& knots() {
  static const std::vector<Knot> list = [] {
    std::vector<Knot> out;
    Rng rng(918);
    const double star = std::atan2(-0.96, 0.28);
    for (const Head& h : kHeads) {
      for (int i = 0; i < h.fingers; ++i) {
        double a = star + rng.range(-1.2, 1.2);
        double bx = h.x + 0.75 * h.r * std::cos(a), by = h.y + 0.75 * h.r * std::sin(a);
        // Fingers point roughly at the stars, their own way a little.
        double len = rng.range(1.0, 2.6) * (0.6 + 0.06 * h.r), b = star + rng.range(-0.45, 0.45) + 0.3 * (a - star);
        out.push_back({bx, by, bx + len * std::cos(b), by + len * std::sin(b), rng.range(1.6, 2.8)});
      }
      for (int i = 0; i < h.globules; ++i) {
        double a = star + rng.range(-1.4, 1.4), d = h.r + rng.range(-0.5, 1.2);
        double gx = h.x + d * std::cos(a), gy = h.y + d * std::sin(a);
        out.push_back({gx, gy, gx, gy, rng.range(0.8, 1.7)});
      }
    }
    for (const auto& spine : columns())
      for (size_t i = 0; i + 1 < spine.size(); ++i) {
        if (!rng.chance(0.3)) continue;
        double t = rng.uniform();
        const Joint &a = spine[i], &b = spine[i + 1];
        double x = a.x + (b.x - a.x) * t, y = a.y + (b.y - a.y) * t, w = a.width + (b.width - a.width) * t;
        double gx = x + 0.5 * w + rng.range(-1.0, 0.3), gy = y + rng.range(-3, 3);
        out.push_back({gx, gy, gx, gy, rng.range(0.6, 1.2)});
      }
    return out;
  }();
  return list;
}

double into_knot(const Knot& k, double x, double y) {
  double knob = k.w * 0.6 - std::hypot(x - k.x1, y - k.y1);
  if (k.x0 == k.x1 && k.y0 == k.y1) return knob;
  // A finger tapers from a broad root to a head only a little swollen.
  std::vector<Joint> s = {{k.x0, k.y0, k.w * 1.9}, {k.x1, k.y1, k.w * 0.8}};
  knob -= 0.12 * k.w;
  return std::max(into_column(s, x, y), knob);
}

}  // namespace

double billows(double x, double y, unsigned seed) {
  double sum = 0, amp = 1, norm = 0;
  for (int o = 0; o < 3; ++o) {
    sum += amp * std::fabs(noise2(x, y, seed + uint32_t(o) * 13));
    norm += amp;
    amp *= 0.5;
    double nx = 1.7 * x + 1.1 * y, ny = -1.1 * x + 1.7 * y;
    x = nx + 4.1;
    y = ny - 2.3;
  }
  return 2 * sum / norm - 0.5;
}

double pillar_dust(double x, double y) {
  // A warp at several sizes bends the columns and, at the small sizes,
  // folds their edges over themselves into overhangs and hooks.
  double wx = x + 6.0 * fbm2(x * 0.025, y * 0.025, 3, 81) + 3.4 * fbm2(x * 0.08, y * 0.08, 2, 82) +
              1.0 * fbm2(x * 0.25, y * 0.25, 2, 180);
  double wy = y + 3.0 * fbm2(x * 0.025 + 5, y * 0.025, 3, 83) + 2.6 * fbm2(x * 0.08 + 3, y * 0.08, 2, 84) +
              0.8 * fbm2(x * 0.25 + 3, y * 0.25, 2, 181);
  double d = -1e9;
  for (const auto& spine : columns()) d = std::max(d, into_column(spine, wx, wy));
  // Cauliflower erosion: big lobes, knobs, crumbs, and cracks eaten in.
  d += 3.2 * fbm2(x * 0.045, y * 0.045, 2, 85) + 2.0 * fbm2(x * 0.13, y * 0.13, 2, 86) +
       1.0 * fbm2(x * 0.35, y * 0.35, 2, 87) + 0.45 * fbm2(x * 0.9, y * 0.9, 2, 182);
  d -= 2.2 * std::pow(ridged2(x * 0.07 + 2, y * 0.05, 2, 183), 4);
  // The fingers and globules are denser and keep their shape, so they only
  // crumble a little.
  double small = -1e9;
  double sx = x + 0.8 * fbm2(x * 0.3, y * 0.3, 2, 184), sy = y + 0.8 * fbm2(x * 0.3 + 7, y * 0.3, 2, 185);
  for (const Knot& k : knots()) small = std::max(small, into_knot(k, sx, sy));
  const bool knot = 2.5 * small + 0.3 > d;
  d = std::max(d, 2.5 * small + 0.3);
  // A thin haze of dust everywhere, thicker low down, so the hard light
  // weakens with depth into the nebula and the feet are lit less than the heads.
  const double haze = 0.002 + 0.014 * smoothstep(95, 165, y);
  if (d < -3.0) return haze;
  // Edges crisp in places, frayed into haze in others.
  double soft = 0.25 + 1.2 * smoothstep(0.1, 0.7, fbm2(x * 0.06 + 4, y * 0.06, 2, 91));
  double edge = smoothstep(-soft, 0.5, d);
  // The knots are the densest dust of all: only their skin is lit.
  double core = knot ? 4.0 : 0.8 + 0.8 * std::sqrt(smoothstep(0.0, 8.0, d));
  // Turbulent dust is lumpy at every size: log-normal clumps, and
  // billows with creases between them, as boiling cloud has.
  double turb = std::exp(0.8 * fbm2(x * 0.035, y * 0.035, 3, 88) + 0.35 * billows(x * 0.09, y * 0.09, 89) +
                         0.15 * billows(x * 0.3, y * 0.3, 90));
  return haze + edge * core * turb;
}

}  // namespace artgen
