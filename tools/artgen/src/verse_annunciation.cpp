// The Annunciation under a pointed arch on gold: Gabriel kneeling with
// coloured wings and a lily, Mary seated under a loggia, the dove coming
// down to her in rays from heaven.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "annunciation_figures.hpp"
#include "annunciation_scene.hpp"
#include "figure.hpp"
#include "noise.hpp"
#include "tooled_gold.hpp"
#include "pictures.hpp"

namespace artgen {

void draw_annunciation(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width(), H = c.height();
  const double x0 = 4, x1 = W - 4, y1 = H - 4, spring = 58;
  auto arch = [&](double inset) {
    double a = x0 + inset, b = x1 - inset, r = (b - a) * 0.8;
    cairo_move_to(cr, a, y1 - inset);
    cairo_line_to(cr, a, spring);
    double ang = std::acos(((b - a) / 2) / r);
    cairo_arc(cr, a + r, spring, r, M_PI, M_PI + ang);
    cairo_arc(cr, b - r, spring, r, -ang, 0);
    cairo_line_to(cr, b, y1 - inset);
    cairo_close_path(cr);
  };
  // Gilt frame and gold ground.
  arch(0);
  set_metal_gold(cr, x0, x1);
  cairo_fill(cr);
  arch(3);
  Texture gold(c.width(), c.height(), [&](double x, double y) { return gold_leaf_at(x, y, 41); });
  gold.use(cr);
  cairo_fill(cr);
  // A punched line round the gold, a little inside the frame.
  arch(4.6);
  punch_along(cr, 1.2, 0.25);
  arch(3);
  set_rgb(cr, {0.4, 0.2, 0.06});
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_save(cr);
  arch(3);
  cairo_clip(cr);
  draw_floor(cr, W);
  draw_loggia(cr);
  draw_heaven(cr);
  // The rays from heaven to Mary's head, and the dove descending in
  // them, a glory of thin gold rays round it.
  for (auto [ex, ey, w] : {std::tuple{56.0, 79.0, 0.9}, {58.5, 76.5, 0.6}, {53.5, 81.5, 0.6}}) {
    cairo_move_to(cr, 28, 16);
    cairo_line_to(cr, ex, ey);
    set_rgb(cr, {1.0, 0.95, 0.72}, 0.75);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
  }
  const double dx = 42, dy = 49;
  cairo_pattern_t* glory = cairo_pattern_create_radial(dx, dy, 1, dx, dy, 9);
  cairo_pattern_add_color_stop_rgba(glory, 0, 1, 1, 0.95, 0.9);
  cairo_pattern_add_color_stop_rgba(glory, 1, 1, 0.95, 0.75, 0);
  cairo_arc(cr, dx, dy, 9, 0, 2 * M_PI);
  cairo_set_source(cr, glory);
  cairo_fill(cr);
  cairo_pattern_destroy(glory);
  set_rgb(cr, {1.0, 0.93, 0.62}, 0.9);
  cairo_set_line_width(cr, 0.45);
  for (int i = 0; i < 16; ++i) {
    double ang = i * M_PI / 8 + 0.1, r0 = 5, r1 = i % 2 ? 8 : 10;
    cairo_move_to(cr, dx + r0 * std::cos(ang), dy + r0 * std::sin(ang));
    cairo_line_to(cr, dx + r1 * std::cos(ang), dy + r1 * std::sin(ang));
  }
  cairo_stroke(cr);
  draw_dove(cr, {dx, dy}, 1.15);  // down the rays towards Mary
  // Soft shadows on the pavement where the figures rest on it.
  for (auto [sx, sy, rx, ry] : {std::tuple{29.0, 125.6, 21.0, 2.2}, {61.5, 125.6, 13.5, 2.0}}) {
    cairo_save(cr);
    cairo_translate(cr, sx, sy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.25, 0.15, 0.12, 0.4);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.25, 0.15, 0.12, 0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
  }
  draw_gabriel(cr);
  draw_mary(cr);
  cairo_restore(cr);
  // Tempera is laid in small strokes: a faint grain over the painting,
  // drawn out along the fall of the cloth, so no colour lies flat.
  c.filter(
      [](double x, double y, Rgb p) {
        double g = 0.03 * fbm2(x * 0.9, y * 0.35, 2, 77) + 0.015 * noise2(x * 1.4, y * 1.4, 78);
        return Rgb{std::min(1.0, p.r * (1 + g)), std::min(1.0, p.g * (1 + g)), std::min(1.0, p.b * (1 + g))};
      },
      7, 7, 73, 133);
}

}  // namespace artgen
