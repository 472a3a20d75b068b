// Pillars of dust in an emission nebula, as the space telescope saw them:
// three dark columns of uneven girth rising from below, their heads bent
// and frayed, each edged with a bright rim where the light of hot stars
// above boils the dust away; the gas behind teal above, golden below.
#include <algorithm>
#include <cmath>
#include <vector>

#include "exposure.hpp"
#include "limb.hpp"
#include "noise.hpp"
#include "pictures.hpp"
#include "stars.hpp"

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

struct Column {
  std::vector<Joint> spine;
  double top;  // y of the head, where the light eats in hardest
};

}  // namespace

void draw_pillars(Canvas& c) {
  Rng rng(909);
  const double H = c.height();
  // The left column tallest and broadest, its head bent over to the
  // right with a frayed finger; the middle one shorter with a swollen
  // head; the right one slight, leaning the other way.
  const std::vector<Column> columns = {
      // Leaning right and bending further over at the head.
      {{{20, 186, 68},
        {33, 150, 50},
        {45, 118, 35},
        {53, 90, 27},
        {59, 64, 22},
        {65, 44, 20},
        {73, 32, 16},
        {81, 30, 11}},
       24},
      // Shorter, leaning the other way from a broad foot.
      {{{142, 186, 46}, {133, 156, 31}, {125, 129, 22}, {120, 107, 19}, {118, 93, 16}, {121, 85, 11}}, 79},
      // Slight and low, leaning out to the right.
      {{{170, 186, 25}, {172, 161, 16}, {175, 139, 12}, {178, 127, 10}, {181, 122, 6}}, 115},
      // Small fingers of denser dust left standing on the heads and upper
      // flanks, pointing up towards the stars, a knob at each tip.
      {{{79, 32, 8.5}, {85, 25, 6.5}, {87, 22.5, 7.0}}, 21},
      {{{61, 50, 7.5}, {57, 43, 6.0}, {56.5, 41, 6.5}}, 40},
      {{{119, 89, 7.0}, {115, 83, 5.5}, {114, 81, 6.0}}, 80},
      {{{180, 125, 6.0}, {183, 120, 4.8}, {184, 118, 5.0}}, 116},
  };
  const double lx = 0.72, ly = -0.69;  // towards the hot stars, above the picture to the right
  // Broad billows: the columns' shapes, used for their modelling.
  auto broad = [&](double x, double y) {
    double X = x + 5.5 * fbm2(x * 0.028, y * 0.028, 3, 81);
    double Y = y + 3.0 * fbm2(x * 0.03 + 5, y * 0.03, 2, 83);
    double d = -1e9;
    for (const Column& col : columns) d = std::max(d, into_column(col.spine, X, Y));
    return d;
  };
  // Small dense globules left standing just off the heads as the gas
  // round them boils away, each drawn out a little towards its pillar.
  struct Globule {
    double x, y, r;
  };
  const Globule globules[] = {{88, 14.5, 1.3}, {52.5, 33, 0.9}, {112, 73, 1.0}, {187, 109.5, 0.9}};
  // The surface itself, eroded at finer sizes into knobs and bays.
  auto dust = [&](double x, double y) {
    double d = broad(x + 1.4 * fbm2(x * 0.08, y * 0.08, 1, 82), y) + 2.4 * fbm2(x * 0.06, y * 0.06, 2, 91) +
               1.3 * fbm2(x * 0.13, y * 0.13, 2, 92);
    for (const Globule& g : globules) {
      double dx = x - g.x, dy = y - g.y;
      double tail = std::max(0.0, (-dx * lx - dy * ly));  // away from the stars
      d = std::max(d, 2.2 * (g.r - std::hypot(dx, dy) + 0.6 * std::min(tail, 4.0 * g.r)));
    }
    return d;
  };
  // How near a point is to a column's head, 1 at the top.
  auto headness = [&](double x, double y) {
    double h = 0;
    for (const Column& col : columns) {
      const Joint& j = col.spine.back();
      double dx = x - j.x, dy = std::max(0.0, y - col.top);
      h = std::max(h, std::exp(-dy / 14) * std::exp(-std::pow(dx / 30, 2)));
    }
    return h;
  };
  // The heads' tips, where plumes leave, and the small bright globules
  // of gas lit on the tips and fingers.
  struct Tip {
    double x, y, w, strength;
  };
  const std::vector<Tip> tips = {{82, 22, 6, 1.0},  {57, 38, 3.5, 0.6},   {115, 78, 5, 0.9},
                                 {122, 81, 3, 0.5}, {184, 115, 3.5, 0.7}, {69, 35, 4, 0.6}};
  struct Knot {
    double x, y, r, flux;
  };
  std::vector<Knot> knots_list;
  for (const Tip& t : tips)
    for (int i = 0; i < 4; ++i)
      knots_list.push_back({t.x + rng.range(-1.2, 1.2) * t.w, t.y + rng.range(-4, 1.0), rng.range(0.45, 0.8),
                            rng.range(0.35, 0.7) * t.strength});
  star_field(c, rng, 110, 0.5);
  auto nebula = [&](double x, double y, Rgb& l, double& ab) {
        double f = fbm2(x * 0.018, y * 0.018, 5, 93);
        double h = y / H;
        Rgb teal{0.10, 0.42, 0.50}, green{0.30, 0.48, 0.30}, gold{0.72, 0.45, 0.18};
        Rgb gas = h + 0.25 * f < 0.55 ? mix(teal, green, smoothstep(0.15, 0.55, h + 0.25 * f))
                                      : mix(green, gold, smoothstep(0.55, 1.0, h + 0.25 * f));
        double veil = 0.55 + 0.5 * f + 0.3 * ridged2(x * 0.025, y * 0.03, 4, 94);
        // Brighter behind the heads, where the light is strongest.
        double lit = 0.8 + 0.5 * std::exp(-std::pow((y - 20) / 70, 2));
        l = gas * (0.95 * veil * lit);
        // Gas boiled off the heads streams up towards the stars in faint
        // fraying plumes, with small bright knots where it leaves.
        for (const Tip& t : tips) {
          double dx = x - t.x - (t.y - y) * 0.25, up = t.y - y;
          if (up < -3 || up > 40) continue;
          double plume = std::exp(-std::pow(dx / (t.w * (1 + up / 18)), 2)) * std::exp(-std::max(0.0, up) / 13) *
                         smoothstep(-3, 1, up) * (0.6 + 0.5 * fbm2(dx * 0.25, y * 0.12, 3, 99));
          l += Rgb{0.75, 0.8, 0.62} * (0.6 * t.strength * plume);
        }
        for (const Knot& k : knots_list) {
          double r = std::hypot(x - k.x, y - k.y);
          l += Rgb{1.0, 0.92, 0.7} * (k.flux * std::exp(-std::pow(r / k.r, 2)));
        }
        double d = dust(x, y);
        if (d < -5) return;
        const double e = 0.5;
        double gx = dust(x + e, y) - dust(x - e, y), gy = dust(x, y + e) - dust(x, y - e);
        double gl = std::hypot(gx, gy) + 1e-6;
        // The surface faces out of the dust, against the gradient.
        double facing = clamp01((-gx * lx - gy * ly) / gl);
        double head = headness(x, y);
        // The broad shape's slope: which flank of the column this is.
        double bx = broad(x + 2, y) - broad(x - 2, y), by = broad(x, y + 2) - broad(x, y - 2);
        double bl = std::hypot(bx, by) + 1e-6;
        double flank = clamp01((-bx * lx - by * ly) / bl);  // the whole side turned to the stars
        // A glowing skin a pixel or two thick, brightest on the flank and
        // the knobs facing the stars, thicker where the light eats hardest.
        double lit_side = clamp01(0.45 * facing + 1.0 * flank);
        double rim = std::exp(-std::pow((d - 0.4) / (0.8 + 0.7 * lit_side + 0.8 * head), 2)) * (0.05 + 1.1 * lit_side) *
                     (0.65 + 0.6 * smoothstep(-0.3, 0.4, fbm2(x * 0.12, y * 0.12, 2, 87)));
        // Gas boiling off the lit surfaces hangs in front as a faint veil.
        double boil = std::exp(-std::max(0.0, -d) / 3.0) * (d < 0) * facing * (0.3 + head);
        double body = smoothstep(-0.4, 1.6, d);
        // The broad shape's slope models the column as a whole: the side
        // turned to the stars (up and to the right) is the lighter.
        // Divided by the slope's full size rather than its own, so the shading
        // passes smoothly over the ridge of the column, where the slope vanishes.
        double turned = clamp01(0.5 + 0.5 * (-bx * 0.6 + by * 0.8) / 4.0);
        // Knotted dust at three scales, the finest giving the columns a
        // crisp grain rather than a smudge.
        double knots = fbm2(x * 0.08, y * 0.08, 4, 95) + 0.4 * fbm2(x * 0.25, y * 0.2, 2, 96) +
                       0.3 * ridged2(x * 0.45, y * 0.3, 2, 91) - 0.12;
        double depth = clamp01(d / 14);
        Rgb deep = Rgb{0.13, 0.09, 0.045} * (0.65 + 1.15 * knots);
        Rgb warm = Rgb{0.66, 0.46, 0.22} * (0.75 + 0.45 * knots);
        // The thin dust at the lit skin glows olive where the light comes through.
        warm = mix(warm, Rgb{0.55, 0.54, 0.30}, 0.6 * lit_side * (1 - depth));
        // Light soaks into the thin outer dust on the lit side, so the
        // columns are modelled, dark in the core and brown at the skin.
        double streak = ridged2(x * 0.16, y * 0.05, 3, 98);
        double soak =
            clamp01((1 - 0.75 * depth) * (0.05 + 1.2 * turned * turned * turned + 0.3 * head) * (0.85 + 0.3 * streak) +
                    0.25 * knots + 0.3 * facing * (1 - depth));
        Rgb col = mix(deep, warm, soak * soak);
        l = mix(l, col, body) + Rgb{1.15, 0.95, 0.55} * (1.0 * rim * (0.85 + 0.3 * head)) +
            Rgb{0.8, 0.7, 0.45} * (0.35 * boil);
        ab = 0.96 * body;
  };
  // The nebula fills the picture to its black margin, with only a
  // pixel's even fade there, so on a black screen it is a clean rectangle.
  const double W = c.width();
  expose_over(
      c, 3,
      [&](double x, double y, Rgb& l, double& ab) {
        nebula(x, y, l, ab);
        double ex = std::min(x, W - x), ey = std::min(y, H - y);
        l = l * smoothstep(kMargin, kMargin + 1.2, std::min(ex, ey));
      },
      1.15);
  // A few bright foreground stars in front of gas and dust alike.
  const double bright[][3] = {{150, 40, 0.85}, {104, 30, 0.6},   {30, 82, 0.5},
                              {182, 78, 0.55}, {152, 108, 0.45}, {88, 142, 0.5}};
  for (auto& s : bright) star(c, s[0], s[1], s[2], star_tint(rng));
  c.clear_margin();
}

}  // namespace artgen
