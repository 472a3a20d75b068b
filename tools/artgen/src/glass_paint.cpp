// Brush strokes as tapered outlines (limb_path) and washes as radial
// gradients that fade to nothing at their edge.
#include "glass_paint.hpp"

#include <cmath>

#include "ornament.hpp"

namespace artgen {

void use_glass(cairo_t* cr, Texture& glass) {
  cairo_matrix_t frame;
  cairo_get_matrix(cr, &frame);
  cairo_identity_matrix(cr);
  glass.use(cr);
  cairo_set_matrix(cr, &frame);
}

void trace(cairo_t* cr, const std::vector<Joint>& joints, double alpha) {
  cairo_new_path(cr);
  limb_path(cr, joints);
  set_rgb(cr, kGrisaille, alpha);
  cairo_fill(cr);
}

void matt(cairo_t* cr, double x, double y, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, kGrisaille.r, kGrisaille.g, kGrisaille.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.6, kGrisaille.r, kGrisaille.g, kGrisaille.b, alpha * 0.6);
  cairo_pattern_add_color_stop_rgba(p, 1, kGrisaille.r, kGrisaille.g, kGrisaille.b, 0);
  cairo_set_source(cr, p);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void wool_lock(cairo_t* cr, double x, double y, double r, double a, Texture& clean, double ink) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, a);
  // Local frame: the round head at the origin, the tail along +x, the
  // tip curling a little towards +y.
  auto lock = [&]() {
    cairo_new_path(cr);
    cairo_move_to(cr, 1.9 * r, 0.45 * r);
    cairo_curve_to(cr, 1.2 * r, -0.35 * r, 0.5 * r, -0.75 * r, -0.1 * r, -0.7 * r);
    cairo_curve_to(cr, -0.75 * r, -0.62 * r, -0.8 * r, 0.45 * r, -0.2 * r, 0.62 * r);
    cairo_curve_to(cr, 0.4 * r, 0.78 * r, 1.2 * r, 0.55 * r, 1.9 * r, 0.45 * r);
    cairo_close_path(cr);
  };
  lock();
  use_glass(cr, clean);
  cairo_fill(cr);
  matt(cr, 0.7 * r, 0.2 * r, 0.9 * r, 0.45 * r, 0.18);
  cairo_restore(cr);
  // The trace under the lock, thick where it turns, fine at the tip.
  auto at = [&](double u, double v, double w) {
    double c = std::cos(a), s = std::sin(a);
    return Joint{x + u * r * c - v * r * s, y + u * r * s + v * r * c, w * r};
  };
  trace(cr,
        {at(-0.15, -0.2, 0.05), at(-0.6, -0.3, 0.12), at(-0.75, 0.05, 0.2), at(-0.45, 0.6, 0.3), at(0.5, 0.72, 0.26),
         at(1.9, 0.45, 0.04)},
        ink);
}

}  // namespace artgen
