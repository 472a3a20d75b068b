// The autumn strip: fallen leaves of six trees lying along a path, each in
// its own season's colour, every way up, some turned over; most alone, a
// few in little heaps where one lies over the edge of another, never
// over its heart, the gaps between them uneven.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "forest_floor.hpp"
#include "leaf_relief.hpp"
#include "leaves.hpp"
#include "noise.hpp"
#include "pictures.hpp"
#include "rng.hpp"

namespace artgen {
namespace {

// How each tree colours in autumn: a few looks per kind.
std::vector<LeafLook> autumn_looks(LeafKind kind) {
  switch (kind) {
    case LeafKind::kMaple:  // scarlet, orange, clear yellow, flame
      return {{{1.00, 0.30, 0.12}, {0.55, 0.04, 0.04}, {1.0, 0.65, 0.15}, 2, 0.2, 0},
              {{1.00, 0.62, 0.14}, {0.70, 0.22, 0.04}, {0.95, 0.25, 0.08}, 3, 0.3},
              {{1.00, 0.86, 0.30}, {0.78, 0.50, 0.06}, {1.0, 0.55, 0.10}, 2, 0.25, 6},
              {{0.98, 0.48, 0.12}, {0.60, 0.12, 0.04}, {0.72, 0.10, 0.06}, 2, 0.2}};
    case LeafKind::kOak:  // russet and leather brown
      return {{{0.82, 0.56, 0.26}, {0.42, 0.22, 0.07}, {0.45, 0.25, 0.08}, 3, 0.5},
              {{0.72, 0.40, 0.14}, {0.34, 0.14, 0.04}, {0.85, 0.62, 0.25}, 2, 0.4, 5},
              {{0.74, 0.52, 0.24}, {0.36, 0.22, 0.08}, {0.62, 0.35, 0.10}, 3, 0.5}};
    case LeafKind::kLime:  // butter yellow, with brown freckles
      return {{{1.00, 0.82, 0.28}, {0.72, 0.48, 0.06}, {0.55, 0.36, 0.08}, 3, 0.3, 7},
              {{0.96, 0.76, 0.24}, {0.62, 0.40, 0.06}, {0.80, 0.70, 0.22}, 2, 0.25}};
    case LeafKind::kBeech:  // copper and rust
      return {{{0.92, 0.52, 0.18}, {0.52, 0.20, 0.05}, {0.70, 0.30, 0.06}, 2, 0.3},
              {{0.80, 0.40, 0.14}, {0.42, 0.14, 0.04}, {0.95, 0.62, 0.22}, 2, 0.4}};
    case LeafKind::kBirch:  // bright gold
      return {{{1.00, 0.84, 0.22}, {0.74, 0.48, 0.04}, {0.90, 0.60, 0.10}, 2, 0.2},
              {{0.98, 0.92, 0.40}, {0.70, 0.60, 0.08}, {0.70, 0.65, 0.18}, 1, 0.15}};
    default:  // vine: crimson to purple, veins yellowing
      return {{{0.80, 0.14, 0.13}, {0.36, 0.03, 0.06}, {0.50, 0.10, 0.24}, 2, 0.25},
              {{0.92, 0.34, 0.18}, {0.48, 0.06, 0.08}, {0.90, 0.70, 0.20}, 2, 0.3}};
  }
}

struct Placed {
  LeafKind kind;
  double size, angle;
  LeafPose pose;
  LeafLook look;
  int variant;
  double x = 0, y = 0;        // the blade's middle
  std::vector<LeafPt> shape;  // its outline there, thinned
  LeafBox box{};              // of the outline there
};

void place(Placed& p, double x, double y) {
  p.x = x, p.y = y;
  const std::vector<LeafPt> full = leaf_outline(p.kind, x, y, p.size, p.angle, p.variant, p.pose);
  p.shape.clear();
  for (size_t i = 0; i < full.size(); i += 4) p.shape.push_back(full[i]);
  p.box = {1e9, 1e9, -1e9, -1e9};
  for (const LeafPt& q : p.shape)
    p.box = {std::min(p.box.x0, q.x), std::min(p.box.y0, q.y), std::max(p.box.x1, q.x), std::max(p.box.y1, q.y)};
}

bool inside(const std::vector<LeafPt>& poly, double x, double y) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
    if ((poly[i].y > y) != (poly[j].y > y) &&
        x < poly[j].x + (poly[i].x - poly[j].x) * (y - poly[j].y) / (poly[i].y - poly[j].y))
      in = !in;
  return in;
}

// The share of a's blade that b covers, sampled on a fine grid.
double covered(const Placed& a, const Placed& b) {
  const double x0 = std::max(a.box.x0, b.box.x0), x1 = std::min(a.box.x1, b.box.x1);
  const double y0 = std::max(a.box.y0, b.box.y0), y1 = std::min(a.box.y1, b.box.y1);
  if (x0 >= x1 || y0 >= y1) return 0;
  const double step = 0.4;
  int both = 0, in_a = 0;
  for (double y = a.box.y0 + step / 2; y < a.box.y1; y += step)
    for (double x = a.box.x0 + step / 2; x < a.box.x1; x += step) {
      if (!inside(a.shape, x, y)) continue;
      ++in_a;
      if (x >= x0 && x <= x1 && y >= y0 && y <= y1 && inside(b.shape, x, y)) ++both;
    }
  return in_a > 0 ? double(both) / in_a : 0;
}

}  // namespace

