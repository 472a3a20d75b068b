// The grape strip: an old cane along the top, knotted at its nodes, and
// hanging from it bunches of four shapes and four colours among leaves
// in every pose, some in front of a leaf, some alone, at uneven gaps,
// with tendrils coiling between.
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

enum class Hang { kBunch, kLeaf, kLeafBehindBunch };

struct Node {
  double x;
  Hang what;
};

LeafPose hanging_pose(int which, Rng& rng) {
  LeafPose p;
  switch (which) {
    case 0:  // full face
      p.turn = rng.range(-0.15, 0.15);
      break;
    case 1:  // three-quarter either way
    case 2:
      p.turn = (which == 1 ? 1 : -1) * rng.range(0.55, 0.85);
      p.bend = rng.range(-0.08, 0.08);
      break;
    case 3:  // turned over
      p.underside = true;
      p.turn = rng.range(-0.5, 0.5);
      p.nod = rng.range(0.8, 0.95);
      break;
    default:  // hanging towards us, foreshortened
      p.nod = rng.range(0.62, 0.75);
      p.turn = rng.range(-0.4, 0.4);
      p.bend = (rng.chance(0.5) ? 1 : -1) * rng.range(0.08, 0.14);
  }
  return p;
}

}  // namespace

void draw_strip_grapes(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width(), H = c.height();
  Rng rng(404);
  const double lo = kMargin + 0.6, hi = H - kMargin - 0.8;
  const double p1 = rng.range(0, 6), p2 = rng.range(0, 6);
  auto cane_y = [&](double x) { return 8.0 + 1.5 * std::sin(x * 0.031 + p1) + 0.7 * std::sin(x * 0.093 + p2); };
  const double cane0 = kMargin + 4, cane1 = W - kMargin - 5;
  // Nodes at uneven steps: mostly bunches and leaves in no fixed order,
  // now and then a bunch hanging in front of a leaf.
  std::vector<Node> nodes;
  int last = -1;
  for (double x = cane0 + 10; x < cane1 - 10;) {
    int what = rng.below(3);
    if (what == 2 && rng.chance(0.5)) what = rng.below(2);
    if (what == last && rng.chance(0.6)) what = (what + 1 + rng.below(2)) % 3;
    last = what;
    const Hang h = Hang(what);
    nodes.push_back({x, h});
    x += h == Hang::kLeaf ? rng.range(19, 26) : h == Hang::kBunch ? rng.range(20, 28) : rng.range(27, 33);
  }
  // Stretch the row to end as far from the right end as it begins.
  const double stretch = (cane1 - 10 - (cane0 + 10)) / (nodes.back().x - (cane0 + 10));
  for (Node& n : nodes) n.x = cane0 + 10 + (n.x - cane0 - 10) * stretch;
  // Leaves first, behind everything, hanging on their stalks from the cane.
  const Rgb greens[][2] = {{{0.50, 0.78, 0.28}, {0.10, 0.34, 0.08}},
                           {{0.44, 0.72, 0.26}, {0.07, 0.30, 0.10}},
                           {{0.60, 0.80, 0.30}, {0.14, 0.38, 0.08}},
                           {{0.48, 0.74, 0.36}, {0.08, 0.32, 0.14}},
                           {{0.62, 0.70, 0.24}, {0.20, 0.30, 0.06}}};
  std::vector<int> bag;
  int leaves = 0;
  for (const Node& n : nodes) {
    if (n.what == Hang::kBunch) continue;
    if (bag.empty()) {
      for (int p = 0; p < 5; ++p) bag.push_back(p);
      for (int p = 4; p > 0; --p) std::swap(bag[p], bag[rng.below(p + 1)]);
    }
    const LeafPose pose = hanging_pose(bag.back(), rng);
    bag.pop_back();
    const bool behind = n.what == Hang::kLeafBehindBunch;
    // A leaf behind a bunch hangs off to one side of it.
    const double nx = n.x + (behind ? (rng.chance(0.5) ? 1 : -1) * rng.range(4, 6) : rng.range(-2, 2));
    const double angle = M_PI + (behind ? (nx > n.x ? -1 : 1) * rng.range(0.5, 0.8) : rng.range(-0.6, 0.6));
    const double size = rng.range(19, 23);
    const int variant = 60 + leaves;
    const HungLeaf h =
        hang_leaf(LeafKind::kVine, nx, cane_y(nx) + 0.5, size, angle, variant, pose,
                  [&](const LeafBox& b) { return b.y1 <= hi && b.x0 >= kMargin + 1 && b.x1 <= W - kMargin - 1; });
    const Rgb li = greens[leaves % 5][0], da = greens[leaves % 5][1];
    leaf(cr, LeafKind::kVine, h.x, h.y, h.size, angle, LeafLook{li, da, {}, 0, 0, 0, 0.16}, variant, pose);
    ++leaves;
  }
  // The cane: old wood, swelling a little at each node, lit from above,
  // with a round end at either side well clear of the border.
  auto girth = [&](double x) {
    double g = 3.6 - 1.2 * (x - cane0) / (cane1 - cane0);
    for (const Node& n : nodes) g += 0.7 * std::exp(-std::pow((x - n.x) / 1.6, 2));
    return g * std::min(1.0, 0.55 + 0.45 * std::min(x - cane0, cane1 - x) / 6);
  };
  std::vector<Joint> wood, lit, shade;
  for (double x = cane0; x <= cane1 + 1e-9; x += 1.5) {
    wood.push_back({x, cane_y(x), girth(x)});
    shade.push_back({x, cane_y(x) + 0.3 * girth(x), 0.35 * girth(x)});
    lit.push_back({x, cane_y(x) - 0.28 * girth(x), 0.32 * girth(x)});
  }
  limb_path(cr, wood);
  set_rgb(cr, {0.30, 0.18, 0.08});
  cairo_fill(cr);
  limb_path(cr, shade);
  set_rgb(cr, {0.16, 0.09, 0.04}, 0.8);
  cairo_fill(cr);
  limb_path(cr, lit);
  set_rgb(cr, {0.62, 0.45, 0.24}, 0.85);
  cairo_fill(cr);
  // Cracks in the bark: short dark strokes along the cane.
  set_rgb(cr, {0.14, 0.08, 0.03}, 0.5);
  cairo_set_line_width(cr, 0.28);
  for (double x = cane0 + 3; x < cane1 - 3; x += rng.range(1.5, 4.5)) {
    const double off = rng.range(-0.3, 0.3), len = rng.range(2.0, 6.0);
    cairo_move_to(cr, x, cane_y(x) + off * girth(x));
    for (double u = 0.5; u <= len; u += 0.5) cairo_line_to(cr, x + u, cane_y(x + u) + off * girth(x + u));
  }
  cairo_stroke(cr);
  // The bunches: four shapes, four colours, no two neighbours alike.
  const GrapeColours colours[] = {{{0.58, 0.44, 0.78}, {0.28, 0.10, 0.38}, {0.07, 0.02, 0.11}, true},
                                  {{0.52, 0.52, 0.86}, {0.18, 0.16, 0.46}, {0.04, 0.04, 0.16}, true},
                                  {{0.92, 0.48, 0.52}, {0.56, 0.10, 0.20}, {0.18, 0.02, 0.06}, false},
                                  {{0.94, 0.96, 0.60}, {0.62, 0.70, 0.26}, {0.22, 0.30, 0.06}, false}};
  // Colours and shapes each come round in shuffled rounds of four.
  auto dealer = [&rng](std::vector<int>& bag, int& last) {
    if (bag.empty()) {
      bag = {0, 1, 2, 3};
      for (int k = 3; k > 0; --k) std::swap(bag[k], bag[rng.below(k + 1)]);
      if (bag.back() == last) std::swap(bag.front(), bag.back());
    }
    last = bag.back();
    bag.pop_back();
    return last;
  };
  std::vector<int> colour_bag, shape_bag;
  int last_colour = -1, last_shape = -1;
  for (size_t i = 0; i < nodes.size(); ++i) {
    const Node& n = nodes[i];
    if (n.what == Hang::kLeaf) continue;
    const int colour = dealer(colour_bag, last_colour), shape = dealer(shape_bag, last_shape);
    const double top = cane_y(n.x) + 0.8, room = hi - top - 0.5;
    BunchShape s{};
    switch (shape) {
      case 0:  // long and tapering
        s = {std::min(room, rng.range(28, 31)), rng.range(12, 13.5), rng.range(1.55, 1.7), 0, rng.range(-0.1, 0.1), 0};
        break;
      case 1:  // with a wing on one shoulder
        s = {std::min(room, rng.range(25, 29)), rng.range(11, 12.5),  rng.range(1.5, 1.65),
             rng.chance(0.5) ? 1 : -1,          rng.range(-0.1, 0.1), 0};
        break;
      case 2:  // short and round
        s = {std::min(room, rng.range(19, 22)), rng.range(14, 15.5), rng.range(1.6, 1.75), 0, 0, 0};
        break;
      default:  // loose, the berries straggling
        s = {std::min(room, rng.range(24, 28)),
             rng.range(12, 13.5),
             rng.range(1.6, 1.75),
             0,
             rng.range(-0.15, 0.15),
             0.8};
    }
    const double prev = i > 0 ? nodes[i - 1].x : cane0, next = i + 1 < nodes.size() ? nodes[i + 1].x : cane1;
    grape_bunch(cr, rng, n.x, top, s, colours[colour], std::max(kMargin + 1.5, (prev + n.x) / 2 - 2),
                std::min(W - kMargin - 1.5, (n.x + next) / 2 + 2));
  }
  // Tendrils from the cane between some neighbours, coiling down into the
  // gap or up over the cane.
  const Rgb tendril_green{0.58, 0.66, 0.26};
  for (size_t i = 0; i + 1 < nodes.size(); ++i) {
    if (!rng.chance(0.55)) continue;
    const double gap = nodes[i + 1].x - nodes[i].x;
    const double x = nodes[i].x + gap * rng.range(0.4, 0.6), y = cane_y(x);
    const bool down = rng.chance(0.75);
    const double turn = rng.chance(0.5) ? 1.0 : -1.0;
    const double a = (down ? M_PI / 2 : -M_PI / 2) + turn * (down ? -1 : 1) * rng.range(0.4, 0.8);
    const TendrilBox box{x - gap * 0.35, down ? y : lo, x + gap * 0.35, down ? hi : y};
    tendril(cr, x, y + (down ? 0.8 : -0.8), a, down ? rng.range(13, 18) : rng.range(9, 12), turn, 0.9, tendril_green,
            box, rng.chance(0.4));
  }
  // The growing tip at the right curls on as a tendril.
  tendril(cr, cane1 - 0.5, cane_y(cane1), -0.4, 10, -1.0, 1.0, tendril_green, {cane1 - 6, lo, W - kMargin - 0.8, hi});
}

}  // namespace artgen
