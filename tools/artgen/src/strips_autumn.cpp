// The autumn strip: fallen leaves of six trees in a loose frieze, each in
// its own season's colour, lying every way up, some turned over, singly
// and in little drifts, the gaps between them uneven.
#include <algorithm>
#include <cmath>
#include <vector>

#include "leaves.hpp"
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
              {{0.76, 0.64, 0.30}, {0.40, 0.30, 0.10}, {0.62, 0.35, 0.10}, 3, 0.5}};
    case LeafKind::kLime:  // yellow, with brown freckles
      return {{{0.98, 0.88, 0.36}, {0.70, 0.56, 0.10}, {0.55, 0.36, 0.08}, 3, 0.3, 7},
              {{0.86, 0.84, 0.34}, {0.50, 0.52, 0.10}, {0.95, 0.75, 0.20}, 2, 0.2}};
    case LeafKind::kBeech:  // copper and rust
      return {{{0.92, 0.52, 0.18}, {0.52, 0.20, 0.05}, {0.70, 0.30, 0.06}, 2, 0.3},
              {{0.80, 0.40, 0.14}, {0.42, 0.14, 0.04}, {0.95, 0.62, 0.22}, 2, 0.4}};
    case LeafKind::kBirch:  // bright gold
      return {{{1.00, 0.84, 0.22}, {0.74, 0.48, 0.04}, {0.90, 0.60, 0.10}, 2, 0.2},
              {{0.98, 0.92, 0.40}, {0.70, 0.60, 0.08}, {0.70, 0.65, 0.18}, 1, 0.15}};
    default:  // vine: crimson to purple, veins yellowing
      return {{{0.88, 0.16, 0.22}, {0.40, 0.02, 0.10}, {0.55, 0.10, 0.35}, 2, 0.25},
              {{0.92, 0.34, 0.18}, {0.48, 0.06, 0.08}, {0.90, 0.70, 0.20}, 2, 0.3}};
  }
}

struct Placed {
  LeafKind kind;
  double size, angle;
  LeafPose pose;
  LeafLook look;
  int variant;
  LeafBox box;  // about a blade middle at (0, 0)
};

}  // namespace

void draw_strip_leaves(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width(), H = c.height();
  Rng rng(505);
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
  std::vector<double> step;  // from the box's left edge to the next one's
  double used = 0;
  for (int i = 0;; ++i) {
    const LeafKind kind = kinds[next_kind()];
    const std::vector<LeafLook> looks = autumn_looks(kind);
    Placed p{kind, 0, 0, {}, looks[rng.below(int(looks.size()))], 11 + i, {}};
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
    p.box = leaf_box(kind, 0, 0, p.size, p.angle, p.variant, p.pose);
    const double fit = (bottom - top) / (p.box.y1 - p.box.y0);
    if (fit < 1) p.size *= fit, p.box = leaf_box(kind, 0, 0, p.size, p.angle, p.variant, p.pose);
    const double wid = p.box.x1 - p.box.x0;
    // Now and then a leaf lies partly over the one before it.
    const bool over = !row.empty() && rng.chance(0.3);
    const double gap = row.empty() ? 0 : over ? -0.3 * std::min(wid, row.back().box.x1 - row.back().box.x0) : 1.5;
    if (used + gap + wid > W - 2 * end) break;
    used += gap + wid;
    step.push_back(gap);
    row.push_back(p);
  }
  // What room is left goes to the free gaps, unevenly.
  std::vector<double> extra(row.size(), 0.0);
  double weight = 0;
  for (size_t i = 1; i < row.size(); ++i)
    if (step[i] > 0) weight += (extra[i] = rng.chance(0.3) ? rng.range(2.0, 4.0) : rng.range(0.2, 1.2));
  const double room = W - 2 * end - used;
  double x = end;
  for (size_t i = 0; i < row.size(); ++i) {
    const Placed& p = row[i];
    if (i > 0) x += row[i - 1].box.x1 - row[i - 1].box.x0 + step[i] + (weight > 0 ? extra[i] / weight * room : 0);
    const double h = p.box.y1 - p.box.y0;
    const double y = top + rng.range(0.0, std::max(0.0, bottom - top - h)) - p.box.y0;
    leaf(cr, p.kind, x - p.box.x0, y, p.size, p.angle, p.look, p.variant, p.pose);
  }
}

}  // namespace artgen
