// Rods are drawn as nested strokes shifted across the light, so any path
// gets the banded cross-section of a polished tube without per-pixel work.
#include "gold_rod.hpp"

#include <cmath>

namespace artgen {
namespace {

void stroke_at(cairo_t* cr, const std::function<void()>& trace, double dx, double dy, double w, double r, double g,
               double b, double a = 1.0) {
  cairo_save(cr);
  cairo_translate(cr, dx, dy);
  cairo_new_path(cr);
  trace();
  cairo_restore(cr);
  cairo_set_line_width(cr, w);
  cairo_set_source_rgba(cr, r, g, b, a);
  cairo_stroke(cr);
}

}  // namespace

void gold_rod_body(cairo_t* cr, const std::function<void()>& trace, double w, double tone) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double t = tone;
  stroke_at(cr, trace, 0, 0, w + 0.7, 0.14, 0.07, 0.02);                           // the dark edge
  stroke_at(cr, trace, 0, 0, w, 0.66 * t, 0.44 * t, 0.14);                         // body
  stroke_at(cr, trace, 0.24 * w, 0.26 * w, 0.36 * w, 0.30, 0.17, 0.05);            // mirrored dark floor
  stroke_at(cr, trace, -0.16 * w, -0.18 * w, 0.34 * w, 0.98, 0.80 * t, 0.42 * t);  // burnish
  stroke_at(cr, trace, -0.2 * w, -0.22 * w, 0.12 * w, 1.0, 0.97, 0.84);            // glint
}

void gold_rod(cairo_t* cr, const std::function<void()>& trace, double w, double tone) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  stroke_at(cr, trace, 0.55, 0.65, w + 0.9, 0, 0, 0, 0.45);
  gold_rod_body(cr, trace, w, tone);
}

void gold_ball(cairo_t* cr, double x, double y, double rx, double ry, double tone) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0.25, 0.3, 1.25, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
  cairo_fill(cr);
  cairo_arc(cr, 0, 0, 1.0 + 0.35 / std::max(rx, ry), 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.14, 0.07, 0.02);
  cairo_fill(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(-0.35, -0.4, 0.05, 0, 0, 1.0);
  cairo_pattern_add_color_stop_rgb(p, 0.0, 1.0, 0.97, 0.82);
  cairo_pattern_add_color_stop_rgb(p, 0.25, 0.95, 0.74 * tone, 0.34 * tone);
  cairo_pattern_add_color_stop_rgb(p, 0.6, 0.55, 0.35 * tone, 0.10);
  cairo_pattern_add_color_stop_rgb(p, 0.82, 0.28, 0.16, 0.04);
  cairo_pattern_add_color_stop_rgb(p, 1.0, 0.62, 0.40, 0.12);
  cairo_arc(cr, 0, 0, 1.0, 0, 2 * M_PI);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

}  // namespace artgen
