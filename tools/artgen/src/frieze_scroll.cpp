// Pomegranates in garnet, gold leaves, grapes and stems with tendrils,
// each placed with a little of the carver's variation.
#include "frieze_scroll.hpp"

#include <cmath>

#include "gold_rod.hpp"
#include "ornament.hpp"

namespace artgen {
namespace {

// A pomegranate with its crown of sepals, red as garnet, lit from the left.
void pomegranate(cairo_t* cr, double x, double y, double r, double tilt, double tone) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, tilt);
  cairo_arc(cr, 0.5, 0.6, r + 0.4, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
  cairo_fill(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(-0.35 * r, -0.4 * r, 0.1, 0, 0, r);
  cairo_pattern_add_color_stop_rgb(p, 0.0, 1.0, 0.55, 0.45);
  cairo_pattern_add_color_stop_rgb(p, 0.35, 0.72, 0.10, 0.10);
  cairo_pattern_add_color_stop_rgb(p, 0.85, 0.32, 0.03, 0.05);
  cairo_pattern_add_color_stop_rgb(p, 1.0, 0.48, 0.08, 0.08);
  cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set_rgb(cr, {0.14, 0.05, 0.02});
  cairo_set_line_width(cr, 0.4);
  cairo_stroke(cr);
  gold_rod(cr, [&]() {
    cairo_move_to(cr, -1.3, -r - 1.3);
    cairo_line_to(cr, -0.6, -r + 0.2);
    cairo_move_to(cr, 0, -r - 1.7);
    cairo_line_to(cr, 0, -r + 0.2);
    cairo_move_to(cr, 1.3, -r - 1.3);
    cairo_line_to(cr, 0.6, -r + 0.2);
  }, 0.7, tone);
  cairo_restore(cr);
}

// A gold leaf, filled and modelled: lit along its upper half, a dark
// vein down the middle; drawn pointing along +x from its stalk.
void gilt_leaf(cairo_t* cr, double x, double y, double angle, double len, double tone) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  auto outline = [&](double dx, double dy) {
    cairo_move_to(cr, dx, dy);
    cairo_curve_to(cr, dx + len * 0.3, dy - len * 0.42, dx + len * 0.75, dy - len * 0.3, dx + len, dy);
    cairo_curve_to(cr, dx + len * 0.7, dy + len * 0.28, dx + len * 0.3, dy + len * 0.36, dx, dy);
    cairo_close_path(cr);
  };
  outline(0.45, 0.5);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
  cairo_fill(cr);
  outline(0, 0);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, -len * 0.35, 0, len * 0.3);
  cairo_pattern_add_color_stop_rgb(p, 0.0, 0.55, 0.36, 0.10);
  cairo_pattern_add_color_stop_rgb(p, 0.3, 1.0, 0.86 * tone, 0.50 * tone);
  cairo_pattern_add_color_stop_rgb(p, 0.55, 0.62, 0.40, 0.11);
  cairo_pattern_add_color_stop_rgb(p, 1.0, 0.30, 0.17, 0.05);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_source_rgb(cr, 0.14, 0.07, 0.02);
  cairo_set_line_width(cr, 0.35);
  cairo_stroke(cr);
  cairo_move_to(cr, 0.3, 0);
  cairo_curve_to(cr, len * 0.4, -len * 0.05, len * 0.7, -len * 0.03, len * 0.9, 0);
  cairo_set_source_rgba(cr, 0.25, 0.13, 0.03, 0.8);
  cairo_set_line_width(cr, 0.3);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A bunch of gold grapes hanging from a short stalk.
void gilt_grapes(cairo_t* cr, double x, double y, double size, Rng& rng, double tone) {
  gold_rod(cr, [&]() { cairo_move_to(cr, x, y - size * 1.5); cairo_line_to(cr, x + 0.3, y - size * 0.6); }, 0.6, tone);
  const int rows[] = {3, 3, 2, 1};
  for (int r = 0; r < 4; ++r)
    for (int k = 0; k < rows[r]; ++k) {
      double gx = x + (k - (rows[r] - 1) / 2.0) * size * 0.95 + rng.range(-0.1, 0.1);
      gold_ball(cr, gx, y - size * 0.5 + r * size * 0.85, size * 0.55, size * 0.55, tone * rng.range(0.97, 1.03));
    }
}

// A stem that rises from the fruit's stalk, sweeps out and up and rolls
// inward into a curl, with a leaf on its bend and a small tendril below;
// side -1 runs left, +1 right.
void scroll_arm(cairo_t* cr, double x, double y, double side, double reach, Rng& rng, double tone) {
  const double curl = rng.range(3.6, 4.4), turn = rng.range(1.5, 1.9) * M_PI;
  const double ox = x + side * (reach - curl - 0.3), oy = y - rng.range(2.2, 3.6);  // the curl's eye
  auto path = [&]() {
    cairo_move_to(cr, x, y + 5);
    cairo_curve_to(cr, x + side * reach * 0.3, y + 7.5, ox - side * 1.0, oy + curl + 2.2, ox, oy + curl);
    // From below the eye the stem turns outward, over the top and back in.
    for (double a = 0; a <= turn; a += 0.1) {
      double rr = curl * (1 - 0.72 * a / turn);
      double ang = M_PI / 2 - side * a;
      cairo_line_to(cr, ox + rr * std::cos(ang), oy + rr * std::sin(ang));
    }
  };
  gold_rod(cr, path, 1.15, tone);
  // A tendril springs from the low sweep and coils under the stem.
  const double tx = x + side * reach * 0.45, ty = y + 6.6;
  gold_rod(cr, [&]() {
    cairo_move_to(cr, tx, ty);
    const double tr = rng.range(1.3, 1.7), tcx = tx + side * 1.2, tcy = ty + tr;
    for (double a = 0; a <= 2.3 * M_PI; a += 0.12) {
      double rr = tr * (1 - 0.7 * a / (2.3 * M_PI));
      double ang = -M_PI / 2 + side * a;
      cairo_line_to(cr, tcx + side * rr * std::cos(ang), tcy + rr * std::sin(ang));
    }
  }, 0.55, tone);
  // Two leaves spring from the sweep, one turned up towards the fruit and
  // one hanging out over the tendril.
  auto sweep_at = [&](double t, double& px, double& py) {
    const double ax[] = {x, x + side * reach * 0.3, ox - side * 1.0, ox};
    const double ay[] = {y + 5, y + 7.5, oy + curl + 2.2, oy + curl};
    double u = 1 - t;
    px = u * u * u * ax[0] + 3 * u * u * t * ax[1] + 3 * u * t * t * ax[2] + t * t * t * ax[3];
    py = u * u * u * ay[0] + 3 * u * u * t * ay[1] + 3 * u * t * t * ay[2] + t * t * t * ay[3];
  };
  double px, py;
  sweep_at(rng.range(0.55, 0.65), px, py);
  double up = rng.range(-2.3, -1.9);  // up and back towards the fruit
  gilt_leaf(cr, px, py, side > 0 ? up : M_PI - up, rng.range(4.4, 5.2), tone);
  sweep_at(rng.range(0.2, 0.28), px, py);
  double down = rng.range(0.25, 0.6);
  gilt_leaf(cr, px, py, side > 0 ? -down : M_PI + down, rng.range(3.2, 3.8), tone);
  gold_ball(cr, ox, oy, 0.75, 0.75, tone);
}

}  // namespace

void fruit_scroll(cairo_t* cr, double xm, double y, double half, bool grapes, Rng& rng) {
  const double tone = rng.range(0.95, 1.04);
  const double fy = y + rng.range(-0.5, 0.6);
  for (double side : {-1.0, 1.0}) scroll_arm(cr, xm + side * 0.6, fy, side, half * rng.range(0.88, 0.97), rng, tone);
  gold_ball(cr, xm, fy + 5, 1.3, 0.9, tone);  // the knot that binds the two stems
  if (grapes)
    gilt_grapes(cr, xm + rng.range(-0.3, 0.3), fy - 0.4, 1.85, rng, tone);
  else
    pomegranate(cr, xm + rng.range(-0.4, 0.4), fy + 0.6, rng.range(2.9, 3.3), rng.range(-0.15, 0.15), tone);
}

}  // namespace artgen
