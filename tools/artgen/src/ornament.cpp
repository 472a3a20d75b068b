// Gold and paint helpers. Gold leaf varies per sheet and is burnished
// lighter towards the top left, where the light falls on the pictures.
#include "ornament.hpp"

#include <cmath>

#include "noise.hpp"

namespace artgen {

void set_rgb(cairo_t* cr, Rgb c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

Rgb gold_leaf_at(double x, double y, unsigned seed) {
  const double sheet = 7;
  double cell = hash01(int32_t(std::floor(x / sheet)), int32_t(std::floor(y / sheet)), seed);
  double n = fbm2(x * 0.15, y * 0.15, 3, seed + 1);
  Rgb deep{0.72, 0.50, 0.18}, mid{0.88, 0.68, 0.30}, bright{0.99, 0.86, 0.48};
  double t = 0.45 + 0.25 * (cell - 0.5) + 0.35 * n;
  Rgb g = t < 0.5 ? mix(deep, mid, t * 2) : mix(mid, bright, (t - 0.5) * 2);
  return g;
}

void set_metal_gold(cairo_t* cr, double x0, double x1) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
  cairo_pattern_add_color_stop_rgb(p, 0.0, 0.45, 0.28, 0.07);
  cairo_pattern_add_color_stop_rgb(p, 0.28, 1.0, 0.90, 0.55);
  cairo_pattern_add_color_stop_rgb(p, 0.45, 0.92, 0.70, 0.25);
  cairo_pattern_add_color_stop_rgb(p, 0.8, 0.62, 0.40, 0.10);
  cairo_pattern_add_color_stop_rgb(p, 1.0, 0.40, 0.24, 0.06);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

void halo(cairo_t* cr, double cx, double cy, double r, bool cross) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.92, 0.60);
  cairo_pattern_add_color_stop_rgb(p, 0.7, 0.93, 0.72, 0.30);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.78, 0.55, 0.18);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set_rgb(cr, {0.45, 0.20, 0.08});
  cairo_set_line_width(cr, std::max(0.8, r * 0.07));
  cairo_stroke(cr);
  if (cross) {
    // Only the three arms that show round the head.
    set_rgb(cr, paint::kCrimson);
    double w = r * 0.22;
    cairo_rectangle(cr, cx - w / 2, cy - r * 0.95, w, r * 0.55);
    cairo_rectangle(cr, cx - r * 0.95, cy - w / 2 - r * 0.05, r * 0.5, w);
    cairo_rectangle(cr, cx + r * 0.45, cy - w / 2 - r * 0.05, r * 0.5, w);
    cairo_fill(cr);
  }
}

