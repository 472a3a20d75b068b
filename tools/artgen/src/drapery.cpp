// Folds are drawn as strokes over a garment already filled, so a robe is
// its silhouette first and its folds afterwards.
#include "drapery.hpp"

#include <algorithm>

namespace artgen {
namespace {

void curve_path(cairo_t* cr, const Curve& c, double dx = 0, double dy = 0) {
  cairo_move_to(cr, c.x0 + dx, c.y0 + dy);
  cairo_curve_to(cr, c.x1 + dx, c.y1 + dy, c.x2 + dx, c.y2 + dy, c.x3 + dx, c.y3 + dy);
}

double bezier(double a, double b, double c, double d, double t) {
  double u = 1 - t;
  return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

// The stretch of the curve from t0 to t1, shifted by (dx, dy), as a
// polyline fine enough to look smooth at any scale.
void part_path(cairo_t* cr, const Curve& c, double t0, double t1, double dx, double dy) {
  const int steps = 16;
  for (int i = 0; i <= steps; ++i) {
    double t = t0 + (t1 - t0) * i / steps;
    double x = bezier(c.x0, c.x1, c.x2, c.x3, t) + dx, y = bezier(c.y0, c.y1, c.y2, c.y3, t) + dy;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
}

}  // namespace

void modelled_fold(cairo_t* cr, const Curve& c, Rgb cloth, double width, double dx, double dy) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The half-tone: the cloth turning away from the light into the fold,
  // laid in widening, thinning strokes so it has no edge.
  for (int i = 3; i >= 1; --i) {
    set_rgb(cr, cloth * 0.72, 0.22);
    cairo_set_line_width(cr, width * (1 + 0.9 * i));
    part_path(cr, c, 0.02, 0.98, -dx * 0.4, -dy * 0.4);
    cairo_stroke(cr);
  }
  // The lit ridge, broad and pale, then narrow and paler along the crest.
  const Rgb pale{1, 0.97, 0.9};
  for (int i = 0; i < 3; ++i) {
    set_rgb(cr, mix(cloth, pale, 0.1 + 0.1 * i), 0.35 + 0.12 * i);
    cairo_set_line_width(cr, width * (3.2 - 1.0 * i));
    part_path(cr, c, 0.06 + 0.05 * i, 0.9 - 0.1 * i, dx * 1.4, dy * 1.4);
    cairo_stroke(cr);
  }
  // The deep fold, darkest in its middle and thinning to its ends.
  set_rgb(cr, cloth * 0.5, 0.8);
  cairo_set_line_width(cr, width * 0.9);
  part_path(cr, c, 0.0, 1.0, 0, 0);
  cairo_stroke(cr);
  set_rgb(cr, cloth * 0.3, 0.9);
  cairo_set_line_width(cr, width * 0.45);
  part_path(cr, c, 0.15, 0.85, 0, 0);
  cairo_stroke(cr);
}

void assist_hatching(cairo_t* cr, const Curve& c, int lines, double dx, double dy, double width) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < lines; ++i) {
    double shrink = 0.5 * i / std::max(1, lines);
    set_rgb(cr, {1.0, 0.84, 0.42}, 1.0 - 0.15 * i);
    cairo_set_line_width(cr, std::max(0.3, width) * (1 - 0.15 * i));
    part_path(cr, c, 0.04 + shrink * 0.6, 0.94 - shrink, dx * (i + 1), dy * (i + 1));
    cairo_stroke(cr);
  }
}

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
  curve_path(cr, c, dx, dy);
  cairo_stroke(cr);
  set_rgb(cr, cloth * 0.45);
  cairo_set_line_width(cr, width);
  curve_path(cr, c);
  cairo_stroke(cr);
}

void assist(cairo_t* cr, const Curve& c, double width) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set_rgb(cr, {0.98, 0.80, 0.38}, 0.9);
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
