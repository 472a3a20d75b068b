// The grape strip: an old cane along the top, bending at its knobbed
// nodes; at each node a leaf falling to one side and opposite it a bunch
// on a short woody peduncle or a tendril, the internodes uneven.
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

enum class Hang { kBunch, kLeaf };  // what hangs opposite the node's leaf: a bunch, or a tendril

struct Node {
  double x;
  Hang what;
  int side;  // the leaf falls to the left (-1) or right (1), the bunch or tendril the other way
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
  const double cane0 = kMargin + 4, cane1 = W - kMargin - 5;
  // Nodes at uneven steps. An old cane bends a little at every node, so it
  // runs as a zigzag of bowed lengths wandering up and down.
  std::vector<double> xs;
  for (double x = cane0 + 12; x < cane1 - 12; x += rng.range(22, 42)) xs.push_back(x);
  const double stretch = (cane1 - 12 - (cane0 + 12)) / (xs.back() - (cane0 + 12));
  for (double& x : xs) x = cane0 + 12 + (x - cane0 - 12) * stretch;
  // At each node a leaf, and opposite it either a bunch or a tendril; the
  // leaves fall to alternate sides, now and then twice to the same side.
  std::vector<Node> nodes;
  int side = rng.chance(0.5) ? 1 : -1, bunches_in_row = 0;
  for (double x : xs) {
    const bool bunch = bunches_in_row < 2 && rng.chance(0.72);
    bunches_in_row = bunch ? bunches_in_row + 1 : 0;
    nodes.push_back({x, bunch ? Hang::kBunch : Hang::kLeaf, side});
    if (!rng.chance(0.2)) side = -side;
  }
  struct Knot {
    double x, y, bow;
  };
  std::vector<Knot> knots{{cane0, rng.range(8, 10), rng.range(-1, 1)}};
  // A node with a bunch stays high enough for the bunch to hang; between
  // them the cane may sag low.
  for (const Node& n : nodes)
    knots.push_back({n.x, std::clamp(knots.back().y + rng.range(-5, 5), 5.5, n.what == Hang::kBunch ? 9.5 : 16.0), 0});
  knots.push_back({cane1, std::clamp(knots.back().y + rng.range(-2, 2), 6.5, 11.5), 0});
  for (Knot& k : knots) k.bow = (rng.chance(0.5) ? 1 : -1) * rng.range(1.0, 2.6);
  const double p1 = rng.range(0, 6);
  auto cane_y = [&](double x) {
    size_t i = 0;
    while (i + 2 < knots.size() && knots[i + 1].x < x) ++i;
    const Knot &a = knots[i], &b = knots[i + 1];
    const double t = std::clamp((x - a.x) / (b.x - a.x), 0.0, 1.0);
    return a.y + (b.y - a.y) * t + a.bow * std::sin(M_PI * t) + 0.25 * std::sin(x * 0.45 + p1);
  };
  // Leaves first, behind everything, each falling away to its side.
  const LeafLook looks[] = {{{0.46, 0.64, 0.26}, {0.14, 0.32, 0.10}, {}, 0, 0, 0, 0, 0.2},
                            {{0.40, 0.58, 0.24}, {0.10, 0.27, 0.10}, {}, 0, 0, 0, 0, 0.2},
                            {{0.54, 0.68, 0.28}, {0.20, 0.36, 0.10}, {}, 0, 0, 0, 0, 0.2},
                            {{0.36, 0.52, 0.26}, {0.08, 0.22, 0.10}, {}, 0, 0, 0, 0, 0.25},  // old, dark
                            {{0.64, 0.72, 0.30}, {0.30, 0.42, 0.12}, {}, 0, 0, 0, 0, 0.2}};  // young, yellower
  std::vector<int> bag;
  int leaves = 0;
  for (const Node& n : nodes) {
    if (bag.empty()) {
      for (int p = 0; p < 5; ++p) bag.push_back(p);
      for (int p = 4; p > 0; --p) std::swap(bag[p], bag[rng.below(p + 1)]);
    }
    const LeafPose pose = hanging_pose(bag.back(), rng);
    bag.pop_back();
    const double nx = n.x + n.side * rng.range(0.5, 1.5);
    const double angle = M_PI - n.side * rng.range(n.what == Hang::kBunch ? 0.45 : 0.15, 0.8);
    const double size = rng.range(14, 23);
    const int variant = 60 + leaves;
    const HungLeaf h =
        hang_leaf(LeafKind::kVine, nx, cane_y(nx) + 0.2, size, angle, variant, pose, [&](const LeafBox& b) {
          return b.y1 <= hi && b.y0 >= lo - 0.3 && b.x0 >= kMargin + 1 && b.x1 <= W - kMargin - 1;
        });
    // Now and then a younger leaf of a side shoot from the same node
    // tucks in behind it, so the foliage overlaps instead of queuing.
    if (rng.chance(0.35)) {
      const double a2 = angle + n.side * rng.range(0.5, 0.9);
      const LeafPose p2 = hanging_pose(rng.below(5), rng);
      const HungLeaf h2 =
          hang_leaf(LeafKind::kVine, nx + n.side * 1.5, cane_y(nx) + 0.4, size * rng.range(0.6, 0.8), a2, variant + 40,
                    p2, [&](const LeafBox& b) {
                      return b.y1 <= hi && b.y0 >= lo - 0.3 && b.x0 >= kMargin + 1 && b.x1 <= W - kMargin - 1;
                    });
      leaf(cr, LeafKind::kVine, h2.x, h2.y, h2.size, a2, looks[4], variant + 40, p2);
    }
    leaf(cr, LeafKind::kVine, h.x, h.y, h.size, angle, looks[rng.below(5)], variant, pose);
    ++leaves;
  }
  // The cane: old wood, knobbed at its nodes and uneven between, lit from
  // above, with a round end at either side well clear of the border.
  const double p2 = rng.range(0, 6);
  auto girth = [&](double x) {
    double g = 3.4 - 1.1 * (x - cane0) / (cane1 - cane0) + 0.3 * std::sin(x * 0.17 + p2);
    for (const Node& n : nodes) g += 0.9 * std::exp(-std::pow((x - n.x) / 1.8, 2));
    return g * std::min(1.0, 0.55 + 0.45 * std::min(x - cane0, cane1 - x) / 6);
  };
  std::vector<Joint> wood, lit, shade;
  for (double x = cane0; x <= cane1 + 1e-9; x += 1.0) {
    wood.push_back({x, cane_y(x), girth(x)});
    shade.push_back({x, cane_y(x) + 0.3 * girth(x), 0.35 * girth(x)});
    lit.push_back({x, cane_y(x) - 0.28 * girth(x), 0.3 * girth(x)});
  }
  limb_path(cr, wood);
  set_rgb(cr, {0.30, 0.18, 0.08});
  cairo_fill(cr);
  limb_path(cr, shade);
  set_rgb(cr, {0.16, 0.09, 0.04}, 0.8);
  cairo_fill(cr);
  limb_path(cr, lit);
  set_rgb(cr, {0.58, 0.42, 0.22}, 0.8);
  cairo_fill(cr);
  // Bark peeling in long strips: dark cracks along the cane.
  set_rgb(cr, {0.14, 0.08, 0.03}, 0.55);
  cairo_set_line_width(cr, 0.28);
  for (double x = cane0 + 3; x < cane1 - 3; x += rng.range(1.5, 4.5)) {
    const double off = rng.range(-0.35, 0.35), len = rng.range(2.0, 7.0);
    cairo_move_to(cr, x, cane_y(x) + off * girth(x));
    for (double u = 0.5; u <= len; u += 0.5) cairo_line_to(cr, x + u, cane_y(x + u) + off * girth(x + u));
  }
  cairo_stroke(cr);
  // The bunches: one variety, black grapes dusted with bloom, each bunch
  // its own size and shape.
  const GrapeColours black{{0.40, 0.34, 0.56}, {0.16, 0.07, 0.23}, {0.04, 0.01, 0.06}, true};
  int bunch_no = 0, veiled = -1;
  for (size_t i = 0; i < nodes.size(); ++i) {
    const Node& n = nodes[i];
    if (n.what == Hang::kLeaf) continue;
    ++bunch_no;
    // A woody peduncle leaves the underside of the node, arches out away
    // from the leaf and bends down; the bunch hangs from its end.
    const double reach = rng.range(2.5, 5.5);
    const double px = n.x - n.side * reach, py0 = cane_y(n.x) + 0.3 * girth(n.x);
    const double top = py0 + rng.range(2.5, 4.0), room = hi - top - 0.5;
    {
      std::vector<Joint> stalk;
      for (int k = 0; k <= 10; ++k) {
        const double u = k / 10.0;
        stalk.push_back({n.x + (px - n.x) * std::pow(u, 0.55), py0 - 0.6 + (top - py0 + 0.8) * u * u,
                         1.9 - 0.9 * u + 0.25 * std::exp(-std::pow((u - 0.55) / 0.1, 2))});
      }
      limb_path(cr, stalk);
      set_rgb(cr, {0.27, 0.17, 0.07});
      cairo_fill(cr);
      for (Joint& j : stalk) j.y -= 0.22 * j.width, j.width *= 0.4;
      limb_path(cr, stalk);
      set_rgb(cr, {0.55, 0.42, 0.22}, 0.75);
      cairo_fill(cr);
    }
    BunchShape s{};
    const double scale = rng.range(0.78, 1.1);
    switch (rng.below(4)) {
      case 0:  // long, tapering to a point
        s = {std::min(room, 31 * scale),
             rng.range(8.5, 11.5),
             rng.range(1.45, 1.75),
             0,
             rng.range(-0.15, 0.15),
             0,
             0.22};
        break;
      case 1:  // shouldered, a wing on one side
        s = {std::min(room, 28 * scale),
             rng.range(11, 13.5),
             rng.range(1.45, 1.7),
             rng.chance(0.5) ? 1 : -1,
             rng.range(-0.15, 0.15),
             0,
             0.25};
        break;
      case 2:  // short and broad
        s = {std::min(room, 20 * scale), rng.range(14, 17), rng.range(1.55, 1.8), 0, rng.range(-0.08, 0.08), 0.2, 0.15};
        break;
      default:  // loose, the berries straggling
        s = {std::min(room, 27 * scale), rng.range(10, 13), rng.range(1.5, 1.75), 0, rng.range(-0.2, 0.2), 0.9, 0.2};
    }
    const double prev = i > 0 ? nodes[i - 1].x : cane0, next = i + 1 < nodes.size() ? nodes[i + 1].x : cane1;
    grape_bunch(cr, rng, px, top, s, black, std::max(kMargin + 1.5, (prev + n.x) / 2 - 2),
                std::min(W - kMargin - 1.5, (n.x + next) / 2 + 2));
    // One bunch is half hidden behind a leaf from the next node along.
    if (bunch_no == 3) veiled = static_cast<int>(i);
  }
  if (veiled >= 0) {
    const Node& n = nodes[static_cast<size_t>(veiled)];
    const double sx = n.x - n.side * 3.0, sy = cane_y(sx) + 0.3;
    const double angle = M_PI + n.side * 0.15;
    LeafPose pose;
    pose.turn = -n.side * 0.45;
    pose.nod = 0.85;
    const HungLeaf h = hang_leaf(LeafKind::kVine, sx, sy, 19, angle, 77, pose, [&](const LeafBox& b) {
      return b.y1 <= hi && b.y0 >= lo - 0.3 && b.x0 >= kMargin + 1 && b.x1 <= W - kMargin - 1;
    });
    leaf(cr, LeafKind::kVine, h.x, h.y, h.size, angle, looks[1], 77, pose);
  }
  // Opposite a leaf with no bunch, a tendril, setting out down and away
  // from the leaf and coiling in the gap (there is no room above).
  const Rgb tendril_green{0.58, 0.66, 0.26};
  for (size_t i = 0; i < nodes.size(); ++i) {
    const Node& n = nodes[i];
    if (n.what != Hang::kLeaf) continue;
    const double gap =
        std::min(i > 0 ? n.x - nodes[i - 1].x : 20.0, i + 1 < nodes.size() ? nodes[i + 1].x - n.x : 20.0);
    const double x = n.x - n.side * 0.8, y = cane_y(x);
    const double a = M_PI / 2 + n.side * rng.range(0.1, 0.4);
    const TendrilBox box{x - gap * 0.5, y - 1, x + gap * 0.5, hi};
    // Each its own habit: a loose spring, a hook still reaching, a coil.
    TendrilHabit habit;
    switch (rng.below(3)) {
      case 0: habit.curl = rng.range(3, 8), habit.helix = rng.range(0.25, 0.45), habit.turns = rng.range(2.5, 4); break;
      case 1: habit.curl = rng.range(1, 6); break;
      default: habit.curl = rng.range(12, 30);
    }
    habit.fork_at = rng.range(0.15, 0.45), habit.fork_len = rng.range(0.35, 0.7), habit.fork_curl = rng.range(4, 26);
    tendril(cr, x, y + 0.8, a, rng.range(11, 19), n.side > 0 ? 1.0 : -1.0, 0.9, tendril_green, box, rng.chance(0.4),
            habit);
  }
  // The growing tip at the right curls on as a tendril.
  tendril(cr, cane1 - 0.5, cane_y(cane1), -0.4, 10, -1.0, 1.0, tendril_green, {cane1 - 6, lo, W - kMargin - 0.8, hi});
}

}  // namespace artgen
