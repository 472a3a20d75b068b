// Fish in the manner of the early Christian floor mosaics: the ichthys
// shape, slim or deep, short-finned or with the lake fish's spined
// dorsal, russet fins, set in tesserae that run along each body; calm
// pairs turned to a basket of loaves or to the anchor-cross, and lone
// fish over gentle water, at uneven gaps, clear of both ends.
#include <cmath>
#include <vector>

#include "mosaic.hpp"
#include "ornament.hpp"
#include "pictures.hpp"

namespace artgen {
namespace {

struct Fish {
  double length;
  double rise;  // tilt, radians, positive nose up
  double bend;  // the body's curve, px of sag at the tail
  bool left;
  Rgb body;
  double depth = 0.17;  // body height over length: mullet slim, bream deep
  bool spiny = false;   // a long spined dorsal, as the lake's fish have
  double fork = 0.20;   // spread of the tail's lobes over length
};

const Rgb kOutline{0.16, 0.12, 0.10};
const Rgb kFin{0.72, 0.34, 0.20};

// Draws a fish centred at (x, y). Local frame: snout at +L/2.
void draw_fish(cairo_t* cr, double x, double y, const Fish& f) {
  const double L = f.length, h = f.depth * L;
  // Each fish's fins take something of its own body's colour, as the
  // mosaicist picked their stones from the same tray.
  const Rgb fin = mix(kFin, f.body * 0.85, 0.35);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  if (f.left) cairo_scale(cr, -1, 1);
  cairo_rotate(cr, -f.rise);
  // The body curves a little: points sag towards the tail.
  auto bent = [&](double px, double py) {
    double t = (L / 2 - px) / L;
    return std::pair<double, double>{px, py + f.bend * t * t};
  };
  auto move = [&](double px, double py) {
    auto [a, b] = bent(px, py);
    cairo_move_to(cr, a, b);
  };
  auto curve = [&](double x1, double y1, double x2, double y2, double x3, double y3) {
    auto [a1, b1] = bent(x1, y1);
    auto [a2, b2] = bent(x2, y2);
    auto [a3, b3] = bent(x3, y3);
    cairo_curve_to(cr, a1, b1, a2, b2, a3, b3);
  };
  const double snout = L / 2, root = -0.26 * L, tail = -L / 2, fork = f.fork * L;
  // Fins first, behind the body: the dorsal (a long spined one or a short
  // sail), the pelvic under the belly and the anal before the tail.
  if (f.spiny) {
    move(0.16 * L, -0.85 * h);
    curve(0.10 * L, -1.45 * h, -0.02 * L, -1.5 * h, -0.08 * L, -1.45 * h);
    curve(-0.14 * L, -1.45 * h, -0.20 * L, -1.4 * h, -0.23 * L, -0.9 * h);
    curve(-0.18 * L, -0.75 * h, 0.0, -0.8 * h, 0.16 * L, -0.85 * h);
  } else {
    move(0.10 * L, -0.9 * h);
    curve(0.02 * L, -1.55 * h, -0.10 * L, -1.65 * h, -0.16 * L, -1.55 * h);
    curve(-0.12 * L, -1.2 * h, -0.12 * L, -0.9 * h, -0.10 * L, -0.6 * h);
  }
  cairo_close_path(cr);
  move(0.06 * L, 0.8 * h);
  curve(0.02 * L, 1.3 * h, -0.04 * L, 1.45 * h, -0.08 * L, 1.35 * h);
  curve(-0.06 * L, 1.0 * h, -0.05 * L, 0.8 * h, -0.03 * L, 0.6 * h);
  cairo_close_path(cr);
  move(-0.13 * L, 0.7 * h);
  curve(-0.16 * L, 1.2 * h, -0.21 * L, 1.25 * h, -0.24 * L, 1.1 * h);
  curve(-0.23 * L, 0.8 * h, -0.22 * L, 0.6 * h, -0.20 * L, 0.4 * h);
  cairo_close_path(cr);
  {
    // Darker at the root, paler at the edge, with the rays showing.
    cairo_pattern_t* web = cairo_pattern_create_linear(0, -0.8 * h, 0, -1.6 * h);
    const Rgb root_shade = fin * 0.8, edge = mix(fin, {0.95, 0.85, 0.70}, 0.3);
    cairo_pattern_add_color_stop_rgb(web, 0, root_shade.r, root_shade.g, root_shade.b);
    cairo_pattern_add_color_stop_rgb(web, 1, edge.r, edge.g, edge.b);
    cairo_pattern_set_extend(web, CAIRO_EXTEND_REFLECT);
    cairo_set_source(cr, web);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(web);
  }
  set_rgb(cr, kOutline);
  cairo_set_line_width(cr, 0.45);
  cairo_stroke(cr);
  if (f.spiny) {  // the spines, one stone's line each
    for (int i = 0; i < 5; ++i) {
      double u = 0.13 * L - i * 0.07 * L;
      move(u, -0.85 * h);
      cairo_line_to(cr, u - 0.02 * L, -1.42 * h);
    }
    set_rgb(cr, kOutline, 0.8);
    cairo_set_line_width(cr, 0.35);
    cairo_stroke(cr);
  }
  // Body and tail in one outline: the back and belly curves cross at the
  // tail's root and run on into the two lobes, as the ichthys is drawn.
  auto outline = [&]() {
    move(snout, 0.05 * h);
    curve(0.30 * L, -1.35 * h, -0.05 * L, -1.25 * h, root, -0.05 * h);
    curve(root - 0.08 * L, 0.35 * h, tail + 0.06 * L, 0.9 * h, tail, fork);
    curve(tail + 0.08 * L, 0.35 * fork, tail + 0.08 * L, -0.35 * fork, tail, -fork);
    curve(tail + 0.06 * L, -0.9 * h, root - 0.08 * L, -0.35 * h, root, 0.05 * h);
    curve(-0.05 * L, 1.2 * h, 0.30 * L, 1.30 * h, snout, 0.05 * h);
    cairo_close_path(cr);
  };
  outline();
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, -h, 0, h);
  Rgb back = f.body * 0.72, belly = mix(f.body, {0.93, 0.88, 0.76}, 0.55);
  cairo_pattern_add_color_stop_rgb(shade, 0, back.r, back.g, back.b);
  cairo_pattern_add_color_stop_rgb(shade, 0.45, f.body.r, f.body.g, f.body.b);
  cairo_pattern_add_color_stop_rgb(shade, 1, belly.r, belly.g, belly.b);
  cairo_set_source(cr, shade);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(shade);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  // Rows of scales as small arcs, as the mosaicist set them, and a pale
  // band along the flank.
  set_rgb(cr, back * 0.62, 0.8);
  cairo_set_line_width(cr, 0.42);
  for (int row = -1; row <= 1; ++row)
    for (int i = 0; i < 5; ++i) {
      double sx = 0.12 * L - i * 0.075 * L - (row & 1) * 0.035 * L, sy = row * 0.55 * h;
      auto [a, b] = bent(sx, sy);
      cairo_new_sub_path(cr);
      cairo_arc(cr, a, b, 0.045 * L, M_PI / 2, 3 * M_PI / 2);
    }
  cairo_stroke(cr);
  move(0.28 * L, 0.15 * h);
  curve(0.1 * L, 0.05 * h, -0.1 * L, 0.1 * h, root, 0.15 * h);
  set_rgb(cr, {1.0, 0.97, 0.88}, 0.35);
  cairo_set_line_width(cr, 0.16 * h + 0.3);
  cairo_stroke(cr);
  // Tail lobes a shade of the fins.
  move(root + 0.02 * L, -h);
  cairo_line_to(cr, tail - 1, -h - fork);
  cairo_line_to(cr, tail - 1, h + fork);
  cairo_line_to(cr, root + 0.02 * L, h);
  cairo_close_path(cr);
  set_rgb(cr, fin, 0.55);
  cairo_fill(cr);
  cairo_restore(cr);
  set_rgb(cr, kOutline);
  cairo_set_line_width(cr, 0.55);
  cairo_stroke(cr);
  // Gill cover, eye, mouth.
  move(0.26 * L, -0.75 * h);
  curve(0.20 * L, -0.3 * h, 0.20 * L, 0.3 * h, 0.26 * L, 0.75 * h);
  cairo_set_line_width(cr, 0.4);
  cairo_stroke(cr);
  // The pectoral fin, lying on the flank behind the gill.
  move(0.20 * L, 0.15 * h);
  curve(0.14 * L, 0.0, 0.08 * L, 0.25 * h, 0.07 * L, 0.5 * h);
  curve(0.12 * L, 0.5 * h, 0.17 * L, 0.4 * h, 0.20 * L, 0.15 * h);
  cairo_close_path(cr);
  set_rgb(cr, fin);
  cairo_fill_preserve(cr);
  set_rgb(cr, kOutline);
  cairo_set_line_width(cr, 0.35);
  cairo_stroke(cr);
  // The eye: a pale ring round a dark stone, set high on the head.
  auto [ex, ey] = bent(0.37 * L, -0.25 * h);
  cairo_arc(cr, ex, ey, 0.032 * L + 0.2, 0, 2 * M_PI);
  set_rgb(cr, {0.90, 0.86, 0.74});
  cairo_fill(cr);
  cairo_arc(cr, ex, ey, 0.018 * L + 0.15, 0, 2 * M_PI);
  set_rgb(cr, kOutline);
  cairo_fill(cr);
  move(snout, 0.05 * h);
  cairo_line_to(cr, 0.44 * L, 0.22 * h);
  cairo_set_line_width(cr, 0.35);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A wicker basket holding round loaves, each scored with a cross.
void draw_basket(cairo_t* cr, double x, double y) {
  const double w = 16, hb = 8.5;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Loaves first, rising out of the basket.
  const double loaves[][3] = {{-4.6, -0.6, 3.6}, {4.7, -0.5, 3.5}, {-1.4, -3.0, 3.8}, {2.2, -1.4, 3.5}};
  for (auto& l : loaves) {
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
  // Wicker as a mosaicist sets it: courses of light and dark stones,
  // checked by the uprights, so the weave survives the stones.
  for (int band = 0; band * 1.4 < hb; ++band) {
    double y0 = 1.2 + band * 1.4;
    for (double u = -w / 2 + (band & 1) * 1.3; u < w / 2; u += 2.6) {
      cairo_rectangle(cr, u, y0, 1.3, 1.4);
    }
  }
  set_rgb(cr, {0.30, 0.19, 0.09});
  cairo_fill(cr);
  cairo_restore(cr);
  bowl();
  set_rgb(cr, kOutline);
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
  // The rim, a rolled band.
  cairo_move_to(cr, -w / 2 - 0.6, 1);
  cairo_line_to(cr, w / 2 + 0.6, 1);
  set_rgb(cr, {0.78, 0.58, 0.30});
  cairo_set_line_width(cr, 1.3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The anchor whose stock makes a cross: ring, shaft, stock, curved arms
// with barbed flukes.
void draw_anchor(cairo_t* cr, double x, double y) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 0.85, 0.85);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  auto path = [&]() {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -12, 1.8, 0, 2 * M_PI);
    cairo_move_to(cr, 0, -10.2);
    cairo_line_to(cr, 0, 11);
    cairo_move_to(cr, -5.5, -6.5);
    cairo_line_to(cr, 5.5, -6.5);
    cairo_move_to(cr, -8, 4.5);
    cairo_curve_to(cr, -7, 10, -3, 12, 0, 12);
    cairo_curve_to(cr, 3, 12, 7, 10, 8, 4.5);
  };
  path();
  set_rgb(cr, kOutline);
  cairo_set_line_width(cr, 2.6);
  cairo_stroke(cr);
  path();
  set_rgb(cr, {0.86, 0.68, 0.32});
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  for (double s : {-1.0, 1.0}) {  // the barbs
    cairo_move_to(cr, s * 8, 2.3);
    cairo_line_to(cr, s * 10.2, 6.2);
    cairo_line_to(cr, s * 6.2, 5.2);
    cairo_close_path(cr);
    set_rgb(cr, {0.86, 0.68, 0.32});
    cairo_fill_preserve(cr);
    set_rgb(cr, kOutline);
    cairo_set_line_width(cr, 0.45);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

enum class Symbol { kNone, kLoaves, kAnchor };

// One group along the strip: a lone fish, or two fish turned to a symbol.
struct Group {
  Symbol symbol;
  std::vector<Fish> fish;  // one, or the left and the right one
  double dy;               // the group's height, a little up or down
};

double group_width(const Group& g) {
  double w = 0;
  for (const Fish& f : g.fish) w += f.length;
  if (g.symbol != Symbol::kNone) w += 24;
  return w;
}

}  // namespace

void draw_strip_fish(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width(), H = c.height();
  Rng rng(2222);
  // Gentle water below: three low, uneven swells, the lower ones fainter,
  // each laid as runs of stones of a slightly different blue or green
  // with small breaks between them, as the mosaicist sets ripples.
  const double x0 = kMargin + 3, x1 = W - kMargin - 3;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double swells[][5] = {{H - 9.5, 0.9, 0.11, 0.0, 0.8},
                              {H - 7.2, 0.7, 0.083, 1.7, 0.6},
                              {H - 5.2, 0.6, 0.13, 3.1, 0.45}};
  Rng water(2224);
  for (auto& s : swells) {
    for (double a = x0 + water.range(0, 8); a < x1;) {
      double b = std::min(x1, a + water.range(16, 64));
      cairo_move_to(cr, a, s[0]);
      for (double x = a; x <= b; x += 0.5)
        cairo_line_to(cr, x, s[0] + s[1] * std::sin(x * s[2] + s[3]) * (0.7 + 0.3 * std::sin(x * 0.017 + s[3])));
      Rgb tint = mix(Rgb{0.30, 0.52, 0.78}, Rgb{0.26, 0.60, 0.62}, water.uniform());
      set_rgb(cr, tint * (s[4] * water.range(0.85, 1.1)));
      cairo_set_line_width(cr, water.range(0.85, 1.15));
      cairo_stroke(cr);
      a = b + water.range(2.5, 9);
    }
  }
  const Rgb grey{0.60, 0.64, 0.66}, ochre{0.80, 0.64, 0.40}, slate{0.46, 0.56, 0.64}, rose{0.76, 0.56, 0.50};
  const std::vector<Group> groups = {
      {Symbol::kNone, {{30, 0.10, 1.2, false, grey, 0.15}}, -1},
      {Symbol::kLoaves, {{29, 0.06, -0.8, false, ochre, 0.21, true, 0.24}, {31, -0.04, 1.0, true, slate, 0.19, true}}, 0},
      {Symbol::kNone, {{26, -0.26, -1.5, true, rose, 0.14, false, 0.17}}, 1.5},
      {Symbol::kNone, {{33, 0.30, 2.0, false, slate, 0.13, false, 0.22}}, -1},
      {Symbol::kAnchor, {{30, 0.12, 0.6, false, grey, 0.18}, {29, 0.10, 0.8, true, ochre, 0.18}}, 0},
      {Symbol::kNone, {{25, -0.08, -1.0, false, ochre, 0.23, true, 0.25}}, 1},
      {Symbol::kNone, {{31, 0.03, 1.6, true, grey, 0.16, false, 0.18}}, -1},
      {Symbol::kLoaves, {{28, -0.05, 1.0, false, rose, 0.20, true}, {30, 0.08, -0.6, true, grey, 0.17}}, 0.5},
      {Symbol::kNone, {{29, -0.18, 1.2, true, slate, 0.15, false, 0.23}}, 0},
  };
  std::vector<Course> courses;
  auto fish_at = [&](double fx, double fy, const Fish& f) {
    draw_fish(cr, fx, fy, f);
    courses.push_back({fx, fy, f.left ? f.rise : -f.rise, f.length / 2 + 1.5, f.depth * f.length * 1.9});
  };
  double used = 0;
  for (const Group& g : groups) used += group_width(g);
  std::vector<double> gaps;
  double gap_sum = 0;
  for (size_t i = 0; i + 1 < groups.size(); ++i) gap_sum += gaps.emplace_back(rng.range(0.6, 1.5));
  const double end = kMargin + 8, room = W - 2 * end - used;
  const double mid = H / 2 - 2.5;  // above the water
  double x = end;
  for (size_t i = 0; i < groups.size(); ++i) {
    const Group& g = groups[i];
    double y = mid + g.dy;
    if (g.symbol == Symbol::kNone) {
      fish_at(x + g.fish[0].length / 2, y, g.fish[0]);
    } else {
      const Fish &a = g.fish[0], &b = g.fish[1];
      fish_at(x + a.length / 2, y, a);
      double sx = x + a.length + 12;
      if (g.symbol == Symbol::kLoaves) draw_basket(cr, sx, y - 3);
      else draw_anchor(cr, sx, y + 0.5);
      fish_at(sx + 12 + b.length / 2, y, b);
    }
    x += group_width(g) + (i < gaps.size() ? gaps[i] / gap_sum * room : 0);
  }
  set_in_tesserae(c, courses, 1.05, 2223);
}

}  // namespace artgen
