// The cloth is a height field of its own: the round of the hips across,
// and folds hanging as smooth curves from hip to hip, each a lit ridge
// over a soft hollow, so they run unbroken (no beads where pieces meet).
#include "perizoma.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "body_field.hpp"
#include "drapery.hpp"

namespace artgen {
namespace {

const FleshTones kLinen{.deep = {0.52, 0.52, 0.53},
                        .shade = {0.72, 0.72, 0.71},
                        .mid = {0.86, 0.85, 0.83},
                        .light = {0.96, 0.95, 0.91},
                        .high = {1.0, 0.99, 0.96},
                        .contour = {0.42, 0.40, 0.40}};

// The fold i's line across the cloth at u (figure units): sagging from
// the hips, lowest a little towards the knot, the lower ones deeper.
double fold_line(int i, double u) {
  const double t = (u + 0.1) / 0.19, sag = 0.04 + 0.012 * i;
  return 0.49 + 0.034 * i + 0.012 * (1 - t) + 4 * sag * t * (1 - t) * (1 - 0.35 * t);
}

// The cloth's relief (figure units) at u, v.
double linen_height(double u, double v) {
  const double q = std::clamp(u / 0.11, -1.0, 1.0);
  double z = 0.05 * std::sqrt(1 - q * q);
  for (int i = 0; i < 4; ++i) {
    const double d = (v - fold_line(i, u)) / 0.011;
    // Light on the swell above the line, the cloth tucking under it.
    z += 0.006 * std::exp(-(d + 0.9) * (d + 0.9)) - 0.005 * std::exp(-(d - 0.5) * (d - 0.5) * 2);
  }
  // The cloth gathered up into the knot at his left hip.
  z += 0.012 * std::exp(-(std::pow((u - 0.082) / 0.02, 2) + std::pow((v - 0.49) / 0.02, 2)));
  return z;
}

}  // namespace

void perizoma(Canvas& c, double cx, double top, double h) {
  cairo_t* cr = c.cr();
  auto U = [&](double u) { return cx + u * h; };
  auto V = [&](double v) { return top + v * h; };
  Texture linen(c.width(), c.height(), [&](double x, double y) {
    const double u = (x - cx) / h, v = (y - top) / h, e = 0.002;
    const double gx = (linen_height(u + e, v) - linen_height(u - e, v)) / (2 * e);
    const double gy = (linen_height(u, v + e) - linen_height(u, v - e)) / (2 * e);
    const double n = std::sqrt(gx * gx + gy * gy + 1);
    return flesh_ramp(kLinen, clamp01(((0.5 * gx + 0.35 * gy + 0.8) / n + 0.2) / 1.1));
  });
  // Wound round the hips, the upper edge dipping to the navel's line,
  // the lower one curving across the thighs, longer on the knot's side.
  cairo_move_to(cr, U(-0.086), V(0.466));
  cairo_curve_to(cr, U(-0.03), V(0.482), U(0.03), V(0.482), U(0.09), V(0.466));
  cairo_curve_to(cr, U(0.1), V(0.52), U(0.096), V(0.57), U(0.086), V(0.6));
  cairo_curve_to(cr, U(0.04), V(0.63), U(0.0), V(0.655), U(-0.04), V(0.645));
  cairo_curve_to(cr, U(-0.07), V(0.64), U(-0.09), V(0.63), U(-0.098), V(0.615));
  cairo_curve_to(cr, U(-0.104), V(0.56), U(-0.096), V(0.5), U(-0.086), V(0.466));
  cairo_close_path(cr);
  linen.use(cr);
  cairo_fill_preserve(cr);
  set_rgb(cr, {0.42, 0.40, 0.40}, 0.8);
  cairo_set_line_width(cr, 0.35);
  cairo_stroke(cr);
  // The end falling from the knot, a narrowing flap turned at its tip.
  cairo_move_to(cr, U(0.074), V(0.49));
  cairo_curve_to(cr, U(0.09), V(0.47), U(0.1), V(0.48), U(0.1), V(0.5));
  cairo_curve_to(cr, U(0.104), V(0.55), U(0.106), V(0.6), U(0.101), V(0.64));
  cairo_curve_to(cr, U(0.097), V(0.65), U(0.09), V(0.645), U(0.091), V(0.63));
  cairo_curve_to(cr, U(0.093), V(0.58), U(0.088), V(0.53), U(0.074), V(0.49));
  cairo_close_path(cr);
  cairo_pattern_t* fall = cairo_pattern_create_linear(U(0.08), 0, U(0.108), 0);
  cairo_pattern_add_color_stop_rgb(fall, 0, 0.98, 0.97, 0.93);
  cairo_pattern_add_color_stop_rgb(fall, 0.6, 0.92, 0.91, 0.88);
  cairo_pattern_add_color_stop_rgb(fall, 1, 0.76, 0.76, 0.75);
  cairo_set_source(cr, fall);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fall);
  set_rgb(cr, {0.42, 0.40, 0.40}, 0.8);
  cairo_stroke(cr);
  // The knot, a small twisted roll of the cloth: two lobes of linen
  // with a shadow where they turn under each other.
  for (auto [du, dv, r] : {std::tuple{-0.006, 0.0, 0.012}, std::tuple{0.007, 0.004, 0.01}}) {
    const double x = U(0.084 + du), y = V(0.488 + dv);
    ellipse(cr, x, y, r * h, r * 0.8 * h);
    cairo_pattern_t* knot = cairo_pattern_create_radial(x - 0.4 * r * h, y - 0.4 * r * h, 0, x, y, r * h);
    cairo_pattern_add_color_stop_rgb(knot, 0, 1.0, 0.99, 0.96);
    cairo_pattern_add_color_stop_rgb(knot, 1, 0.74, 0.74, 0.73);
    cairo_set_source(cr, knot);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(knot);
    set_rgb(cr, {0.42, 0.40, 0.40}, 0.5);
    cairo_stroke(cr);
  }
  // The gold border along the hem and down the falling end.
  const Rgb gold{0.90, 0.70, 0.30};
  const double w = std::max(0.6, 0.011 * h);
  hem(cr, {U(-0.098), V(0.612), U(-0.04), V(0.655), U(0.03), V(0.645), U(0.086), V(0.598)}, gold, w);
  hem(cr, {U(0.091), V(0.63), U(0.095), V(0.648), U(0.099), V(0.646), U(0.101), V(0.638)}, gold, w * 0.8);
}

}  // namespace artgen
