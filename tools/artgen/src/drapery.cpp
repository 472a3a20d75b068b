// Folds are drawn as strokes over a garment already filled, so a robe is
// its silhouette first and its folds afterwards.
#include "drapery.hpp"

#include <algorithm>

namespace artgen {
namespace {

// Paints cloth as a shaded silhouette with strokes on top. The caller lays the garment's path,
// fill_cloth shades it and leaves it current, and fold and hem add their own curve and stroke it.
// Since a move only starts a new sub-path, an outline still pending would be stroked along with
// the first fold or hem.
void curve_path(cairo_t* cr, const Curve& c, double dx = 0, double dy = 0) {
  cairo_move_to(cr, c.x0 + dx, c.y0 + dy);
  cairo_curve_to(cr, c.x1 + dx, c.y1 + dy, c.x2 + dx, c.y2 + dy, c.x3 + dx, c.y3 + dy);
}

}  // namespace

void fill_cloth(cairo_t* cr, Rgb cloth, double x_lit, double x_dark) {
  Rgb lit = mix(cloth, {1, 0.97, 0.9}, 0.22), dark = cloth * 0.62;
  cairo_pattern_t* p = cairo_pattern_create_linear(x_lit, 0, x_dark, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, lit.r, lit.g, lit.b);
  cairo_pattern_add_color_stop_rgb(p, 0.45, cloth.r, cloth.g, cloth.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void fold(cairo_t* cr, const Curve& c, Rgb cloth, double width, double dx, double dy) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set_rgb(cr, mix(cloth, {1, 0.97, 0.9}, 0.3), 0.85);
  cairo_set_line_width(cr, width * 0.8);
  // The ridge goes down first so the groove covers their overlap: on a vertical fold of width 2
  // with dx -0.6, the ridge spans -1.4 to 0.2, the groove -1 to 1, leaving 0.4 lit.
  curve_path(cr, c, dx, dy);
  cairo_stroke(cr);
  set_rgb(cr, cloth * 0.45);
  cairo_set_line_width(cr, width);
  curve_path(cr, c);
  cairo_stroke(cr);
}

void hem(cairo_t* cr, const Curve& c, Rgb colour, double width) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set_rgb(cr, colour);
  cairo_set_line_width(cr, width);
  curve_path(cr, c);
  cairo_stroke(cr);
}

}  // namespace artgen
