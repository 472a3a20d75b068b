// The vine strip, a scroll in the manner of a Romanesque border: one
// stem swinging in tight bends and long lazy ones, thick where it is old,
// swelling at its nodes and thinning to a growing tip; leaves of every
// age off the beat of the wave, side shoots, tendrils, now and then a bunch.
#include <algorithm>
#include <cmath>
#include <vector>

#include "grape_bunch.hpp"
#include "leaves.hpp"
#include "limb.hpp"
#include "ornament.hpp"
#include "pictures.hpp"
#include "rng.hpp"
#include "tendril.hpp"

namespace artgen {
namespace {

struct Turn {
  double x, y;  // a crest or trough of the stem
};

// The stem between its turns: half a cosine from each to the next.
double stem_at(const std::vector<Turn>& turns, double x) {
  size_t i = 0;
  while (i + 2 < turns.size() && turns[i + 1].x < x) ++i;
  const Turn &a = turns[i], &b = turns[i + 1];
  const double t = std::clamp((x - a.x) / (b.x - a.x), 0.0, 1.0);
  return a.y + (b.y - a.y) * (1 - std::cos(M_PI * t)) / 2;
}

// The poses a leaf on the scroll takes, dealt out in shuffled rounds.
LeafPose vine_pose(int which, Rng& rng) {
  LeafPose p;
  switch (which) {
    case 0:  // full face
      p.turn = rng.range(-0.15, 0.15);
      break;
    case 1:  // three-quarter, one way or the other
    case 2:
      p.turn = (which == 1 ? 1 : -1) * rng.range(0.55, 0.8);
      p.bend = rng.range(-0.06, 0.06);
      break;
    case 3:  // turned over
      p.underside = true;
      p.turn = rng.range(-0.5, 0.5);
      p.nod = rng.range(0.8, 0.95);
      break;
    default:  // tipped back and curling
      p.nod = rng.range(0.66, 0.78);
      p.turn = rng.range(-0.35, 0.35);
      p.bend = (rng.chance(0.5) ? 1 : -1) * rng.range(0.08, 0.14);
  }
  return p;
}

}  // namespace

void draw_strip_vine(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width(), H = c.height();
  Rng rng(303);
  const double cy = H / 2, lo = kMargin + 0.5, hi = H - kMargin - 0.5;
  const double stem0 = kMargin + 5, stem1 = W - kMargin - 9;
  // Crests and troughs at uneven steps and heights, swinging wide so that
  // each bay of the wave has room for a large leaf.
  // The steps are stretched together to end a short way before the tip,
  // so that neither end trails off in a long bare run.
  // Short tight bends and long lazy ones come in no order.
  std::vector<double> steps{rng.range(12, 16)};
  double span = steps[0];
  while (span < stem1 - stem0 - 12)
    span += steps.emplace_back(rng.chance(0.35) ? rng.range(15, 21) : rng.range(24, 42));
  const double stretch = (stem1 - stem0 - 11) / span;
  std::vector<Turn> turns{{stem0, cy + 1}};
  int up = -1;
  double x = stem0;
  for (double step : steps) {
    x += step * stretch;
    turns.push_back({x, cy + up * (step < 22 ? rng.range(2.2, 4.0) : rng.range(4.0, 6.6))});
    up = -up;
  }
  turns.push_back({stem1, cy + 0.5 * up});
  auto y_at = [&](double x) { return stem_at(turns, x); };
  // Matte greens, no two leaves quite alike: most in their prime, some
  // old and dark, some young and yellower.
  const Rgb greens[][2] = {{{0.48, 0.66, 0.26}, {0.16, 0.36, 0.10}},
                           {{0.42, 0.60, 0.24}, {0.12, 0.30, 0.10}},
                           {{0.54, 0.68, 0.28}, {0.20, 0.38, 0.10}},
                           {{0.34, 0.50, 0.24}, {0.08, 0.22, 0.10}},
                           {{0.64, 0.72, 0.30}, {0.30, 0.42, 0.12}}};
  const GrapeColours black{{0.60, 0.46, 0.80}, {0.30, 0.12, 0.40}, {0.08, 0.02, 0.12}, true};
  const GrapeColours white{{0.94, 0.96, 0.62}, {0.62, 0.70, 0.26}, {0.22, 0.30, 0.06}, false};
  const Rgb tendril_green{0.60, 0.70, 0.26};
  // What grows in each bay, decided first: the leaves are drawn behind the
  // stem, so that they seem to spring from it; bunches and tendrils on top.
  struct Bay {
    double x, room, free0, free1;  // the free corners beside the leaf or bunch
    int side;                      // -1 the bay opens above the stem, 1 below
    bool bunch;
  };
  std::vector<Bay> bays;
  std::vector<int> bag;
  std::vector<double> nodes;  // where leaves and bunches spring, for the stem's swellings
  int last_bunch = -9, leaves = 0;
  for (size_t k = 1; k + 1 < turns.size(); ++k) {
    const Turn& t = turns[k];
    Bay bay{t.x, std::min(turns[k + 1].x - t.x, t.x - turns[k - 1].x), t.x, t.x, t.y > cy ? -1 : 1, false};
    bay.bunch = bay.side > 0 && int(k) - last_bunch >= 4 && rng.chance(0.5);
    if (bay.bunch) {
      last_bunch = int(k);
      nodes.push_back(t.x);
      bay.free0 = t.x - 5, bay.free1 = t.x + 5;
      bays.push_back(bay);
      continue;
    }
    // Now and then a bay is left to a tendril or a shoot alone.
    if (k > 1 && k + 2 < turns.size() && rng.chance(0.14)) {
      bays.push_back(bay);
      continue;
    }
    if (bag.empty()) {
      for (int p = 0; p < 5; ++p) bag.push_back(p);
      for (int p = 4; p > 0; --p) std::swap(bag[p], bag[rng.below(p + 1)]);
    }
    const LeafPose pose = vine_pose(bag.back(), rng);
    bag.pop_back();
    const bool young = rng.chance(0.15);
    const double size = young ? rng.range(9, 10.5) : rng.range(12, 16);
    // Leaves lean with the stem's growth more often than against it.
    const double lean = (rng.chance(0.7) ? 1 : -1) * rng.range(0.3, 0.9);
    const double angle = bay.side < 0 ? lean : M_PI - lean;
    // The node sits anywhere in the middle of the bay, not on its crest.
    const double nx = t.x + rng.range(-0.3, 0.3) * bay.room - 2.5 * lean, ny = y_at(nx);
    const int variant = 30 + leaves++;
    // The stalk's end on the stem; a leaf too tall for its bay slips a
    // little behind the stem, and only then is made smaller.
    auto over = [&](const LeafBox& b) { return bay.side < 0 ? lo - b.y0 : b.y1 - hi; };
    HungLeaf h = hang_leaf(LeafKind::kVine, nx, ny + bay.side * 0.5, size, angle, variant, pose,
                           [&](const LeafBox& b) { return over(b) <= 3.0 && b.x1 - b.x0 < 2 * bay.room - 6; });
    const double slip = std::max(0.0, over(h.box));
    h.y -= bay.side * slip, h.box.y0 -= bay.side * slip, h.box.y1 -= bay.side * slip;
    const LeafBox& b = h.box;
    bay.free0 = b.x0, bay.free1 = b.x1;
    const int tone = rng.below(5);
    Rgb li = greens[tone][0], da = greens[tone][1];
    if (young) li = mix(li, {0.76, 0.82, 0.38}, 0.4), da = mix(da, {0.40, 0.52, 0.14}, 0.4);
    leaf(cr, LeafKind::kVine, h.x, h.y, h.size, angle, LeafLook{li, da, {}, 0, 0, 0, 0, 0.22}, variant, pose);
    nodes.push_back(nx);
    bays.push_back(bay);
  }
  // Old wood at the left, thinning towards the growing tip, swelling at
  // each node and a little uneven between.
  auto girth = [&](double x) {
    double g = 2.7 - 1.6 * (x - stem0) / (stem1 - stem0) + 0.15 * std::sin(x * 0.23 + 1.7);
    for (double n : nodes) g += 0.5 * std::exp(-std::pow((x - n) / 1.6, 2));
    return g;
  };
  std::vector<Joint> stem, light;
  for (double x = stem0; x <= stem1 + 1e-9; x += 1) {
    stem.push_back({x, y_at(x), girth(x)});
    light.push_back({x, y_at(x) - 0.3 * girth(x), 0.42 * girth(x)});
  }
  // Brown old wood turning to the green of this year's growth at the tip.
  auto along = [&](Rgb old_wood, Rgb young_wood, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_linear(stem0, 0, stem1, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, old_wood.r, old_wood.g, old_wood.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.55, old_wood.r, old_wood.g, old_wood.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, young_wood.r, young_wood.g, young_wood.b, alpha);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  };
  limb_path(cr, stem);
  along({0.30, 0.19, 0.07}, {0.30, 0.32, 0.10}, 1);
  limb_path(cr, light);
  along({0.58, 0.44, 0.22}, {0.56, 0.62, 0.26}, 0.7);
  // Fine streaks of bark along the older wood.
  set_rgb(cr, {0.16, 0.09, 0.03}, 0.45);
  cairo_set_line_width(cr, 0.22);
  for (double x = stem0 + 2; x < stem0 + 0.6 * (stem1 - stem0); x += rng.range(2.0, 5.0)) {
    const double off = rng.range(-0.3, 0.3), len = rng.range(2.0, 5.0);
    cairo_move_to(cr, x, y_at(x) + off * girth(x));
    for (double u = 0.5; u <= len; u += 0.5) cairo_line_to(cr, x + u, y_at(x + u) + off * girth(x + u));
  }
  cairo_stroke(cr);
  // The growing tip curls on as a tendril.
  {
    const double x = stem1, y = y_at(stem1), a = std::atan2(y - y_at(stem1 - 1), 1);
    tendril(cr, x, y, a, 11, up > 0 ? 1.0 : -1.0, 0.9, tendril_green, {x - 2, lo, W - kMargin - 0.8, hi});
  }
  int bunches = 0;  // every third a white one among the black
  for (size_t k = 0; k < bays.size(); ++k) {
    const Bay& bay = bays[k];
    if (bay.bunch) {
      const double nx = bay.x + rng.range(-1.5, 1.5), top = y_at(nx) + 0.4;
      BunchShape s{std::min(14.0, hi - top - 0.3), rng.range(7.0, 8.5),
                   rng.range(1.2, 1.35),           rng.chance(0.5) ? (rng.chance(0.5) ? 1 : -1) : 0,
                   rng.range(-0.12, 0.12),         0};
      grape_bunch(cr, rng, nx, top, s, bunches++ % 3 == 1 ? white : black, nx - bay.room / 2 + 1,
                  nx + bay.room / 2 - 1);
    }
    // A tendril from the stem into a free corner of the bay, beside the
    // leaf, coiling away from it.
    if (!rng.chance(0.8)) continue;
    const int way = rng.chance(0.5) ? 1 : -1;  // the corner after or before the leaf
    const double edge = way > 0 ? bay.free1 : bay.free0;
    const double far = bay.x + way * bay.room * 0.95;
    const double nx = edge + way * rng.range(1.0, 2.5), ny = y_at(nx) + bay.side * 0.5;
    if (way * (far - nx) < 4) continue;
    // Where the corner is wide, a side shoot grows into it instead,
    // bearing a young leaf.
    if (way * (far - nx) > 9 && rng.chance(0.45)) {
      const double y0 = y_at(nx), len = rng.range(4, 7);
      const double ex = nx + way * 0.75 * len, ey = std::clamp(y0 + bay.side * 0.6 * len, lo + 1.5, hi - 1.5);
      const LeafPose pose = vine_pose(rng.below(5), rng);
      const double angle = bay.side < 0 ? way * rng.range(0.5, 1.0) : M_PI - way * rng.range(0.5, 1.0);
      const int variant = 200 + int(k);
      const double x0 = std::min(nx, far) - 1, x1 = std::max(nx, far) + 1;
      const HungLeaf h = hang_leaf(
          LeafKind::kVine, ex, ey, rng.range(7.5, 9.5), angle, variant, pose,
          [&](const LeafBox& b) { return b.y0 >= lo && b.y1 <= hi && b.x0 >= x0 && b.x1 <= x1; }, 12, 0.93);
      const LeafLook young{{0.66, 0.76, 0.34}, {0.30, 0.46, 0.12}, {}, 0, 0, 0, 0, 0.2};
      leaf(cr, LeafKind::kVine, h.x, h.y, h.size, angle, young, variant, pose);
      std::vector<Joint> shoot;
      for (int j = 0; j <= 8; ++j) {
        const double u = j / 8.0;
        shoot.push_back({nx + (ex - nx) * u, y0 + (ey - y0) * u * u, 0.55 * girth(nx) * (1 - 0.5 * u)});
      }
      limb_path(cr, shoot);
      set_rgb(cr, {0.36, 0.30, 0.10});
      cairo_fill(cr);
      continue;
    }
    // It sets out away from the leaf, low over the stem, and coils up
    // into the corner.
    const double a = bay.side * M_PI / 2 - way * bay.side * rng.range(0.8, 1.1);
    const TendrilBox box{std::min(nx, far) - (way > 0 ? 1 : 0), bay.side < 0 ? lo : ny - 0.3,
                         std::max(nx, far) + (way < 0 ? 1 : 0), bay.side < 0 ? ny + 0.3 : hi};
    tendril(cr, nx, ny, a, rng.range(11, 15), way * bay.side > 0 ? 1.0 : -1.0, 0.85, tendril_green, box,
            rng.chance(0.35));
  }
}

}  // namespace artgen
