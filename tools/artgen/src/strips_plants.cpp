// Plant strips: a continuous vine with leaves and curling tendrils, a
// row of grape bunches hanging from a branch, and fallen autumn leaves
// of five trees.
#include <algorithm>
#include <cmath>
#include <vector>

#include "leaves.hpp"
#include "ornament.hpp"
#include "pictures.hpp"
#include "rng.hpp"

namespace artgen {

void draw_strip_vine(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width(), H = c.height();
  Rng rng(303);
  const double cy = H / 2;
  // The cane winds unevenly: two waves of different lengths, the swing
  // itself growing and shrinking along the strip.
  const double p1 = rng.range(0, 6), p2 = rng.range(0, 6);
  auto stem_y = [&](double x) {
    double swing = 0.75 + 0.25 * std::sin(x * 0.011 + 1.3);
    return cy + swing * (2.6 * std::sin(x * 0.125 + p1) + 1.0 * std::sin(x * 0.29 + p2));
  };
  const double stem0 = kMargin + 4, stem1 = W - kMargin - 4;
  auto stem_path = [&](double lift) {
    cairo_move_to(cr, stem0, stem_y(stem0) - lift);
    for (double x = stem0 + 0.5; x < stem1; x += 0.5) cairo_line_to(cr, x, stem_y(x) - lift);
    cairo_line_to(cr, stem1, stem_y(stem1) - lift);
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Where things grow from the cane, at uneven steps: mostly leaves,
  // turning to alternate sides with now and then two on one side, a few
  // tendrils and small bunches between.
  struct Node {
    double x;
    int side;  // -1 above the cane, 1 below
    int what;  // 0 leaf, 1 tendril, 2 bunch
  };
  std::vector<Node> nodes;
  int side = -1;
  for (double x = stem0 + 7; x < stem1 - 8; x += rng.range(7.5, 16)) {
    side = rng.chance(0.8) ? -side : side;
    int what = rng.chance(0.16) ? 1 : 0;
    nodes.push_back({x, side, what});
  }
  // Small bunches all along the cane, one in about every seventy units,
  // hanging below it from a node near their place where the cane runs
  // high, so that they have room to hang.
  const int bunches = 8;
  for (int j = 0; j < bunches; ++j) {
    double want = stem0 + (stem1 - stem0) * (j + rng.range(0.3, 0.7)) / bunches;
    Node* best = nullptr;
    for (Node& n : nodes)
      if (n.what != 2 && std::fabs(n.x - want) < 25 &&
          (!best || std::fabs(n.x - want) * 0.08 + stem_y(n.x) < std::fabs(best->x - want) * 0.08 + stem_y(best->x)))
        best = &n;
    if (!best) continue;
    best->what = 2, best->side = 1;
  }
  // A two-tone cane: dark bark with a lit upper side.
  stem_path(0);
  set_rgb(cr, {0.26, 0.16, 0.05});
  cairo_set_line_width(cr, 2.6);
  cairo_stroke(cr);
  stem_path(0.4);
  set_rgb(cr, {0.70, 0.52, 0.22});
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  const double lo = kMargin + 0.6, hi = H - kMargin - 0.6;
  // Tendrils spring from the cane: a short arm away from it, then a
  // tightening curl, the whole made smaller where the strip is narrow.
  set_rgb(cr, {0.62, 0.74, 0.28});
  cairo_set_line_width(cr, 0.7);
  for (const Node& n : nodes) {
    if (n.what != 1) continue;
    const double dir = rng.chance(0.5) ? 1 : -1;
    std::vector<std::pair<double, double>> pts{{0, 0}};
    double px = 0, py = 0, a = n.side * M_PI / 2 + dir * n.side * -0.55, step = rng.range(0.32, 0.42);
    const double turn = dir * rng.range(0.16, 0.22);
    for (int k = 0; k < 60; ++k) {
      a += k < 8 ? turn * 0.2 : turn * (1 + (k - 8) * 0.035);
      step *= k < 8 ? 1.0 : 0.975;
      px += step * std::cos(a), py += step * std::sin(a);
      pts.push_back({px, py});
    }
    double reach = 0;
    for (auto& p : pts) reach = std::max(reach, p.second * n.side);
    const double y0 = stem_y(n.x) + n.side * 0.6;
    const double room = n.side < 0 ? y0 - lo : hi - y0;
    const double k = reach > room ? room / reach : 1.0;
    // The base grows out of the cane itself, firmer than the curl, so
    // no tendril seems to float beside the cane.
    const double base_y = stem_y(n.x) - n.side * 0.3;
    cairo_move_to(cr, n.x, base_y);
    for (int i = 0; i <= 9; ++i) cairo_line_to(cr, n.x + pts[i].first * k, y0 + pts[i].second * k);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 0.7);
    cairo_move_to(cr, n.x + pts[9].first * k, y0 + pts[9].second * k);
    for (size_t i = 9; i < pts.size(); ++i) cairo_line_to(cr, n.x + pts[i].first * k, y0 + pts[i].second * k);
    cairo_stroke(cr);
  }
  const Rgb light[] = {{0.55, 0.85, 0.30}, {0.45, 0.78, 0.26}, {0.62, 0.86, 0.34}, {0.50, 0.80, 0.36}};
  const Rgb dark[] = {{0.10, 0.38, 0.08}, {0.08, 0.32, 0.10}, {0.14, 0.40, 0.08}, {0.08, 0.36, 0.14}};
  int k = 0;
  for (const Node& n : nodes) {
    double y0 = stem_y(n.x);
    if (n.what == 2) {
      // A small bunch on its stalk below the cane: rows of four, three,
      // two and one, the berries of uneven size and a little out of line.
      const Rgb tint = rng.chance(0.7) ? Rgb{0.44, 0.16, 0.54} : Rgb{0.58, 0.66, 0.24};
      const Rgb lit = tint.g > 0.5 ? Rgb{0.92, 0.95, 0.60} : Rgb{0.78, 0.55, 0.90};
      const int rows = rng.chance(0.5) ? 4 : 3;
      const double top = y0 + 2.0, pitch = std::min(2.0, (hi - 1.2 - top) / rows);
      const double lean = rng.range(-0.5, 0.5);
      set_rgb(cr, {0.36, 0.24, 0.08});
      cairo_set_line_width(cr, 0.6);
      cairo_move_to(cr, n.x, y0);
      cairo_line_to(cr, n.x + lean * 0.3, top);
      cairo_stroke(cr);
      for (int row = 0; row < rows; ++row)
        for (int b = 0; b < rows - row; ++b) {
          double r = rng.range(0.95, 1.3) * std::min(1.0, pitch / 1.7);
          double bx = n.x + lean * row + (b - (rows - 1 - row) / 2.0) * 2.2 + rng.range(-0.3, 0.3);
          double by = std::min(hi - r, top + 0.6 + row * pitch + rng.range(-0.2, 0.2));
          cairo_pattern_t* p = cairo_pattern_create_radial(bx - 0.4 * r, by - 0.4 * r, 0.1, bx, by, r);
          cairo_pattern_add_color_stop_rgb(p, 0, lit.r, lit.g, lit.b);
          cairo_pattern_add_color_stop_rgb(p, 1, tint.r * 0.4, tint.g * 0.4, tint.b * 0.4);
          cairo_arc(cr, bx, by, r, 0, 2 * M_PI);
          cairo_set_source(cr, p);
          cairo_fill(cr);
          cairo_pattern_destroy(p);
        }
      continue;
    }
    if (n.what != 0) continue;
    // Four poses: a grown leaf seen full face, one turned half away (its
    // width foreshortened), a young leaf, small and pale, and one seen
    // nearly edge on; each leans away from the cane its own way.
    const int pose = rng.below(4);
    double angle = (n.side < 0 ? 0 : M_PI) + rng.range(-1.1, 1.1);
    double size = pose == 2 ? rng.range(5.5, 7.5) : rng.range(8.5, 12.5);
    const double squeeze = pose == 1 ? rng.range(0.55, 0.75) : pose == 3 ? rng.range(0.3, 0.42) : 1.0;
    LeafBox b = leaf_box(LeafKind::kVine, 0, 0, size, angle, k);
    double fit = (hi - lo) * 0.62 / (b.y1 - b.y0);
    if (fit < 1) size *= fit, b = leaf_box(LeafKind::kVine, 0, 0, size, angle, k);
    // Its stalk end near the cane: the box's edge nearest the cane.
    double lx = n.x - (b.x0 + b.x1) / 2;
    double ly = n.side < 0 ? y0 - 0.6 - b.y1 : y0 + 0.6 - b.y0;
    ly = std::clamp(ly, lo - b.y0, hi - b.y1);
    double sx, sy;
    leaf_stalk_end(LeafKind::kVine, lx, ly, size, angle, k + 3, LeafPose{}, sx, sy);
    set_rgb(cr, {0.40, 0.40, 0.12});
    cairo_set_line_width(cr, 0.7);
    cairo_move_to(cr, n.x, y0);
    cairo_line_to(cr, sx, sy);
    cairo_stroke(cr);
    Rgb li = light[k % 4], da = dark[k % 4];
    if (pose == 2) li = mix(li, {0.85, 0.92, 0.45}, 0.35), da = mix(da, {0.45, 0.60, 0.15}, 0.4);
    if (pose == 3) li = li * 0.85;
    cairo_save(cr);
    cairo_translate(cr, sx, sy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, squeeze, 1);
    cairo_rotate(cr, -angle);
    cairo_translate(cr, -sx, -sy);
    leaf(cr, LeafKind::kVine, lx, ly, size, angle, LeafLook{li, da}, k + 3);
    cairo_restore(cr);
    ++k;
  }
}

void draw_strip_grapes(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width(), H = c.height();
  Rng rng(404);
  const Rgb bark{0.36, 0.22, 0.10}, bark_dark{0.18, 0.10, 0.04};
  const double p1 = rng.range(0, 6), p2 = rng.range(0, 6);
  auto vine_y = [&](double x) { return 8.0 + 1.6 * std::sin(x * 0.037 + p1) + 0.8 * std::sin(x * 0.11 + p2); };
  // What hangs from the cane, left to right: bunches of four shapes and
  // leaves of three sizes in no fixed order, at uneven gaps.
  enum class Hang { kLong, kRound, kShouldered, kLoose, kLeaf };
  const Hang order[] = {Hang::kLong, Hang::kLeaf,  Hang::kRound, Hang::kShouldered, Hang::kLeaf,  Hang::kLoose,
                        Hang::kLong, Hang::kLeaf,  Hang::kLeaf,  Hang::kShouldered, Hang::kRound, Hang::kLeaf,
                        Hang::kLong, Hang::kLoose, Hang::kLeaf,  Hang::kShouldered};
  const int count = int(std::size(order));
  std::vector<double> width(count), gaps(count - 1);
  double used = 0, gap_sum = 0;
  for (int i = 0; i < count; ++i) {
    width[i] = order[i] == Hang::kLeaf ? rng.range(14, 19) : order[i] == Hang::kLoose ? 13 : rng.range(15, 19);
    used += width[i];
  }
  for (double& g : gaps) gap_sum += (g = rng.range(0.3, 1.7));
  const double end = kMargin + 7, room = W - 2 * end - used;
  std::vector<double> centre(count);
  double x = end;
  for (int i = 0; i < count; ++i) {
    centre[i] = x + width[i] / 2;
    x += width[i] + (i + 1 < count ? gaps[i] / gap_sum * room : 0);
  }
  // Leaves first, behind the cane and the bunches, each hanging a little
  // below the cane on a stalk that springs from it.
  const Rgb leaf_light[] = {{0.48, 0.74, 0.26}, {0.56, 0.78, 0.30}, {0.42, 0.66, 0.24}};
  const Rgb leaf_dark[] = {{0.12, 0.36, 0.10}, {0.16, 0.40, 0.10}, {0.10, 0.30, 0.10}};
  for (int i = 0; i < count; ++i) {
    if (order[i] != Hang::kLeaf) continue;
    double lx = centre[i], angle = M_PI + rng.range(-0.45, 0.45);
    double size = width[i] * 0.92, drop = rng.range(2.8, 3.8);
    LeafBox b = leaf_box(LeafKind::kVine, lx, 0, size, angle, i);
    double room_y = H - kMargin - 1.5 - (vine_y(lx) + drop);
    if (b.y1 - b.y0 > room_y) {
      size *= room_y / (b.y1 - b.y0);
      b = leaf_box(LeafKind::kVine, lx, 0, size, angle, i);
    }
    double ly = vine_y(lx) + drop - b.y0;
    double sx, sy;
    leaf_stalk_end(LeafKind::kVine, lx, ly, size, angle, i + 7, LeafPose{}, sx, sy);
    double root = sx + (angle > M_PI ? 1.6 : -1.6);
    set_rgb(cr, {0.42, 0.46, 0.16});
    cairo_set_line_width(cr, 0.85);
    cairo_move_to(cr, root, vine_y(root));
    cairo_curve_to(cr, root, vine_y(root) + drop * 0.6, sx, sy - drop * 0.5, sx, sy + 0.4);
    cairo_stroke(cr);
    // Some leaves turned half away from us, their width foreshortened.
    const double squeeze = rng.chance(0.4) ? rng.range(0.55, 0.75) : 1.0;
    cairo_save(cr);
    cairo_translate(cr, sx, sy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, squeeze, 1);
    cairo_rotate(cr, -angle);
    cairo_translate(cr, -sx, -sy);
    leaf(cr, LeafKind::kVine, lx, ly, size, angle, LeafLook{leaf_light[i % 3], leaf_dark[i % 3]}, i + 7);
    cairo_restore(cr);
  }
  // The branch: a woody cane, lit from above, tapering to a rounded tip at
  // either end well clear of the border.
  const double cane0 = kMargin + 5, cane1 = W - kMargin - 5;
  for (int pass = 0; pass < 2; ++pass) {
    const double half = pass ? 0.75 : 1.4, lift = 0.4 * pass;
    auto hw = [&](double x) {
      double d = std::min(x - cane0, cane1 - x);
      return half * std::max(0.3, std::sqrt(std::min(1.0, d / 12)));
    };
    cairo_move_to(cr, cane0, vine_y(cane0) - lift - hw(cane0));
    for (double x = cane0; x <= cane1; x += 0.5) cairo_line_to(cr, x, vine_y(x) - lift - hw(x));
    cairo_arc(cr, cane1, vine_y(cane1) - lift, hw(cane1), -M_PI / 2, M_PI / 2);
    for (double x = cane1; x >= cane0; x -= 0.5) cairo_line_to(cr, x, vine_y(x) - lift + hw(x));
    cairo_arc(cr, cane0, vine_y(cane0) - lift, hw(cane0), M_PI / 2, 3 * M_PI / 2);
    cairo_close_path(cr);
    set_rgb(cr, pass ? bark : bark_dark);
    cairo_fill(cr);
  }
  // Tendrils from the cane between some neighbours, coiling up or down.
  set_rgb(cr, {0.42, 0.52, 0.18});
  for (int i = 0; i + 1 < count; i += 1 + rng.below(2)) {
    double tx = (centre[i] + centre[i + 1]) / 2 + rng.range(-2, 2);
    double ty = vine_y(tx), dir = rng.chance(0.5) ? 1 : -1;
    // A firm stalk leaves the cane first, so the coil at its end is seen
    // to grow from it rather than hang in the air beside it.
    double a = (rng.chance(0.6) ? -M_PI / 2 : M_PI / 2) - 0.5 * dir, r = rng.range(2.4, 3.2);
    double px = tx + 2.2 * std::cos(a), py = std::clamp(ty + 2.2 * std::sin(a), kMargin + 2.0, H - kMargin - 2.0);
    cairo_move_to(cr, tx, ty);
    cairo_curve_to(cr, tx + 0.4 * dir, ty + 1.2 * std::sin(a), px - 0.5 * dir, py, px, py);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    cairo_move_to(cr, px, py);
    for (int k = 0; k < 40; ++k) {
      a += 0.3 * dir;
      r *= 0.94;
      px += r * 0.3 * std::cos(a);
      py = std::clamp(py + r * 0.3 * std::sin(a), kMargin + 1.0, H - kMargin - 1.0);
      cairo_line_to(cr, px, py);
    }
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
  }
  // The bunches: berries packed into each shape's outline, of uneven
  // size, shaded as spheres lit from the upper left; black, blue, red and
  // the green-gold of white grapes.
  const Rgb tints[][3] = {{{0.78, 0.55, 0.90}, {0.44, 0.16, 0.54}, {0.13, 0.03, 0.20}},
                          {{0.62, 0.56, 0.92}, {0.30, 0.18, 0.56}, {0.08, 0.04, 0.22}},
                          {{0.90, 0.50, 0.60}, {0.56, 0.12, 0.26}, {0.20, 0.03, 0.08}},
                          {{0.92, 0.95, 0.60}, {0.62, 0.72, 0.28}, {0.24, 0.32, 0.08}}};
  int bunch = 0;
  for (int i = 0; i < count; ++i) {
    if (order[i] == Hang::kLeaf) continue;
    const Hang kind = order[i];
    const double cx = centre[i], top = vine_y(cx) + 3.2;
    const double bottom = H - kMargin - 1.2;
    const double r0 = kind == Hang::kLoose ? 2.2 : 2.5;
    const double len = std::min(bottom - top, kind == Hang::kRound ? 17.0 : kind == Hang::kLoose ? 19.0 : 26.0);
    const double lean = rng.range(-0.15, 0.15);
    // The wing of a shouldered bunch turns inward at the strip's ends.
    const int wing = cx > W - 60 ? -1 : cx < 60 ? 1 : rng.chance(0.5) ? 1 : -1;
    const Rgb* tint = tints[(bunch + (bunch / 4)) % 4];
    ++bunch;
    // Half-width of the bunch at depth t (0 at the top, 1 at the tip).
    auto half = [&](double t) {
      switch (kind) {
        case Hang::kLong: return 6.8 * std::pow(1 - t, 0.8) + 1.2;
        case Hang::kRound: return 7.5 * std::sqrt(std::max(0.0, 1 - std::pow(2 * t - 0.9, 2))) + 1.0;
        case Hang::kShouldered: return 5.5 * std::pow(1 - t, 0.7) + 1.2;
        default: return 6.0 * std::pow(1 - t, 0.6) + 1.5;
      }
    };
    struct Berry {
      double x, y, r, tone;
    };
    // Berries of uneven size packed loosely into the outline: each tried
    // at a random spot and kept where it overlaps its neighbours only a
    // little, so no two rows line up.
    std::vector<Berry> berries;
    auto fits = [&](double x, double y, double r) {
      for (const Berry& o : berries)
        if (std::hypot(o.x - x, o.y - y) < 0.78 * (o.r + r)) return false;
      return true;
    };
    const double keep = kind == Hang::kLoose ? 0.62 : 1.0;
    for (int tries = 0; tries < 900; ++tries) {
      double t = rng.range(0, 1), y = top + r0 * 0.8 + t * (len - r0 * 1.6);
      double w = half(t) * (kind == Hang::kLoose ? 1.05 : 1.0);
      double x = cx + lean * (y - top) + rng.range(-w, w);
      double r = r0 * rng.range(0.72, 1.12);
      if (y + r > bottom || !fits(x, y, r)) continue;
      if (keep < 1 && rng.chance(1 - keep)) continue;
      berries.push_back({x, y, r, rng.range(0.8, 1.12)});
    }
    if (kind == Hang::kShouldered)
      for (int k = 0; k < 5; ++k) {
        double x = cx + wing * (0.8 * half(0) + r0 * (0.5 + 0.45 * k)), y = top + r0 * (1.1 + 0.7 * k + 0.2 * (k % 2));
        double r = r0 * rng.range(0.75, 0.95);
        if (fits(x, y, r)) berries.push_back({x, y, r, rng.range(0.8, 1.05)});
      }
    // No berry hangs apart from the rest: one without a close neighbour
    // is dropped, as it would read as a stray.
    for (int pass = 0; pass < 2; ++pass) {
      std::vector<Berry> kept;
      for (const Berry& b : berries) {
        bool near = false;
        for (const Berry& o : berries)
          if (&o != &b && std::hypot(o.x - b.x, o.y - b.y) < 1.25 * (o.r + b.r)) near = true;
        if (near) kept.push_back(b);
      }
      berries = kept;
    }
    // Nothing may leave the strip: the bunch moves inward as a whole.
    double x0 = 1e9, x1 = -1e9;
    for (const Berry& b : berries) x0 = std::min(x0, b.x - b.r), x1 = std::max(x1, b.x + b.r);
    double shift = std::max(0.0, kMargin + 2 - x0) - std::max(0.0, x1 - (W - kMargin - 2));
    for (Berry& b : berries) b.x += shift;
    set_rgb(cr, bark);
    cairo_set_line_width(cr, 0.9);
    cairo_move_to(cr, cx, vine_y(cx));
    cairo_curve_to(cr, cx + 0.5, top - 2, cx + shift - 0.5, top - 1, cx + shift + lean, top + 1);
    cairo_stroke(cr);
    // The ones at the back first: higher up and further out.
    std::stable_sort(berries.begin(), berries.end(), [&](const Berry& a, const Berry& b) {
      return a.y - 0.3 * std::fabs(a.x - cx) < b.y - 0.3 * std::fabs(b.x - cx);
    });
    for (const Berry& b : berries) {
      double edge = std::min(1.0, std::fabs(b.x - cx - shift - lean * (b.y - top)) / 8);
      double shade = (1 - 0.25 * edge) * b.tone;
      Rgb light = tint[0] * std::min(1.0, shade), mid = tint[1] * shade, dark = tint[2];
      double hx = rng.range(0.28, 0.45), hy = rng.range(0.32, 0.5);
      cairo_pattern_t* p = cairo_pattern_create_radial(b.x - hx * b.r, b.y - hy * b.r, 0.2 * b.r, b.x, b.y, b.r);
      cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
      cairo_pattern_add_color_stop_rgb(p, 0.55, mid.r, mid.g, mid.b);
      cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
      // A berry a little oval, as grapes are, leaning its own way.
      cairo_save(cr);
      cairo_translate(cr, b.x, b.y);
      cairo_rotate(cr, rng.range(-0.5, 0.5));
      cairo_scale(cr, 1, rng.range(1.0, 1.15));
      cairo_arc(cr, 0, 0, b.r, 0, 2 * M_PI);
      cairo_restore(cr);
      cairo_set_source(cr, p);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
      set_rgb(cr, {1, 0.96, 1}, rng.range(0.35, 0.75));
      cairo_arc(cr, b.x - hx * b.r, b.y - hy * b.r, rng.range(0.15, 0.25) * b.r, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  }
}

}  // namespace artgen
