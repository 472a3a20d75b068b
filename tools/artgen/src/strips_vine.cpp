// The vine strip: one cane climbing along the border as a vine grows,
// bending a little at each node, thick where it is old, thinning to a
// growing tip; at every node a leaf on its stalk, turn about above and
// below, and opposite it a coiling tendril, a bunch or a young shoot.
#include <algorithm>
#include <cmath>
#include <vector>

#include "grape_bunch.hpp"
#include "leaves.hpp"
#include "limb.hpp"
#include "noise.hpp"
#include "ornament.hpp"
#include "pictures.hpp"
#include "rng.hpp"
#include "tendril.hpp"

namespace artgen {
namespace {

struct Node {
  double x, y;
};

// The cane as a line of points one unit apart: from node to node it
// bows a little, and at each node it turns, as a vine shoot zigzags.
// A node bearing its leaf above (side -1) sits low, one bearing it below
// sits high, so that each leaf has the room of the border's height.
std::vector<Node> place_nodes(Rng& rng, double x0, double x1, double cy, double reach, int side) {
  std::vector<Node> nodes;
  const double phase = rng.range(0, 6.3);
  double x = x0, y = cy + rng.range(-1.5, 1.5);
  nodes.push_back({x, y});
  while (x < x1 - 8) {
    // Internodes shorten towards the growing tip.
    // Internodes are uneven: a short one now and then among long ones.
    const double len = nodes.size() == 1 ? rng.range(9, 12)
                                         : std::min(x1 - x, (rng.chance(0.25) ? rng.range(10, 14) : rng.range(16, 32)) *
                                                                (1 - 0.25 * (x - x0) / (x1 - x0)));
    // The cane wanders slowly up and down the border, and only kinks a
    // little at each node, not a regular zigzag.
    const double wander = reach * 0.5 * std::sin(x * 0.021 + phase) * std::sin(x * 0.0083 + 2 * phase);
    y = std::clamp(cy + wander - side * reach * rng.range(0.3, 0.8) + rng.range(-0.6, 0.6), cy - reach, cy + reach);
    x += std::sqrt(std::max(0.0, len * len - 4));
    nodes.push_back({x, y});
    side = -side;
  }
  return nodes;
}

std::vector<Node> trace_cane(Rng& rng, const std::vector<Node>& nodes) {
  std::vector<Node> line;
  for (size_t i = 0; i + 1 < nodes.size(); ++i) {
    const Node &a = nodes[i], &b = nodes[i + 1];
    const double len = std::hypot(b.x - a.x, b.y - a.y), bow = rng.range(-1.6, 1.6);
    const double nx = -(b.y - a.y) / len, ny = (b.x - a.x) / len;
    const int n = std::max(2, int(len));
    for (int k = i ? 1 : 0; k <= n; ++k) {
      const double t = double(k) / n, lift = bow * 4 * t * (1 - t) + 0.25 * std::sin(t * 9 + i);
      line.push_back({a.x + (b.x - a.x) * t + nx * lift, a.y + (b.y - a.y) * t + ny * lift});
    }
  }
  // The turns at the nodes are rounded a little, as living wood bends.
  std::vector<Node> smooth = line;
  for (size_t k = 3; k + 3 < line.size(); ++k) {
    double y = 0;
    for (int d = -3; d <= 3; ++d) y += line[k + d].y;
    smooth[k].y = y / 7;
  }
  return smooth;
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
  const double stem0 = kMargin + 5, stem1 = W - kMargin - 12;
  const int first_side = rng.chance(0.5) ? 1 : -1;
  const double reach = 4.2;
  std::vector<Node> nodes = place_nodes(rng, stem0, stem1, cy, reach, first_side);
  std::vector<Node> cane;
  auto y_at = [&](double x) {
    size_t i = 0;
    while (i + 2 < cane.size() && cane[i + 1].x < x) ++i;
    const Node &a = cane[i], &b = cane[i + 1];
    const double t = std::clamp((x - a.x) / std::max(1e-6, b.x - a.x), 0.0, 1.0);
    return a.y + (b.y - a.y) * t;
  };
  // Matte greens, no two leaves quite alike: most in their prime, some
  // old and dark, some young and yellower.
  const Rgb greens[][2] = {{{0.48, 0.66, 0.26}, {0.16, 0.36, 0.10}},
                           {{0.42, 0.60, 0.24}, {0.12, 0.30, 0.10}},
                           {{0.54, 0.68, 0.28}, {0.20, 0.38, 0.10}},
                           {{0.34, 0.50, 0.24}, {0.08, 0.22, 0.10}},
                           {{0.64, 0.72, 0.30}, {0.30, 0.42, 0.12}}};
  const GrapeColours black{{0.44, 0.34, 0.56}, {0.19, 0.08, 0.25}, {0.05, 0.01, 0.07}, true};
  const Rgb tendril_green{0.60, 0.70, 0.26};
  // What each node bears, decided first; the leaves are drawn behind the
  // cane, so that their stalks run in under it, the rest on top.
  enum class Opposite { kTendril, kForked, kBunch, kShoot, kNone };
  struct Bears {
    Node at;
    int side;  // where the leaf is: -1 above the cane, 1 below
    Opposite opposite;
  };
  std::vector<Bears> bears;
  std::vector<int> bag;
  int side = first_side, since_bunch = 2, leaves = 0;
  for (size_t i = 1; i < nodes.size(); ++i) {
    Bears b{nodes[i], side, Opposite::kTendril};
    // Two nodes with tendrils, then one without, as the vine keeps it;
    // a bunch now and then where the opposite side hangs below.
    const bool bare = i % 3 == 0;
    if (side < 0 && since_bunch >= 3 && rng.chance(0.55) && i + 1 < nodes.size()) {
      // A bunch needs room below and its leaf room above: its node
      // rides a little high.
      b.opposite = Opposite::kBunch, since_bunch = 0;
      nodes[i].y = b.at.y = cy - rng.range(2.2, 3.0);
    } else {
      b.opposite = bare ? (rng.chance(0.5) ? Opposite::kShoot : Opposite::kNone)
                        : (rng.chance(0.3) ? Opposite::kForked : Opposite::kTendril);
      ++since_bunch;
    }
    bears.push_back(b);
    side = -side;
  }
  cane = trace_cane(rng, nodes);
  // The leaves, each on its stalk from its node. Some hang behind the
  // cane, their stalks running in under it; others lie over it, stalk and
  // all, so the cane is hidden here and there.
  struct LeafDraw {
    HungLeaf h;
    double angle;
    LeafLook look;
    int variant;
    LeafPose pose;
    Node from, to;
    bool front;
  };
  std::vector<LeafDraw> drawn;
  for (size_t i = 0; i < bears.size(); ++i) {
    const Bears& b = bears[i];
    if (bag.empty()) {
      for (int p = 0; p < 5; ++p) bag.push_back(p);
      for (int p = 4; p > 0; --p) std::swap(bag[p], bag[rng.below(p + 1)]);
    }
    const LeafPose pose = vine_pose(bag.back(), rng);
    bag.pop_back();
    const bool young = b.at.x > stem1 - 40 || rng.chance(0.12);
    const double size = young ? rng.range(8, 11) : rng.range(11.5, 17);
    // The stalk leaves the node leaning forward more often than back, and
    // the blade hangs on out from it, turned a little on the stalk.
    // A leaf in front may lie out sideways across the cane itself.
    const bool front = rng.chance(0.45);
    const double lean0 = (rng.chance(0.7) ? 1 : -1) * (front ? rng.range(1.2, 1.7) : rng.range(0.9, 1.4));
    const int variant = 30 + leaves++;
    const double x0 = i ? bears[i - 1].at.x + 2 : stem0, x1 = i + 1 < bears.size() ? bears[i + 1].at.x - 2 : stem1 + 8;
    // The stalk: out from the node at a slant, long enough to be seen.
    const double reach_out = rng.range(3.4, 5.2);
    auto hang = [&](double lean, Node& q) {
      const double angle = b.side < 0 ? lean : M_PI - lean;
      q = {b.at.x + std::sin(angle) * reach_out, b.at.y + b.side * reach_out * (front ? 0.2 : 0.45)};
      return hang_leaf(LeafKind::kVine, q.x, q.y, size, angle, variant, pose, [&](const LeafBox& box) {
        return box.y0 >= lo && box.y1 <= hi && box.x0 >= x0 - 4 && box.x1 <= x1 + 4;
      });
    };
    // Where the leaf has no room leaning one way, it leans the other.
    Node q, q_other;
    HungLeaf h = hang(lean0, q);
    double lean = lean0;
    if (const HungLeaf other = hang(-lean0, q_other); other.size > h.size * 1.15) h = other, q = q_other, lean = -lean0;
    const double angle = b.side < 0 ? lean : M_PI - lean;
    const int tone = rng.below(5);
    Rgb li = greens[tone][0], da = greens[tone][1];
    if (young) li = mix(li, {0.76, 0.82, 0.38}, 0.4), da = mix(da, {0.40, 0.52, 0.14}, 0.4);
    // The oldest leaves, low on the cane, have begun to brown at the edge.
    const double burn = tone == 3 && b.at.x < stem0 + 0.6 * (stem1 - stem0) ? 0.35 : 0;
    drawn.push_back({h, angle, LeafLook{li, da, {}, 0, burn, 0, 0, 0.22}, variant, pose, b.at, q, front});
  }
  // A leaf's stalk: from the node, bowing a little, thinning to the blade,
  // lit along its upper edge.
  auto petiole = [&](const LeafDraw& d) {
    std::vector<Joint> st;
    const Node &a = d.from, &e = d.to;
    for (int j = 0; j <= 8; ++j) {
      const double u = j / 8.0, sag = 0.8 * std::sin(M_PI * u);
      st.push_back({a.x + (e.x - a.x) * u, a.y + (e.y - a.y) * u - sag * 0.5, 0.8 - 0.3 * u});
    }
    limb_path(cr, st);
    set_rgb(cr, {0.36, 0.38, 0.14});
    cairo_fill(cr);
    for (Joint& j : st) j.y -= 0.18, j.width *= 0.4;
    limb_path(cr, st);
    set_rgb(cr, {0.62, 0.66, 0.30}, 0.7);
    cairo_fill(cr);
  };
  auto draw_leaf = [&](const LeafDraw& d) {
    leaf(cr, LeafKind::kVine, d.h.x, d.h.y, d.h.size, d.angle, d.look, d.variant, d.pose);
  };
  for (const LeafDraw& d : drawn)
    if (!d.front) draw_leaf(d);
  for (const LeafDraw& d : drawn)
    if (!d.front) petiole(d);
  // Old wood at the left, thinning towards the growing tip, swelling at
  // each node.
  // Old wood swells and pinches irregularly, and each node has its own
  // knob, some hardly there.
  std::vector<double> knob;
  for (size_t i = 0; i < nodes.size(); ++i) knob.push_back(rng.range(0.2, 0.8));
  auto girth = [&](double x) {
    const double t = std::clamp((x - stem0) / (stem1 - stem0), 0.0, 1.0);
    double g = (2.7 - 1.6 * t) * (1 + 0.22 * (1 - t) * fbm2(x * 0.045, 0.5, 3, 309));
    for (size_t i = 0; i < nodes.size(); ++i) g += knob[i] * std::exp(-std::pow((x - nodes[i].x) / 1.4, 2));
    return g;
  };
  std::vector<Joint> stem, light, shade;
  for (const Node& p : cane) {
    stem.push_back({p.x, p.y, girth(p.x)});
    light.push_back({p.x, p.y - 0.3 * girth(p.x), 0.42 * girth(p.x)});
    shade.push_back({p.x, p.y + 0.3 * girth(p.x), 0.36 * girth(p.x)});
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
  limb_path(cr, shade);
  along({0.15, 0.09, 0.04}, {0.18, 0.22, 0.06}, 0.65);
  limb_path(cr, light);
  along({0.58, 0.44, 0.22}, {0.56, 0.62, 0.26}, 0.7);
  // Bark in long shreds along the older wood, dark cracks and pale
  // ridges, thinning out where this year's green wood begins.
  const double bark_end = stem0 + 0.75 * (stem1 - stem0);
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 0)
      set_rgb(cr, {0.14, 0.08, 0.03}, 0.55);
    else
      set_rgb(cr, {0.66, 0.54, 0.36}, 0.35);
    cairo_set_line_width(cr, pass == 0 ? 0.24 : 0.18);
    for (double x = stem0 + 1; x < bark_end; x += rng.range(0.8, 2.6) + 2.5 * (x - stem0) / (bark_end - stem0)) {
      const double off = rng.range(-0.38, 0.3), len = rng.range(2.0, 7.0);
      cairo_move_to(cr, x, y_at(x) + off * girth(x));
      for (double u = 0.5; u <= len; u += 0.5) cairo_line_to(cr, x + u, y_at(x + u) + off * girth(x + u));
    }
    cairo_stroke(cr);
  }
  for (size_t i = 1; i < nodes.size(); ++i) {
    const Node& n = nodes[i];
    if (knob[i] < 0.35) continue;
    const double g = girth(n.x) * 0.5;
    cairo_move_to(cr, n.x - 0.2, n.y - g);
    cairo_curve_to(cr, n.x + 0.4, n.y - 0.4 * g, n.x + 0.4, n.y + 0.4 * g, n.x - 0.2, n.y + g);
  }
  set_rgb(cr, {0.18, 0.11, 0.04}, 0.6);
  cairo_set_line_width(cr, 0.35);
  cairo_stroke(cr);
  // The old end was cut back at the last pruning: a pale face of wood
  // in a ring of bark.
  {
    const Node& a = cane.front();
    const double g = girth(a.x) * 0.5;
    cairo_save(cr);
    cairo_translate(cr, a.x - 0.2, a.y);
    cairo_scale(cr, 0.45, 1);
    cairo_arc(cr, 0, 0, g, 0, 2 * M_PI);
    cairo_restore(cr);
    set_rgb(cr, {0.62, 0.50, 0.32});
    cairo_fill_preserve(cr);
    set_rgb(cr, {0.22, 0.13, 0.05});
    cairo_set_line_width(cr, 0.3);
    cairo_stroke(cr);
  }
  for (const LeafDraw& d : drawn)
    if (d.front) petiole(d), draw_leaf(d);
  // The growing tip curls on as a tendril.
  {
    const Node& e = cane.back();
    const Node& p = cane[cane.size() - 3];
    const double a = std::atan2(e.y - p.y, e.x - p.x);
    tendril(cr, e.x, e.y, a, 12, e.y > cy ? -1.0 : 1.0, 0.8, tendril_green, {e.x - 3, lo, W - kMargin - 0.8, hi});
  }
  for (size_t i = 0; i < bears.size(); ++i) {
    const Bears& b = bears[i];
    const int way = -b.side;  // the side opposite the leaf
    const double prev = i ? bears[i - 1].at.x : stem0, next = i + 1 < bears.size() ? bears[i + 1].at.x : stem1;
    const double x0 = b.at.x - 0.45 * (b.at.x - prev), x1 = b.at.x + 0.55 * (next - b.at.x);
    const double nx = b.at.x + rng.range(0.3, 1.2), ny = y_at(nx) + way * 0.5 * girth(nx);
    switch (b.opposite) {
      case Opposite::kBunch: {
        // No two bunches alike: long or squat, shouldered or not, tight
        // or loose.
        BunchShape s{std::min(rng.range(9.5, 14.5), hi - ny - 0.3),
                     rng.range(5.5, 8.5),
                     rng.range(1.05, 1.3),
                     rng.chance(0.5) ? (rng.chance(0.5) ? 1 : -1) : 0,
                     rng.range(-0.2, 0.2),
                     rng.chance(0.3) ? rng.range(0.4, 0.9) : 0,
                     rng.range(0.05, 0.25)};
        // A short woody peduncle arches out from the node before the
        // bunch hangs.
        const double px = nx + (rng.chance(0.5) ? 1 : -1) * rng.range(1.2, 2.4), py = ny + 1.1;
        {
          std::vector<Joint> stalk;
          for (int k = 0; k <= 6; ++k) {
            const double u = k / 6.0;
            stalk.push_back({nx + (px - nx) * std::sqrt(u), ny - 0.3 + (py - ny + 0.3) * u * u, 0.9 - 0.35 * u});
          }
          limb_path(cr, stalk);
          set_rgb(cr, {0.30, 0.22, 0.08});
          cairo_fill(cr);
        }
        s.length = std::min(s.length, hi - py - 0.2);
        grape_bunch(cr, rng, px, py - 0.2, s, black, x0, x1);
        break;
      }
      case Opposite::kTendril:
      case Opposite::kForked: {
        // It sets out forward and away from the cane and coils into the
        // space between the leaves.
        const int dir = rng.chance(0.75) ? 1 : -1;
        const double a = way * M_PI / 2 - dir * way * rng.range(0.75, 1.1);
        const TendrilBox box{x0, way < 0 ? lo : ny - 0.3, x1, way < 0 ? ny + 0.3 : hi};
        // Each grows its own way: a loose spring, a hook still reaching
        // for a hold, a wide coil, or a tight one at the end of a long run.
        TendrilHabit habit;
        switch (rng.below(4)) {
          case 0:
            habit.curl = rng.range(3, 8), habit.helix = rng.range(0.25, 0.45), habit.turns = rng.range(2.5, 4);
            break;
          case 1: habit.curl = rng.range(1, 5); break;
          case 2: habit.curl = rng.range(10, 18), habit.helix = rng.range(0, 0.2), habit.turns = 2; break;
          default: habit.curl = rng.range(22, 34);
        }
        habit.fork_at = rng.range(0.15, 0.45), habit.fork_len = rng.range(0.35, 0.7),
        habit.fork_curl = rng.range(4, 26);
        tendril(cr, nx, ny, a, rng.range(8, 17), dir * way > 0 ? 1.0 : -1.0, rng.range(0.6, 0.85), tendril_green, box,
                b.opposite == Opposite::kForked, habit);
        break;
      }
      case Opposite::kShoot: {
        // A short side shoot bearing a young leaf.
        const int dir = rng.chance(0.5) ? 1 : -1;
        const double len = rng.range(3.5, 5.5);
        const double ex = nx + dir * 0.7 * len, ey = std::clamp(ny + way * 0.7 * len, lo + 1.5, hi - 1.5);
        const LeafPose pose = vine_pose(rng.below(5), rng);
        const double angle = way < 0 ? dir * rng.range(0.5, 1.0) : M_PI - dir * rng.range(0.5, 1.0);
        const int variant = 200 + int(i);
        const HungLeaf h = hang_leaf(
            LeafKind::kVine, ex, ey, rng.range(7, 8.5), angle, variant, pose,
            [&](const LeafBox& bx) { return bx.y0 >= lo && bx.y1 <= hi && bx.x0 >= x0 - 2 && bx.x1 <= x1 + 2; }, 12,
            0.93);
        const LeafLook young{{0.66, 0.76, 0.34}, {0.30, 0.46, 0.12}, {}, 0, 0, 0, 0, 0.2};
        leaf(cr, LeafKind::kVine, h.x, h.y, h.size, angle, young, variant, pose);
        std::vector<Joint> shoot;
        for (int j = 0; j <= 8; ++j) {
          const double u = j / 8.0;
          shoot.push_back({nx + (ex - nx) * u, ny + (ey - ny) * u * u, 0.5 * girth(nx) * (1 - 0.5 * u)});
        }
        limb_path(cr, shoot);
        set_rgb(cr, {0.36, 0.30, 0.10});
        cairo_fill(cr);
        break;
      }
      case Opposite::kNone: break;
    }
  }
}

}  // namespace artgen
