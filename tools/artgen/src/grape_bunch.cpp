// Berries are scattered through the bunch's volume, not its outline, and
// kept where they only touch their neighbours: seen from the front they
// overlap unevenly, and the ones at the back, drawn first and darker,
// fill the gaps, as in a real bunch.
#include "grape_bunch.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ornament.hpp"

namespace artgen {
namespace {

struct Berry {
  double x, y, z, r;
  double tone;  // how ripe and how dusted this berry is, about 1
};

// A cone hanging from (x, y): its half-width at depth t, 0 at the top,
// swelling and pinching along its length as a real bunch does.
struct Cone {
  double x, y, length, half, lean, lump = 0, phase = 0;
  double width_at(double t) const {
    return half * std::pow(1 - t, 0.6) * (0.82 + 0.18 * smoothstep(0, 0.15, t)) *
           (1 + lump * std::sin(t * 9.0 + phase) * std::sin(t * 4.3 + 2 * phase));
  }
  double centre_at(double t) const { return x + lean * length * std::pow(t, 1.5); }
};

void pack(std::vector<Berry>& berries, Rng& rng, const Cone& c, double r0, double loose, int tries) {
  for (int i = 0; i < tries; ++i) {
    const double t = rng.uniform(), h = std::max(0.0, c.width_at(t) - 0.4 * r0);
    const double a = rng.range(0, 2 * M_PI), d = h * std::sqrt(rng.uniform());
    Berry b{c.centre_at(t) + d * std::cos(a), c.y + r0 + t * (c.length - 2.6 * r0), d * std::sin(a),
            r0 * (rng.chance(0.06) ? rng.range(0.5, 0.65) : rng.range(0.76, 1.14)) * (1 - 0.12 * t),
            rng.range(0.78, 1.12)};
    bool room = true;
    for (const Berry& o : berries)
      if (std::hypot(o.x - b.x, o.y - b.y, o.z - b.z) < (1.6 + 0.5 * loose) * 0.5 * (o.r + b.r)) {
        room = false;
        break;
      }
    if (room && !(loose > 0 && rng.chance(0.35 * loose))) berries.push_back(b);
  }
}

}  // namespace

void grape_bunch(cairo_t* cr, Rng& rng, double x, double top, const BunchShape& s, const GrapeColours& col, double x0,
                 double x1) {
  const double r0 = s.berry, start = top + std::min(2.5, 0.12 * s.length);
  const Cone body{x, start, s.length - (start - top), s.width / 2, s.lean, s.lumps, rng.range(0, 6.3)};
  std::vector<Berry> berries;
  pack(berries, rng, body, r0, s.loose, 1800);
  if (s.wing != 0) {
    const Cone wing{
        x + s.wing * 0.9 * s.width / 2, start + 1.2 * r0, 0.4 * s.length, 0.28 * s.width, s.wing * 0.3, 0, 0};
    pack(berries, rng, wing, r0 * 0.95, s.loose, 500);
  }
  // No berry hangs apart from the rest: one without a close neighbour
  // would read as a stray.
  std::vector<Berry> kept;
  for (const Berry& b : berries)
    for (const Berry& o : berries)
      if (&o != &b && std::hypot(o.x - b.x, o.y - b.y) < 1.15 * (o.r + b.r)) {
        kept.push_back(b);
        break;
      }
  berries.swap(kept);
  // Nothing leaves the strip: the berries move inward as a whole.
  double lo = 1e9, hi = -1e9;
  for (const Berry& b : berries) lo = std::min(lo, b.x - b.r), hi = std::max(hi, b.x + b.r);
  const double shift = std::max(0.0, x0 - lo) - std::max(0.0, hi - x1);
  for (Berry& b : berries) b.x += shift;
  // The stalk, and the little stalks to the berries at the top.
  const Rgb stalk = mix(col.dark, {0.36, 0.30, 0.10}, 0.7);
  set_rgb(cr, stalk);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, std::max(0.55, 0.28 * r0));
  cairo_move_to(cr, x, top);
  cairo_curve_to(cr, x, start, x + shift, start - 0.5, x + shift, start + 2 * r0);
  cairo_stroke(cr);
  cairo_set_line_width(cr, std::max(0.4, 0.18 * r0));
  for (const Berry& b : berries)
    if (b.y < start + 3 * r0) {
      cairo_move_to(cr, x + shift, start + 0.5 * r0);
      cairo_line_to(cr, b.x, b.y);
    }
  cairo_stroke(cr);
  // Back to front; each berry throws a little shadow on those behind it.
  std::sort(berries.begin(), berries.end(), [](const Berry& a, const Berry& b) { return a.z < b.z; });
  const double depth = std::max(1e-6, s.width / 2);
  for (const Berry& b : berries) {
    const double front = std::clamp((b.z + depth) / (2 * depth), 0.0, 1.0);
    const double lit = b.tone * (0.5 + 0.5 * front) * (1 - 0.15 * std::clamp((b.x - x - shift) / depth, -1.0, 1.0));
    set_rgb(cr, {0, 0, 0}, 0.35);
    ellipse(cr, b.x + 0.22 * b.r, b.y + 0.28 * b.r, 1.08 * b.r, 1.14 * b.r);
    cairo_fill(cr);
    const Rgb light = col.light * std::min(1.0, lit), mid = col.mid * lit, dark = col.dark * (0.6 + 0.4 * front);
    cairo_pattern_t* p =
        cairo_pattern_create_radial(b.x - 0.38 * b.r, b.y - 0.42 * b.r, 0.1 * b.r, b.x, b.y, 1.05 * b.r);
    cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(p, 0.5, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
    ellipse(cr, b.x, b.y, b.r, 1.07 * b.r);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    if (col.bloom) {
      // The bloom dulls the skin most towards the rim.
      cairo_pattern_t* q = cairo_pattern_create_radial(b.x, b.y, 0.3 * b.r, b.x, b.y, b.r);
      const double dust = 0.5 + 1.6 * std::abs(b.tone - 0.95);
      cairo_pattern_add_color_stop_rgba(q, 0, 0.58, 0.62, 0.80, 0.10 * dust);
      cairo_pattern_add_color_stop_rgba(q, 1, 0.58, 0.62, 0.80, 0.34 * dust);
      cairo_set_source(cr, q);
      cairo_fill(cr);
      cairo_pattern_destroy(q);
    } else {
      cairo_new_path(cr);
    }
    set_rgb(cr, {1, 1, 0.96}, (col.bloom ? 0.45 : 0.8) * (0.3 + 0.7 * front));
    ellipse(cr, b.x - 0.36 * b.r, b.y - 0.4 * b.r, 0.15 * b.r, 0.12 * b.r);
    cairo_fill(cr);
  }
}

}  // namespace artgen
