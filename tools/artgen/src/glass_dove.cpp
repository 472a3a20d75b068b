// The dove in glass: nimbus, wings and body cut as separate pieces and
// leaded, then painted: coverts, flight feathers, tail, eyes and beak.
#include "glass_dove.hpp"

#include <cmath>

#include "glass_paint.hpp"
#include "ornament.hpp"

namespace artgen {

void draw_dove(cairo_t* cr, double cx, double dy, Texture& gold, Texture& white) {
  const Rgb ruby{0.80, 0.08, 0.10};
  // The nimbus behind the head, its cross's three arms in ruby.
  const double hy = dy + 4.4, nr = 5.8;
  cairo_new_path(cr);
  cairo_arc(cr, cx, hy, nr, 0, 2 * M_PI);
  stroke_lead(cr, 1.3);
  cairo_arc(cr, cx, hy, nr, 0, 2 * M_PI);
  use_glass(cr, gold);
  cairo_fill(cr);
  for (double a : {M_PI / 2, M_PI, 0.0}) {
    double ca = std::cos(a), sa = std::sin(a), nx = -sa, ny = ca;
    cairo_move_to(cr, cx + ca * 2.2 + nx * 0.8, hy + sa * 2.2 + ny * 0.8);
    cairo_line_to(cr, cx + ca * nr + nx * 1.3, hy + sa * nr + ny * 1.3);
    cairo_line_to(cr, cx + ca * nr - nx * 1.3, hy + sa * nr - ny * 1.3);
    cairo_line_to(cr, cx + ca * 2.2 - nx * 0.8, hy + sa * 2.2 - ny * 0.8);
    cairo_close_path(cr);
  }
  set_rgb(cr, ruby);
  cairo_fill_preserve(cr);
  stroke_lead(cr, 0.5);
  auto wing = [&](double sd) {
    auto X = [&](double u) { return cx + sd * u; };
    cairo_move_to(cr, X(1.2), dy - 0.8);
    cairo_curve_to(cr, X(4.5), dy - 3.6, X(8.5), dy - 6.2, X(12.6), dy - 6.0);  // leading edge
    // The trailing edge in four feather tips.
    cairo_curve_to(cr, X(12.6), dy - 4.2, X(11.8), dy - 2.8, X(11.0), dy - 2.4);
    cairo_curve_to(cr, X(10.8), dy - 1.0, X(9.6), dy + 0.2, X(8.6), dy + 0.2);
    cairo_curve_to(cr, X(8.0), dy + 1.6, X(6.8), dy + 2.2, X(5.8), dy + 2.0);
    cairo_curve_to(cr, X(4.8), dy + 3.0, X(3.2), dy + 3.2, X(1.4), dy + 2.4);
    cairo_close_path(cr);
  };
  auto body = [&]() {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, hy + 3.4);  // beak tip
    cairo_curve_to(cr, cx + 1.0, hy + 2.4, cx + 2.2, hy + 1.0, cx + 2.0, hy - 0.6);
    cairo_curve_to(cr, cx + 2.4, dy - 1, cx + 1.8, dy - 3.5, cx + 1.4, dy - 4.5);
    cairo_line_to(cr, cx + 3.6, dy - 9.4);  // the tail fanned above
    cairo_curve_to(cr, cx + 1.2, dy - 10.2, cx - 1.2, dy - 10.2, cx - 3.6, dy - 9.4);
    cairo_line_to(cr, cx - 1.4, dy - 4.5);
    cairo_curve_to(cr, cx - 1.8, dy - 3.5, cx - 2.4, dy - 1, cx - 2.0, hy - 0.6);
    cairo_curve_to(cr, cx - 2.2, hy + 1.0, cx - 1.0, hy + 2.4, cx, hy + 3.4);
    cairo_close_path(cr);
  };
  for (double sd : {-1.0, 1.0}) {
    cairo_new_path(cr);
    wing(sd);
    stroke_lead(cr, 1.3);
    wing(sd);
    use_glass(cr, white);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  body();
  stroke_lead(cr, 1.3);
  body();
  use_glass(cr, white);
  cairo_fill(cr);
  for (double sd : {-1.0, 1.0}) {
    auto X = [&](double u) { return cx + sd * u; };
    cairo_save(cr);
    cairo_new_path(cr);
    wing(sd);
    cairo_clip(cr);
    // Half-tone at the wing's root, a row of coverts along the leading
    // edge, the long flight feathers traced out to each tip.
    matt(cr, X(2.5), dy + 0.5, 3.5, 2.6, 0.35);
    for (int i = 0; i < 4; ++i) {
      double u = 3.0 + i * 2.2, v = dy - 1.6 - i * 1.05;
      trace(cr, {{X(u - 0.9), v - 0.6, 0.1}, {X(u), v + 0.5, 0.35}, {X(u + 0.9), v - 0.3, 0.1}}, 0.7);
    }
    const double tips[][2] = {{12.2, -4.4}, {10.4, -1.4}, {7.6, 0.6}, {4.6, 2.0}};
    for (auto& t : tips)
      trace(cr, {{X(2.6 + 0.25 * t[0]), dy + 0.4 * t[1] - 0.4, 0.15}, {X(t[0] * 0.75), dy + t[1] * 0.8, 0.4},
                 {X(t[0]), dy + t[1], 0.1}},
            0.75);
    cairo_restore(cr);
  }
  // Tail feathers, the breast's shading, eyes and beak.
  for (double u : {-1.6, 0.0, 1.6})
    trace(cr, {{cx + u * 0.4, dy - 4.8, 0.1}, {cx + u * 0.8, dy - 7.4, 0.35}, {cx + u * 1.2, dy - 9.4, 0.1}}, 0.7);
  cairo_save(cr);
  cairo_new_path(cr);
  body();
  cairo_clip(cr);
  matt(cr, cx, dy - 2.5, 2.2, 2.2, 0.3);
  cairo_restore(cr);
  for (double sd : {-1.0, 1.0}) {
    cairo_arc(cr, cx + sd * 0.95, hy + 0.3, 0.42, 0, 2 * M_PI);
    set_rgb(cr, kGrisaille);
    cairo_fill(cr);
  }
  trace(cr, {{cx, hy + 1.6, 0.4}, {cx, hy + 3.2, 0.15}}, 0.85);
}


}  // namespace artgen
