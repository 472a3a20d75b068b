// The D's outline and counter are drawn in a 16-unit box, the C in a
// 7-unit box; the box is scaled to the size asked for, so the same
// letters serve a page seen flat and a page seen in perspective.
#include "illuminated_initial.hpp"

#include <cmath>
#include <tuple>
#include <utility>

#include "ivy_border.hpp"
#include "ornament.hpp"

namespace artgen {
namespace {

// The great D in a 16-unit box at the current origin: a stem with flared
// serifs and a bowl swelling to the right; the counter as a second path.
void d_outer(cairo_t* cr) {
  cairo_move_to(cr, 2.3, 2.3);
  cairo_line_to(cr, 8.0, 2.3);
  cairo_curve_to(cr, 12.7, 2.3, 14.1, 5.6, 14.1, 8.0);
  cairo_curve_to(cr, 14.1, 10.6, 12.7, 13.7, 8.0, 13.7);
  cairo_line_to(cr, 2.3, 13.7);
  cairo_curve_to(cr, 3.2, 13.0, 3.4, 12.4, 3.4, 11.6);
  cairo_line_to(cr, 3.4, 4.4);
  cairo_curve_to(cr, 3.4, 3.6, 3.2, 3.0, 2.3, 2.3);
  cairo_close_path(cr);
}
void d_counter(cairo_t* cr) {
  cairo_move_to(cr, 6.2, 4.6);
  cairo_line_to(cr, 7.8, 4.6);
  cairo_curve_to(cr, 10.2, 4.6, 11.4, 6.3, 11.4, 8.0);
  cairo_curve_to(cr, 11.4, 9.8, 10.2, 11.4, 7.8, 11.4);
  cairo_line_to(cr, 6.2, 11.4);
  cairo_close_path(cr);
}

}  // namespace

// Burnished gold laid on raised gesso: bright, with the sheen of the
// polished surface running across it from the upper left.
void burnished_gold(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.93, 0.78, 0.40);
  cairo_pattern_add_color_stop_rgb(g, 0.3, 1.0, 0.94, 0.68);
  cairo_pattern_add_color_stop_rgb(g, 0.55, 0.90, 0.70, 0.30);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.64, 0.44, 0.13);
  cairo_set_source(cr, g);
  cairo_pattern_destroy(g);
}

