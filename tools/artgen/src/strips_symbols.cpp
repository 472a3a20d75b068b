// A strip of symbols in gold: six-pointed stars alternating with lit
// seven-branched candlesticks.
#include <cmath>

#include "ornament.hpp"
#include "pictures.hpp"

namespace artgen {
namespace {

void band_lines(Canvas& c, double y0, double y1, Rgb colour) {
  cairo_t* cr = c.cr();
  set_rgb(cr, colour);
  cairo_set_line_width(cr, 1.0);
  for (double y : {y0, y1}) {
    cairo_move_to(cr, kMargin + 1, y);
    cairo_line_to(cr, c.width() - kMargin - 1, y);
  }
  cairo_stroke(cr);
}

void star_of_david(cairo_t* cr, double cx, double cy, double r) {
  for (int t = 0; t < 2; ++t) {
    double a0 = -M_PI / 2 + t * M_PI;
    cairo_move_to(cr, cx + r * std::cos(a0), cy + r * std::sin(a0));
    for (int k = 1; k <= 3; ++k)
      cairo_line_to(cr, cx + r * std::cos(a0 + k * 2 * M_PI / 3), cy + r * std::sin(a0 + k * 2 * M_PI / 3));
    cairo_close_path(cr);
  }
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  set_rgb(cr, {0.35, 0.2, 0.05});
  cairo_set_line_width(cr, 3.4);
  cairo_stroke_preserve(cr);
  set_metal_gold(cr, cx - r, cx + r);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
}

void menorah(Canvas& c, double cx, double base, double top) {
  cairo_t* cr = c.cr();
  const double arm = top + 2;
  double h = base - arm;
  const double pitch = 5.0;  // between the seven lamps
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The shaft and three pairs of arms, each pair a half circle, with open
  // space between them so the seven branches read one by one.
  auto branches = [&]() {
    cairo_move_to(cr, cx, arm);
    cairo_line_to(cr, cx, base - 3);
    for (int i = 1; i <= 3; ++i) {
      double r = i * pitch;
      cairo_move_to(cr, cx - r, arm);
      cairo_save(cr);
      cairo_translate(cr, cx, arm);
      cairo_scale(cr, 1, 0.85 + 0.05 * i);
      cairo_arc_negative(cr, 0, 0, r, M_PI, 0);
      cairo_restore(cr);
    }
  };
  branches();
  set_rgb(cr, {0.35, 0.2, 0.05});
  cairo_set_line_width(cr, 2.3);
  cairo_stroke(cr);
  branches();
  set_metal_gold(cr, cx - 16, cx + 16);
  cairo_set_line_width(cr, 1.25);
  cairo_stroke(cr);
  // A cup at the head of each branch, and knops on the shaft.
  set_metal_gold(cr, cx - 16, cx + 16);
  for (int i = -3; i <= 3; ++i) {
    double x = cx + i * pitch;
    cairo_move_to(cr, x - 1.5, arm - 1.4);
    cairo_line_to(cr, x + 1.5, arm - 1.4);
    cairo_line_to(cr, x + 0.6, arm + 0.6);
    cairo_line_to(cr, x - 0.6, arm + 0.6);
    cairo_close_path(cr);
  }
  for (double y : {arm + 5.0, arm + 10.0, arm + 15.0}) {
    cairo_new_sub_path(cr);
    ellipse(cr, cx, y, 1.3, 0.9);
  }
  cairo_fill(cr);
  (void)h;
  // Foot: a stepped base.
  set_metal_gold(cr, cx - 7, cx + 7);
  cairo_move_to(cr, cx - 2, base - 4);
  cairo_line_to(cr, cx + 2, base - 4);
  cairo_line_to(cr, cx + 6.5, base);
  cairo_line_to(cr, cx - 6.5, base);
  cairo_close_path(cr);
  cairo_fill(cr);
  // Seven flames with a warm glow.
  for (int i = -3; i <= 3; ++i) {
    double fx = cx + i * pitch, fy = arm - 3.6;
    c.glow([&](double x, double y) {
      double d2 = (x - fx) * (x - fx) + (y - fy) * (y - fy) * 0.6;
      return Rgb{1.0, 0.55, 0.15} * (0.35 * std::exp(-d2 / 6.0));
    });
    cairo_move_to(cr, fx, fy - 3.2);
    cairo_curve_to(cr, fx + 1.8, fy - 0.5, fx + 1.5, fy + 1.5, fx, fy + 1.6);
    cairo_curve_to(cr, fx - 1.5, fy + 1.5, fx - 1.8, fy - 0.5, fx, fy - 3.2);
    set_rgb(cr, {1.0, 0.85, 0.35});
    cairo_fill(cr);
    set_rgb(cr, {1.0, 1.0, 0.9});
    ellipse(cr, fx, fy + 0.4, 0.6, 0.9);
    cairo_fill(cr);
  }
}

}  // namespace

void draw_strip_stars_menorahs(Canvas& c) {
  const double W = c.width(), H = c.height();
  band_lines(c, 4.5, H - 4.5, {0.6, 0.45, 0.15});
  const int n = 9;
  const double step = (W - 2 * kMargin) / n;
  for (int i = 0; i < n; ++i) {
    double x = kMargin + step * (i + 0.5);
    if (i % 2 == 0)
      star_of_david(c.cr(), x, H / 2, 10.5);  // mitred tips clear of the rules
    else
      menorah(c, x, H - 7, 10);
  }
}

}  // namespace artgen