void stroke_lead(cairo_t* cr, double width) {
  set_rgb(cr, paint::kLead);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void icon_board(Canvas& c, double x0, double y0, double x1, double y1, double border,
                Rgb ground_tint, bool gold_ground, Rgb ground) {
  cairo_t* cr = c.cr();
  set_rgb(cr, {0.30, 0.14, 0.06});
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  cairo_fill(cr);
  // The raised border of the board, lit from the top left.
  Texture gold(c.width(), c.height(), [&](double x, double y) {
    return gold_leaf_at(x, y, 7) * ground_tint;
  });
  gold.use(cr);
  cairo_rectangle(cr, x0 + 1, y0 + 1, x1 - x0 - 2, y1 - y0 - 2);
  cairo_fill(cr);
  set_rgb(cr, {0.35, 0.15, 0.05}, 0.55);
  cairo_rectangle(cr, x0 + 1, y0 + 1, x1 - x0 - 2, y1 - y0 - 2);
  cairo_fill(cr);
  gold.use(cr);
  cairo_rectangle(cr, x0 + 1, y0 + 1, x1 - x0 - 3, y1 - y0 - 3);
  cairo_fill(cr);
  set_rgb(cr, paint::kCinnabar);
  cairo_set_line_width(cr, 1.0);
  cairo_rectangle(cr, x0 + border - 0.5, y0 + border - 0.5, x1 - x0 - 2 * border + 1,
                  y1 - y0 - 2 * border + 1);
  cairo_stroke(cr);
  if (gold_ground) {
    gold.use(cr);
  } else {
    set_rgb(cr, ground);
  }
  cairo_rectangle(cr, x0 + border, y0 + border, x1 - x0 - 2 * border, y1 - y0 - 2 * border);
  cairo_fill(cr);
}

namespace {

// One letter at x on the baseline; returns its advance. Heights in x-heights.
double letter(cairo_t* cr, int kind, double x, double b, double h) {
  auto minim = [&](double mx, double top, double bottom) {
    cairo_move_to(cr, mx - 0.14 * h, b - top + 0.12 * h);
    cairo_line_to(cr, mx, b - top);
    cairo_line_to(cr, mx, b - bottom - 0.12 * h);
    cairo_line_to(cr, mx + 0.16 * h, b - bottom);
  };
  auto arch = [&](double from, double to) {
    cairo_move_to(cr, from, b - 0.75 * h);
    cairo_curve_to(cr, from + 0.1 * h, b - 1.05 * h, to - 0.05 * h, b - 1.05 * h, to, b - 0.8 * h);
  };
  auto bowl = [&](double cx, double w) {
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, b - 0.5 * h);
    cairo_scale(cr, w / 2, 0.5 * h);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
  };
  const double w = 0.5 * h;  // space between minims
  switch (kind) {
    case 0: case 1: case 2:  // n, u
      minim(x, h, 0), minim(x + w, h, 0), arch(x, x + w);
      return 2 * w;
    case 3:  // m
      minim(x, h, 0), minim(x + w, h, 0), minim(x + 2 * w, h, 0);
      arch(x, x + w), arch(x + w, x + 2 * w);
      return 3 * w;
    case 4:  // i with its stroke above
      minim(x, h, 0);
      cairo_move_to(cr, x - 0.05 * h, b - 1.45 * h);
      cairo_line_to(cr, x + 0.12 * h, b - 1.6 * h);
      return 0.9 * w;
    case 5: case 6:  // o, e
      bowl(x + 0.35 * h, 0.7 * h);
      if (kind == 6) {
        cairo_move_to(cr, x + 0.05 * h, b - 0.55 * h);
        cairo_line_to(cr, x + 0.68 * h, b - 0.6 * h);
      }
      return 1.6 * w;
    case 7:  // l, b, d: an ascender, with a bowl for some
      minim(x, 1.7 * h, 0);
      return 0.9 * w;
    case 8:  // d
      bowl(x + 0.3 * h, 0.6 * h);
      minim(x + 0.6 * h, 1.7 * h, 0);
      return 1.2 * h + 0.2 * w;
    case 9:  // p: a descender and a bowl
      minim(x, h, -0.65 * h);
      bowl(x + 0.35 * h, 0.6 * h);
      return 1.6 * w;
    case 10:  // t
      minim(x, 1.35 * h, 0);
      cairo_move_to(cr, x - 0.25 * h, b - 0.9 * h);
      cairo_line_to(cr, x + 0.35 * h, b - 0.9 * h);
      return 1.1 * w;
    default:  // r, c
      minim(x, h, 0);
      cairo_move_to(cr, x, b - 0.8 * h);
      cairo_curve_to(cr, x + 0.1 * h, b - 1.0 * h, x + 0.4 * h, b - 1.05 * h, x + 0.5 * h, b - 0.85 * h);
      return 1.3 * w;
  }
}

}  // namespace

void book_hand(cairo_t* cr, Rng& rng, double x0, double x1, double baseline, double x_height,
               Rgb ink, double weight) {
  set_rgb(cr, ink);
  cairo_set_line_width(cr, weight);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const double gap = 0.22 * x_height, space = 0.9 * x_height;
  double x = x0 + 0.15 * x_height;
  // Vowels and the common n, m, i come more often than the tall letters.
  static const int kinds[] = {0, 1, 2, 3, 4, 4, 5, 5, 6, 6, 7, 8, 9, 10, 11, 11, 0, 6};
  while (x < x1 - 1.5 * x_height) {
    int n = 2 + rng.below(6);
    for (int i = 0; i < n && x < x1 - 0.8 * x_height; ++i) {
      int kind = kinds[rng.below(int(std::size(kinds)))];
      x += letter(cr, kind, x, baseline, x_height) + gap;
    }
    cairo_stroke(cr);
    x += space;
  }
}

}  // namespace artgen