void outline_ink(cairo_t* cr, double width) {
  set_rgb(cr, {0.08, 0.05, 0.04});
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// The five-line initial: the D in ultramarine, modelled and traced with
// white, on a square of burnished gold; in its counter, on rose, an ivy
// tendril with leaves of gold, blue and green round a gold boss.
void illuminated_d(cairo_t* cr, double x, double y, double size) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, size / 16, size / 16);
  cairo_rectangle(cr, 0, 0, 16, 16);
  burnished_gold(cr, 0, 0, 16, 16);
  cairo_fill_preserve(cr);
  outline_ink(cr, 0.35);
  // The gold is laid on a cushion of gesso: its edges round over, lit
  // along the top and left, in shade along the bottom and right.
  cairo_set_line_width(cr, 0.55);
  cairo_move_to(cr, 0.45, 15.55);
  cairo_line_to(cr, 0.45, 0.45);
  cairo_line_to(cr, 15.55, 0.45);
  set_rgb(cr, {1.0, 0.97, 0.80}, 0.55);
  cairo_stroke(cr);
  cairo_move_to(cr, 15.55, 0.45);
  cairo_line_to(cr, 15.55, 15.55);
  cairo_line_to(cr, 0.45, 15.55);
  set_rgb(cr, {0.36, 0.22, 0.05}, 0.5);
  cairo_stroke(cr);
  // A fine red fillet inside the gold's edge.
  cairo_rectangle(cr, 0.9, 0.9, 14.2, 14.2);
  set_rgb(cr, paint::kCinnabar, 0.7);
  cairo_set_line_width(cr, 0.25);
  cairo_stroke(cr);
  d_outer(cr);
  cairo_new_sub_path(cr);
  d_counter(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_pattern_t* blue = cairo_pattern_create_linear(2, 2, 14, 14);
  cairo_pattern_add_color_stop_rgb(blue, 0, 0.30, 0.46, 0.88);
  cairo_pattern_add_color_stop_rgb(blue, 0.45, 0.13, 0.25, 0.70);
  cairo_pattern_add_color_stop_rgb(blue, 1, 0.05, 0.10, 0.40);
  cairo_set_source(cr, blue);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(blue);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  outline_ink(cr, 0.3);
  // White tracery along the body of the letter: a line down the stem,
  // another round the bowl, and dots in threes at their ends.
  set_rgb(cr, {0.97, 0.96, 0.92});
  cairo_set_line_width(cr, 0.28);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 4.8, 4.4);
  cairo_line_to(cr, 4.8, 11.6);
  cairo_move_to(cr, 7.6, 3.45);
  cairo_curve_to(cr, 11.6, 3.45, 12.75, 6.2, 12.75, 8.0);
  cairo_curve_to(cr, 12.75, 9.9, 11.6, 12.55, 7.6, 12.55);
  cairo_stroke(cr);
  for (auto [dx, dy] : {std::pair{4.8, 3.3}, {4.8, 12.7}, {6.7, 3.45}, {6.7, 12.55}}) {
    cairo_arc(cr, dx, dy, 0.28, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  // The counter.
  d_counter(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  set_rgb(cr, {0.72, 0.26, 0.34});
  cairo_fill(cr);
  // Fine white hairlines curling over the rose, as the painters filled a ground.
  set_rgb(cr, {1, 0.92, 0.92}, 0.55);
  cairo_set_line_width(cr, 0.14);
  for (auto [cx, cy, r] : {std::tuple{7.2, 5.6, 0.9}, {10.3, 9.6, 0.8}, {7.0, 10.5, 0.7}}) {
    cairo_arc(cr, cx, cy, r, 0, 1.6 * M_PI);
    cairo_stroke(cr);
  }
  // The tendril springs from the stem's inner side and spirals round the boss.
  const double bx = 8.5, by = 8.5;
  set_rgb(cr, {0.98, 0.96, 0.88});
  cairo_set_line_width(cr, 0.32);
  cairo_move_to(cr, 6.2, 10.6);
  for (double t = 0; t <= 1.0001; t += 0.04) {
    double a = 2.6 - t * 5.4, r = 2.3 * (1 - 0.6 * t);
    cairo_line_to(cr, bx + r * std::cos(a), by + r * std::sin(a));
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  ivy_leaf(cr, 7.6, 6.9, -0.5, 1.9, IvyTint::kGold);
  ivy_leaf(cr, 9.6, 7.3, 0.9, 1.5, IvyTint::kBlue);
  ivy_leaf(cr, 9.1, 10.0, 2.4, 1.5, IvyTint::kGreen);
  cairo_pattern_t* boss = cairo_pattern_create_radial(bx - 0.3, by - 0.3, 0, bx, by, 0.9);
  cairo_pattern_add_color_stop_rgb(boss, 0, 1.0, 0.97, 0.75);
  cairo_pattern_add_color_stop_rgb(boss, 0.6, 0.92, 0.72, 0.28);
  cairo_pattern_add_color_stop_rgb(boss, 1, 0.58, 0.38, 0.10);
  cairo_arc(cr, bx, by, 0.8, 0, 2 * M_PI);
  cairo_set_source(cr, boss);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(boss);
  outline_ink(cr, 0.18);
  cairo_restore(cr);
}

// The two-line initial: a gold C on a ground of blue, its counter rose,
// with white penwork on both, in a 7-unit box at (x, y).
void champie_c(cairo_t* cr, double x, double y, double size) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, size / 7, size / 7);
  cairo_rectangle(cr, 0, 0, 7, 7);
  set_rgb(cr, {0.12, 0.22, 0.62});
  cairo_fill_preserve(cr);
  outline_ink(cr, 0.22);
  cairo_arc(cr, 3.7, 3.5, 1.7, 0, 2 * M_PI);
  set_rgb(cr, {0.72, 0.26, 0.34});
  cairo_fill(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 3.5, 3.5, 2.8, 0.75, 2 * M_PI - 0.75);
  cairo_arc_negative(cr, 3.9, 3.5, 1.65, 2 * M_PI - 0.9, 0.9);
  cairo_close_path(cr);
  burnished_gold(cr, 0.7, 0.7, 6.3, 6.3);
  cairo_fill_preserve(cr);
  outline_ink(cr, 0.18);
  set_rgb(cr, {0.97, 0.96, 0.92});
  for (auto [dx, dy] : {std::pair{0.75, 0.75}, {6.25, 0.75}, {0.75, 6.25}, {6.25, 6.25}, {6.0, 3.5}})
    for (int d = 0; d < 3; ++d) {
      cairo_arc(cr, dx + 0.32 * std::cos(d * 2.09 + 0.5), dy + 0.32 * std::sin(d * 2.09 + 0.5), 0.16, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  cairo_arc(cr, 3.7, 3.5, 0.5, 0, 2 * M_PI);
  cairo_set_line_width(cr, 0.14);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace artgen
