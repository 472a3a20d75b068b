// Fish as the early Christian floor mosaics lay them (the lake's fish
// round the basket of loaves, the sea's fish of the great basilica
// floors): mullet, bream, red mullet, sole and eel swimming at uneven gaps
// over a pale ground with a few strokes of water, clear of both ends.
#include <cmath>
#include <vector>

#include "mosaic.hpp"
#include "mosaic_fish.hpp"
#include "ornament.hpp"
#include "pictures.hpp"
#include "rng.hpp"

namespace artgen {
namespace {

const Rgb kOutline{0.13, 0.11, 0.10};

// A wicker basket holding round loaves, each scored with a cross, drawn
// at (x, y) k times its own size; returns the loaves and the bowl as
// figures, so that their stones run round each loaf and along the bowl.
std::vector<MosaicFigure> draw_basket(cairo_t* cr, double x, double y, double k) {
  const double w = 16, hb = 8.5;
  std::vector<MosaicFigure> figures;
  auto to_world = [&](double u, double v) { return MosaicPt{x + k * u, y + k * v}; };
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, k, k);
  // Loaves first, rising out of the basket.
  const double loaves[][3] = {{-4.6, -0.6, 3.6}, {4.7, -0.5, 3.5}, {-1.4, -3.0, 3.8}, {2.2, -1.4, 3.5}};
  for (auto& l : loaves) {
    MosaicFigure loaf;
    for (int i = 0; i < 20; ++i)
      loaf.outline.push_back(to_world(l[0] + l[2] * std::cos(i * M_PI / 10), l[1] + l[2] * std::sin(i * M_PI / 10)));
    figures.push_back(loaf);
    cairo_arc(cr, l[0], l[1], l[2], 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(l[0] - 1, l[1] - 1.2, 0.3, l[0], l[1], l[2]);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.98, 0.88, 0.64);
    cairo_pattern_add_color_stop_rgb(p, 0.7, 0.90, 0.70, 0.40);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.70, 0.46, 0.22);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set_rgb(cr, kOutline);
    cairo_set_line_width(cr, 0.65);
    cairo_stroke(cr);
    set_rgb(cr, {0.36, 0.18, 0.08}, 0.95);
    cairo_set_line_width(cr, 0.7);
    cairo_move_to(cr, l[0] - 0.55 * l[2], l[1]);
    cairo_line_to(cr, l[0] + 0.55 * l[2], l[1]);
    cairo_move_to(cr, l[0], l[1] - 0.55 * l[2]);
    cairo_line_to(cr, l[0], l[1] + 0.55 * l[2]);
    cairo_stroke(cr);
  }
  // The basket: a bowl wider at the rim, woven in crossing strands.
  auto bowl = [&]() {
    cairo_move_to(cr, -w / 2, 1);
    cairo_curve_to(cr, -w / 2 + 0.5, 1 + hb * 0.7, -w / 2 + 2, 1 + hb, -w / 2 + 3, 1 + hb);
    cairo_line_to(cr, w / 2 - 3, 1 + hb);
    cairo_curve_to(cr, w / 2 - 2, 1 + hb, w / 2 - 0.5, 1 + hb * 0.7, w / 2, 1);
    cairo_close_path(cr);
  };
  bowl();
  set_rgb(cr, {0.50, 0.33, 0.16});
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  // Wicker: dark uprights and the strands' shadowed edges between.
  set_rgb(cr, {0.28, 0.17, 0.08});
  cairo_set_line_width(cr, 0.8);
  for (double u = -w / 2 + 1.2; u < w / 2; u += 2.5) {
    cairo_move_to(cr, u, 1);
    cairo_line_to(cr, u * 0.8, 1 + hb);
  }
  cairo_stroke(cr);
  cairo_set_line_width(cr, 0.55);
  for (double v = 2.9; v < 1 + hb; v += 2.0) {
    cairo_move_to(cr, -w / 2, v);
    cairo_line_to(cr, w / 2, v);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  bowl();
  set_rgb(cr, kOutline);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // The rim, a rolled band.
  cairo_move_to(cr, -w / 2 - 0.6, 1);
  cairo_line_to(cr, w / 2 + 0.6, 1);
  set_rgb(cr, {0.78, 0.58, 0.30});
  cairo_set_line_width(cr, 1.3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  MosaicFigure bowl_figure;
  const double rim[][2] = {{-8.6, 0.3}, {-7.9, 4.5}, {-6.6, 7.8}, {-5, 9.5},
                           {5, 9.5},    {6.6, 7.8},  {7.9, 4.5},  {8.6, 0.3}};
  for (auto& q : rim) bowl_figure.outline.push_back(to_world(q[0], q[1]));
  figures.push_back(bowl_figure);
  cairo_restore(cr);
  return figures;
}

struct Swimmer {
  FishKind kind;
  double length, rise, bend, dy;
  bool left;
  FishColours colours;
  double gap_after;  // share of the spare room after it
};

}  // namespace

void draw_strip_fish(Canvas& c) {
  const double W = c.width(), H = c.height();
  Canvas design(c.width(), c.height(), 4);
  cairo_t* cr = design.cr();
  // The pale limestone ground inside a dark border of two rows.
  const double m = kMargin;
  cairo_rectangle(cr, m, m, W - 2 * m, H - 2 * m);
  set_rgb(cr, {0.30, 0.27, 0.25});
  cairo_fill(cr);
  cairo_rectangle(cr, m + 1.6, m + 1.6, W - 2 * m - 3.2, H - 2 * m - 3.2);
  set_rgb(cr, {0.62, 0.36, 0.26});
  cairo_fill(cr);
  cairo_rectangle(cr, m + 2.8, m + 2.8, W - 2 * m - 5.6, H - 2 * m - 5.6);
  set_rgb(cr, {0.86, 0.81, 0.71});
  cairo_fill(cr);
  const double gx0 = m + 2.8, gx1 = W - m - 2.8, gy0 = m + 2.8, gy1 = H - m - 2.8;
  // Greys and blue-greys, ochres, pinks: the mosaicist's stones for fish.
  const FishColours grey{{0.40, 0.45, 0.50}, {0.86, 0.86, 0.82}, {0.70, 0.34, 0.24}, {0.28, 0.30, 0.34}};
  const FishColours slate{{0.30, 0.38, 0.48}, {0.80, 0.82, 0.80}, {0.50, 0.50, 0.54}, {0.20, 0.24, 0.32}};
  const FishColours ochre{{0.62, 0.46, 0.26}, {0.92, 0.84, 0.64}, {0.72, 0.40, 0.22}, {0.42, 0.28, 0.16}};
  const FishColours rosy{{0.74, 0.34, 0.28}, {0.94, 0.78, 0.66}, {0.80, 0.50, 0.34}, {0.90, 0.74, 0.30}};
  const FishColours sandy{{0.56, 0.48, 0.38}, {0.70, 0.62, 0.50}, {0.84, 0.74, 0.58}, {0.30, 0.24, 0.20}};
  const FishColours olive{{0.24, 0.25, 0.20}, {0.64, 0.60, 0.44}, {0.42, 0.40, 0.28}, {0.16, 0.16, 0.12}};
  const FishColours mud{{0.44, 0.40, 0.34}, {0.58, 0.54, 0.46}, {0.70, 0.64, 0.54}, {0.22, 0.18, 0.15}};
  const FishColours green{{0.32, 0.46, 0.40}, {0.84, 0.86, 0.76}, {0.62, 0.40, 0.30}, {0.20, 0.30, 0.28}};
  using K = FishKind;
  const std::vector<Swimmer> before = {
      {K::kRedMullet, 40, 0.14, 1.0, -3, false, rosy, 1.0}, {K::kSole, 32, -0.35, 0.4, 1, false, sandy, 1.4},
      {K::kBream, 33, -0.08, -0.6, 2, false, ochre, 0.8},   {K::kEel, 69, 0.02, 3.4, 2, true, olive, 1.1},
      {K::kMullet, 38, -0.08, 0.6, 1, false, grey, 0.5},
  };
  // The basket of loaves with a fish turned to it from either side, the
  // two alike, as the lake's church has them.
  const std::vector<Swimmer> after = {
      {K::kMullet, 38, -0.08, 0.6, 1, true, grey, 1.3}, {K::kBream, 29, -0.15, 0.6, 1, true, slate, 0.9},
      {K::kSole, 29, 0.5, -0.3, 2, true, mud, 1.2},     {K::kRedMullet, 37, 0.1, -1.0, 3, true, rosy, 0.7},
      {K::kMullet, 42, -0.08, 1.0, -2, true, green, 0},
  };
  const double basket_scale = 1.3, basket_w = 20 * basket_scale, pair_gap = 3;
  double used = basket_w + 2 * pair_gap, shares = 0;
  for (auto* list : {&before, &after})
    for (const Swimmer& s : *list) used += s.length, shares += s.gap_after;
  const double end = gx0 + 4, room = (gx1 - 4) - end - used;
  const double mid = (gy0 + gy1) / 2;
  std::vector<MosaicFigure> figures;
  double x = end;
  auto swim = [&](const Swimmer& s) {
    const double len = s.length;
    figures.push_back(paint_fish(cr, s.kind, {x + len / 2, mid + s.dy, len, s.rise, s.bend, s.left}, s.colours));
    x += len + s.gap_after / shares * room;
  };
  // Strokes of water first, in the ground above and below the fish;
  // the fish are laid over any that run under them.
  Rng water(2224);
  for (double wx = gx0 + water.range(4, 10); wx < gx1 - 6; wx += water.range(9, 22)) {
    const double wy = water.chance(0.5) ? water.range(gy0 + 2, gy0 + 6) : water.range(gy1 - 6, gy1 - 2);
    const double len = water.range(3.5, 6.5);
    // Two or three little crests, as a row of dark stones.
    cairo_move_to(cr, wx, wy);
    const int crests = 2 + water.below(2);
    for (int k = 0; k < crests; ++k) {
      const double a = wx + k * len / crests, b = a + len / crests;
      cairo_curve_to(cr, a + 0.3 * (b - a), wy - 1.1, a + 0.7 * (b - a), wy - 1.1, b, wy);
    }
    set_rgb(cr, mix(Rgb{0.30, 0.36, 0.42}, Rgb{0.28, 0.42, 0.42}, water.uniform()));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
  }
  for (const Swimmer& s : before) swim(s);
  // The pair: the last fish before is turned right, to the basket; after
  // the basket the first one turned left to it.
  x -= before.back().gap_after / shares * room;
  x += pair_gap;
  for (MosaicFigure& f : draw_basket(cr, x + basket_w / 2, mid - 4, basket_scale)) figures.push_back(f);
  x += basket_w + pair_gap;
  for (const Swimmer& s : after) swim(s);
  const MosaicLook look{1.15, 1.55, 2.2, {0.40, 0.37, 0.33}, 2223, {m, m + 1.6, m + 2.8}};
  lay_mosaic(c, design, figures, look);
  set_eyes(c, figures, look);
}

}  // namespace artgen
