// Plant strips: a continuous vine with leaves and curling tendrils, a
// row of grape bunches hanging from a branch, and fallen autumn leaves.
#include <cmath>

#include "leaves.hpp"
#include "ornament.hpp"
#include "pictures.hpp"

namespace artgen {
namespace {

void leaf(cairo_t* cr, double x, double y, double len, double wid, double angle, Rgb a, Rgb b) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, len * 0.3, -wid, len * 0.75, -wid * 0.8, len, 0);
  cairo_curve_to(cr, len * 0.75, wid * 0.8, len * 0.3, wid, 0, 0);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, -wid, 0, wid);
  cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  set_rgb(cr, mix(b, {0, 0, 0}, 0.4));
  cairo_set_line_width(cr, 0.5);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, len * 0.9, 0);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A maple-like leaf: five pointed lobes round the stalk.
void maple(cairo_t* cr, double x, double y, double r, double angle, Rgb a, Rgb b) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  const int steps = 90;
  for (int i = 0; i <= steps; ++i) {
    double t = -M_PI * 0.85 + 1.7 * M_PI * i / steps;  // leave a notch at the stalk
    double lobe = std::pow(std::fabs(std::cos(2.5 * (t + M_PI / 2))), 0.5);
    double tooth = 0.06 * std::fabs(std::sin(15 * t));
    double rr = r * (0.45 + 0.55 * lobe - tooth) * (1 - 0.25 * std::pow(std::sin(t / 2 + M_PI / 4), 8));
    double px = rr * std::sin(t), py = -rr * std::cos(t);
    if (i == 0)
      cairo_move_to(cr, px, py);
    else
      cairo_line_to(cr, px, py);
  }
  cairo_line_to(cr, 0, r * 0.15);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(-r * 0.2, -r * 0.3, 0, 0, 0, r);
  cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set_rgb(cr, b * 0.55);
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
  // Veins from the stalk to the lobes, and the stalk.
  for (int k = -2; k <= 2; ++k) {
    double t = k * 2 * M_PI / 5;
    cairo_move_to(cr, 0, r * 0.1);
    cairo_line_to(cr, 0.8 * r * std::sin(t), -0.8 * r * std::cos(t));
  }
  cairo_move_to(cr, 0, r * 0.1);
  cairo_line_to(cr, 0, r * 0.6);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

void draw_strip_vine(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width(), H = c.height();
  const double cy = H / 2, amp = 4.5, wave = 48;
  auto stem_y = [&](double x) { return cy + amp * std::sin(2 * M_PI * x / wave); };
  cairo_move_to(cr, kMargin + 1, stem_y(kMargin + 1));
  for (double x = kMargin + 1; x <= W - kMargin - 1; x += 1) cairo_line_to(cr, x, stem_y(x));
  set_rgb(cr, {0.30, 0.22, 0.08});
  cairo_set_line_width(cr, 2.2);
  cairo_stroke_preserve(cr);
  set_rgb(cr, {0.55, 0.45, 0.15});
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  for (double x0 = 10; x0 < W - 14; x0 += wave / 2) {
    bool up = std::fmod(x0 - 10, wave) < 1;
    double x = x0 + wave * 0.08, y = stem_y(x);
    // A curling tendril between leaves.
    double tx = x0 + wave * 0.3, ty = stem_y(tx);
    double dir = up ? 1 : -1;
    cairo_move_to(cr, tx, ty);
    cairo_curve_to(cr, tx + 2, ty + dir * 4, tx + 6, ty + dir * 5, tx + 6, ty + dir * 2.5);
    cairo_curve_to(cr, tx + 6, ty + dir * 1, tx + 4, ty + dir * 1.5, tx + 4.5, ty + dir * 3);
    set_rgb(cr, {0.5, 0.6, 0.2});
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    leaf(cr, x, y, 11, 3.8, up ? -0.75 : 0.75, {0.45, 0.75, 0.25}, {0.12, 0.38, 0.10});
    leaf(cr, x + 2, y, 8, 3.0, up ? -0.25 : 0.25, {0.40, 0.70, 0.22}, {0.10, 0.34, 0.10});
  }
}

void draw_strip_grapes(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width();
  // The branch they hang from.
  cairo_move_to(cr, kMargin + 1, 8);
  for (double x = kMargin + 1; x <= W - kMargin - 1; x += 1) cairo_line_to(cr, x, 7.5 + 1.2 * std::sin(x * 0.1));
  set_rgb(cr, {0.32, 0.20, 0.08});
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  const int n = 9;
  const double step = (W - 2 * kMargin) / n;
  for (int i = 0; i < n; ++i) {
    double cx = kMargin + step * (i + 0.5);
    // A vine leaf beside the stalk.
    maple(cr, cx + 11, 12, 6.5, 0.5, {0.45, 0.72, 0.25}, {0.12, 0.36, 0.10});
    set_rgb(cr, {0.32, 0.20, 0.08});
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, cx, 8);
    cairo_line_to(cr, cx, 13);
    cairo_stroke(cr);
    // Berries in rows narrowing downwards, back rows darker.
    const int rows[] = {5, 4, 4, 3, 2, 1};
    const double r = 2.6;
    for (int row = 0; row < 6; ++row) {
      for (int k = 0; k < rows[row]; ++k) {
        double bx = cx + (k - (rows[row] - 1) / 2.0) * r * 1.8 + ((row & 1) ? 0.4 : -0.4);
        double by = 14 + row * r * 1.55;
        cairo_pattern_t* p = cairo_pattern_create_radial(bx - 0.9, by - 0.9, 0.2, bx, by, r);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.78, 0.55, 0.85);
        cairo_pattern_add_color_stop_rgb(p, 0.4, 0.42, 0.14, 0.50);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.16, 0.04, 0.22);
        cairo_arc(cr, bx, by, r, 0, 2 * M_PI);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
      }
    }
  }
}

void draw_strip_leaves(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width(), H = c.height();
  const Rgb colours[][2] = {{{1.0, 0.35, 0.15}, {0.60, 0.05, 0.05}},
                            {{1.0, 0.78, 0.22}, {0.80, 0.38, 0.05}},
                            {{0.85, 0.50, 0.22}, {0.45, 0.20, 0.06}},
                            {{0.95, 0.25, 0.18}, {0.48, 0.05, 0.08}},
                            {{1.0, 0.90, 0.42}, {0.72, 0.52, 0.10}}};
  // Maple and oak leaves in turn at an even pitch, each tipped a little
  // the other way from its neighbours, as if fallen on a path; each is
  // shifted so that the middle of leaf and stalk sits on its place.
  const int n = 18;
  const double step = (W - 2 * kMargin) / n;
  for (int i = 0; i < n; ++i) {
    const double x = kMargin + step * (i + 0.5);
    const Rgb light = colours[i % 5][0], dark = colours[i % 5][1];
    const double tilt = (i % 4 < 2) ? 1 : -1;
    if (i % 2 == 0)
      maple_leaf(cr, x - 1.5 * tilt, H / 2 + 4, 17, 0.25 * tilt, light, dark);
    else
      oak_leaf(cr, x - 5 * tilt, H / 2 + 10, 25, 0.55 * tilt, light, dark);
  }
}

}  // namespace artgen