void draw_strip_leaves(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width(), H = c.height();
  Rng rng(505);
  {
    Rng ground(506);
    forest_floor(c, ground);
  }
  const LeafKind kinds[] = {LeafKind::kMaple, LeafKind::kOak,   LeafKind::kLime,
                            LeafKind::kBeech, LeafKind::kBirch, LeafKind::kVine};
  const double end = kMargin + 3, top = kMargin + 1.2, bottom = H - kMargin - 1.2;
  // Kinds come round in a fresh shuffled order each time, never one
  // straight after itself, so every tree is there and nothing beats.
  std::vector<int> bag;
  int last_kind = -1;
  auto next_kind = [&] {
    if (bag.empty()) {
      for (int k = 0; k < 6; ++k) bag.push_back(k);
      for (int k = 5; k > 0; --k) std::swap(bag[k], bag[rng.below(k + 1)]);
      if (bag.back() == last_kind) std::swap(bag.front(), bag.back());
    }
    last_kind = bag.back();
    bag.pop_back();
    return last_kind;
  };
  std::vector<Placed> row;
  std::vector<bool> heaped;  // lies over the leaf before it
  int in_heap = 1, last_heap = -9;
  for (int i = 0;; ++i) {
    const LeafKind kind = kinds[next_kind()];
    const std::vector<LeafLook> looks = autumn_looks(kind);
    Placed p{kind, 0, 0, {}, looks[rng.below(int(looks.size()))], 11 + i, 0, 0, {}, {}};
    p.look.mottle = 0.3;  // a fallen leaf has turned unevenly
    // Fallen leaves lie any way round; some turned over, some curled so
    // that one half rises from the ground and we see it foreshortened.
    p.angle = rng.chance(0.6) ? rng.range(-0.9, 0.9) : (rng.chance(0.5) ? 1 : -1) * rng.range(1.2, 2.6);
    p.pose.turn = rng.chance(0.45) ? rng.range(-0.25, 0.25) : (rng.chance(0.5) ? 1 : -1) * rng.range(0.5, 0.9);
    // An oak turned far reads as a ribbon: its lobes need the full face.
    if (kind == LeafKind::kOak) p.pose.turn *= 0.5;
    p.pose.nod = rng.chance(0.3) ? rng.range(0.72, 0.88) : 1.0;
    p.pose.bend = rng.range(-0.12, 0.12);
    p.pose.underside = rng.chance(0.18);
    p.size = rng.chance(0.3) ? rng.range(17, 21) : rng.range(23, 31);
    if (kind == LeafKind::kBirch) p.size *= 0.8;
    // The stalk reaches beyond the blade: the strip's edges keep clear of both.
    auto reach = [&](const Placed& q) { return leaf_box(q.kind, q.x, q.y, q.size, q.angle, q.variant, q.pose); };
    place(p, 0, 0);
    const double fit = (bottom - top) / (reach(p).y1 - reach(p).y0);
    if (fit < 1) p.size *= fit, place(p, 0, 0);
    const LeafBox all = reach(p);
    const double y = top + rng.range(0.0, std::max(0.0, bottom - top - (all.y1 - all.y0))) - all.y0;
    if (row.empty()) {
      place(p, end - std::min(p.box.x0, reach(p).x0), y);
      row.push_back(p), heaped.push_back(false);
      continue;
    }
    // Slide the leaf in from the right until it would touch one already
    // lying there; a few go on until they lie over the edge of the last.
    const Placed& prev = row.back();
    place(p, prev.box.x1 + 1 - p.box.x0, y);
    auto touches = [&](size_t upto) {
      for (size_t k = row.size() > 5 ? row.size() - 5 : 0; k < upto; ++k)
        if (covered(row[k], p) > 0 || covered(p, row[k]) > 0) return true;
      return false;
    };
    while (!touches(row.size()) && p.x > prev.x + 3) place(p, p.x - 0.5, y);
    const double clear = p.x + rng.range(2.5, 4.0);
    bool heap = in_heap < 3 && int(row.size()) - last_heap > 2 && rng.chance(0.5);
    if (heap) {
      const double want = rng.range(0.08, 0.2);
      heap = false;
      for (double x = p.x; x > prev.x + 3; x -= 0.5) {
        place(p, x, y);
        const double share = covered(prev, p);
        if (share > 0.24 || inside(p.shape, prev.x, prev.y) || touches(row.size() - 1)) break;
        if (share >= want) {
          heap = true;
          break;
        }
      }
    }
    if (!heap) place(p, clear, y);
    in_heap = heap ? in_heap + 1 : 1;
    if (heap) last_heap = int(row.size());
    if (std::max(p.box.x1, reach(p).x1) > W - end) break;
    row.push_back(p), heaped.push_back(heap);
  }
  // Small leaves lying lower, half under the big ones, at the top or the
  // bottom of the path, so the leaves do not go in single file.
  for (double x = end + rng.range(8, 20); x < W - end - 14; x += rng.range(22, 48)) {
    const LeafKind kind = kinds[std::array<int, 4>{4, 2, 3, 1}[rng.below(4)]];
    const std::vector<LeafLook> looks = autumn_looks(kind);
    LeafLook look = looks[rng.below(int(looks.size()))];
    look.light = look.light * 0.8, look.dark = look.dark * 0.8, look.mottle = 0.3;
    const double size = rng.range(10, 14), angle = rng.range(-3.1, 3.1);
    const LeafPose pose{rng.range(-0.3, 0.3), 1, rng.range(-0.1, 0.1), rng.chance(0.2)};
    const int variant = 500 + int(x);
    double y = rng.chance(0.5) ? top : bottom;
    const LeafBox b = leaf_box(kind, x, y, size, angle, variant, pose);
    y += std::max(0.0, top - b.y0) - std::max(0.0, b.y1 - bottom);
    if (b.x0 < end || b.x1 > W - end) continue;
    soft_shadow(cr, leaf_outline(kind, x, y, size, angle, variant, pose), 0.8);
    const LeafLie lie{kind, x, y, size, angle, variant, pose};
    stalk_shadow(cr, lie);
    leaf(cr, kind, x, y, size, angle, look, variant, pose);
    leaf_relief(c, lie, look, variant);
  }
  // What room is left goes to the gaps between the heaps, unevenly.
  std::vector<double> extra(row.size(), 0.0);
  double weight = 0;
  for (size_t i = 1; i < row.size(); ++i)
    if (!heaped[i]) weight += (extra[i] = rng.chance(0.3) ? rng.range(2.0, 4.0) : rng.range(0.2, 1.2));
  const Placed& last = row.back();
  const double room =
      W - end -
      std::max(last.box.x1, leaf_box(last.kind, last.x, last.y, last.size, last.angle, last.variant, last.pose).x1);
  double shift = 0;
  for (size_t i = 0; i < row.size(); ++i) {
    Placed& p = row[i];
    shift += weight > 0 ? extra[i] / weight * room : 0;
    p.x += shift;
    // Every leaf throws a soft shadow on the ground, or on the leaf it lies on.
    soft_shadow(cr, leaf_outline(p.kind, p.x, p.y, p.size, p.angle, p.variant, p.pose), heaped[i] ? 1.0 : 0.85);
    const LeafLie lie{p.kind, p.x, p.y, p.size, p.angle, p.variant, p.pose};
    stalk_shadow(cr, lie);
    leaf(cr, p.kind, p.x, p.y, p.size, p.angle, p.look, p.variant, p.pose);
    leaf_relief(c, lie, p.look, p.variant);
  }
  // Light through the branches falls in soft patches over it all.
  c.filter([&](double x, double y, Rgb here) {
    return clamp01(here * (0.86 + 0.26 * smoothstep(-0.35, 0.45, fbm2(x * 0.035, y * 0.09, 3, 5054))));
  });
}

}  // namespace artgen
