// Three pictures of the cross: the painted cross of San Damiano's shape,
// a crucifixion at dusk with the two mourners, and an icon on red.
#include <cmath>

#include "figure.hpp"
#include "noise.hpp"
#include "pictures.hpp"

namespace artgen {
namespace {

void cross_outline_path(cairo_t* cr, double W, double H) {
  // Beam, arms with end panels, the wide panel round the body, the round
  // top and a small foot panel: the silhouette of the painted cross.
  const double bx0 = 33, bx1 = W - 33, ay0 = 26, ay1 = 43, px0 = 18, px1 = W - 18;
  cairo_move_to(cr, bx0, 16);
  cairo_arc(cr, W / 2, 16, (bx1 - bx0) / 2, M_PI, 0);
  cairo_line_to(cr, bx1, ay0);
  cairo_line_to(cr, W - 6, ay0);
  cairo_line_to(cr, W - 6, ay1 + 5);
  cairo_line_to(cr, px1, ay1 + 5);
  cairo_line_to(cr, px1, 92);
  cairo_line_to(cr, bx1, 92);
  cairo_line_to(cr, bx1, 108);
  cairo_line_to(cr, bx1 + 5, 108);
  cairo_line_to(cr, bx1 + 5, H - 6);
  cairo_line_to(cr, bx0 - 5, H - 6);
  cairo_line_to(cr, bx0 - 5, 108);
  cairo_line_to(cr, bx0, 108);
  cairo_line_to(cr, bx0, 92);
  cairo_line_to(cr, px0, 92);
  cairo_line_to(cr, px0, ay1 + 5);
  cairo_line_to(cr, 6, ay1 + 5);
  cairo_line_to(cr, 6, ay0);
  cairo_line_to(cr, bx0, ay0);
  cairo_close_path(cr);
}

void small_saint(cairo_t* cr, double x, double y, double h, Rgb robe, Rgb mantle) {
  halo(cr, x, y + 0.12 * h, 0.13 * h, false);
  set_rgb(cr, mantle);
  cairo_move_to(cr, x - 0.12 * h, y + 0.25 * h);
  cairo_curve_to(cr, x - 0.25 * h, y + 0.5 * h, x - 0.22 * h, y + 0.8 * h, x - 0.2 * h, y + h);
  cairo_line_to(cr, x + 0.2 * h, y + h);
  cairo_curve_to(cr, x + 0.22 * h, y + 0.8 * h, x + 0.25 * h, y + 0.5 * h, x + 0.12 * h, y + 0.25 * h);
  cairo_close_path(cr);
  cairo_fill(cr);
  set_rgb(cr, robe);
  cairo_rectangle(cr, x - 0.06 * h, y + 0.3 * h, 0.12 * h, 0.7 * h);
  cairo_fill(cr);
  set_rgb(cr, paint::kSkin);
  ellipse(cr, x, y + 0.13 * h, 0.075 * h, 0.095 * h);
  cairo_fill(cr);
}

}  // namespace

void draw_painted_cross(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width(), H = c.height();
  // Red border, gold fillet, black field inside, as on the old panel.
  cross_outline_path(cr, W, H);
  set_rgb(cr, {0.85, 0.65, 0.28});
  cairo_fill_preserve(cr);
  set_rgb(cr, {0.25, 0.1, 0.04});
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  cairo_save(cr);
  cross_outline_path(cr, W, H);
  cairo_clip(cr);
  cross_outline_path(cr, W, H);
  set_rgb(cr, paint::kCinnabar);
  cairo_set_line_width(cr, 5.5);
  cairo_stroke(cr);
  cross_outline_path(cr, W, H);
  set_rgb(cr, {0.95, 0.78, 0.38});
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Dark fields: the cross itself black, the side panels deep red.
  set_rgb(cr, {0.05, 0.04, 0.04});
  cairo_rectangle(cr, 35.5, 14, W - 71, 92);
  cairo_rectangle(cr, 9, 28.5, W - 18, 12);
  cairo_fill(cr);
  set_rgb(cr, {0.55, 0.10, 0.08});
  cairo_rectangle(cr, 21, 47.5, 14.5, 42);
  cairo_rectangle(cr, W - 35.5, 47.5, 14.5, 42);
  cairo_fill(cr);
  // Rounded top: Christ ascending, a small gold medallion.
  set_rgb(cr, {0.55, 0.10, 0.08});
  cairo_arc(cr, W / 2, 16, 7, 0, 2 * M_PI);
  cairo_fill(cr);
  set_rgb(cr, {0.95, 0.78, 0.38});
  cairo_arc(cr, W / 2, 16, 3.5, 0, 2 * M_PI);
  cairo_fill(cr);
  // Mourners in the side panels.
  small_saint(cr, 28, 55, 30, paint::kCrimson, {0.95, 0.93, 0.86});
  small_saint(cr, W - 28, 55, 30, paint::kWhite, paint::kCinnabar);
  // Angels at the arm ends.
  for (double x : {13.0, W - 13.0}) {
    set_rgb(cr, {0.95, 0.78, 0.38});
    cairo_arc(cr, x, 32, 2.2, 0, 2 * M_PI);
    cairo_fill(cr);
    set_rgb(cr, {0.9, 0.5, 0.5});
    ellipse(cr, x, 37, 2.5, 3);
    cairo_fill(cr);
  }
  crucified(cr, W / 2, 25, 80, 60, false);
  // Small scene of the foot panel.
  set_rgb(cr, {0.55, 0.10, 0.08});
  cairo_rectangle(cr, 31, 110, W - 62, 8);
  cairo_fill(cr);
}

void draw_crucifixion(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width(), H = c.height();
  const double x0 = kMargin, y0 = kMargin, x1 = W - kMargin, y1 = H - kMargin;
  // Carved gilt frame.
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  set_metal_gold(cr, x0, x1);
  cairo_fill(cr);
  set_rgb(cr, {0.3, 0.15, 0.05});
  cairo_rectangle(cr, x0 + 3.5, y0 + 3.5, x1 - x0 - 7, y1 - y0 - 7);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // Storm sky breaking open behind the cross.
  const double fx0 = x0 + 4, fy0 = y0 + 4, fx1 = x1 - 4, fy1 = y1 - 4;
  c.paint(1, [&](double x, double y) -> Rgba {
    if (x < fx0 || x > fx1 || y < fy0 || y > fy1) return {{}, 0};
    double t = (y - fy0) / (fy1 - fy0);
    Rgb top{0.08, 0.08, 0.16}, mid{0.28, 0.22, 0.30}, low{0.85, 0.55, 0.25};
    Rgb col = t < 0.6 ? mix(top, mid, t / 0.6) : mix(mid, low, (t - 0.6) / 0.4);
    double glow = std::exp(-std::pow(std::hypot(x - W / 2, y - 42) / 24, 2));
    double cloud = fbm2(x * 0.08, y * 0.15, 4, 5);
    col = col * (0.8 + 0.5 * cloud) + Rgb{0.9, 0.7, 0.35} * (0.6 * glow);
    return {col, 1};
  });
  // Golgotha.
  set_rgb(cr, {0.14, 0.09, 0.05});
  cairo_move_to(cr, fx0, 108);
  cairo_curve_to(cr, 20, 100, 30, 96, W / 2, 96);
  cairo_curve_to(cr, 50, 96, 62, 102, fx1, 106);
  cairo_line_to(cr, fx1, fy1);
  cairo_line_to(cr, fx0, fy1);
  cairo_close_path(cr);
  cairo_fill(cr);
  // Distant city walls on the horizon.
  set_rgb(cr, {0.22, 0.14, 0.12});
  for (int i = 0; i < 7; ++i) cairo_rectangle(cr, fx0 + i * 4.2, 100 - (i % 3) * 2.0, 3.6, 8);
  cairo_fill(cr);
  // The cross.
  set_rgb(cr, {0.30, 0.17, 0.08});
  cairo_rectangle(cr, W / 2 - 2.5, 18, 5, 82);
  cairo_rectangle(cr, W / 2 - 22, 34, 44, 4.5);
  cairo_fill(cr);
  set_rgb(cr, {0.93, 0.90, 0.82});
  cairo_rectangle(cr, W / 2 - 4, 22, 8, 5);
  cairo_fill(cr);
  crucified(cr, W / 2, 26, 60, 42);
  // Mary in blue and John in red at the foot of the cross.
  auto mourner = [&](double x, double y, Rgb mantle, Rgb robe, double lean) {
    halo(cr, x + lean, y, 4.2, false);
    set_rgb(cr, robe);
    cairo_move_to(cr, x - 4, y + 4);
    cairo_curve_to(cr, x - 7, y + 14, x - 7, y + 24, x - 7, y + 28);
    cairo_line_to(cr, x + 7, y + 28);
    cairo_curve_to(cr, x + 7, y + 22, x + 6, y + 12, x + 4, y + 4);
    cairo_close_path(cr);
    cairo_fill(cr);
    set_rgb(cr, mantle);
    cairo_move_to(cr, x + lean - 3.5, y - 2.5);
    cairo_curve_to(cr, x - 8, y + 8, x - 8, y + 20, x - 7.5, y + 28);
    cairo_line_to(cr, x + 1, y + 28);
    cairo_curve_to(cr, x + 3, y + 16, x + 5, y + 8, x + lean + 3.5, y - 1);
    cairo_close_path(cr);
    cairo_fill(cr);
    set_rgb(cr, paint::kSkin);
    ellipse(cr, x + lean, y + 0.5, 2.2, 2.8);
    cairo_fill(cr);
  };
  mourner(19, 86, paint::kUltramarine, paint::kCrimson, 1.5);
  mourner(W - 19, 86, paint::kCinnabar, paint::kGreen, -1.5);
}

void draw_red_crucifixion(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width(), H = c.height();
  icon_board(c, kMargin, kMargin, W - kMargin, H - kMargin, 4, {1, 1, 1}, false,
             {0.72, 0.12, 0.08});
  // A red ground with the brush's texture.
  Texture red(c.width(), c.height(), [&](double x, double y) {
    return Rgb{0.74, 0.13, 0.08} * (0.88 + 0.18 * fbm2(x * 0.2, y * 0.2, 3, 11));
  });
  red.use(cr);
  cairo_rectangle(cr, 7, 7, W - 14, H - 14);
  cairo_fill(cr);
  // Sun and moon mourn in the upper corners.
  set_rgb(cr, {0.98, 0.80, 0.35});
  cairo_arc(cr, 14, 15, 4, 0, 2 * M_PI);
  cairo_fill(cr);
  set_rgb(cr, {0.92, 0.92, 0.88});
  cairo_arc(cr, W - 14, 15, 4, 0, 2 * M_PI);
  cairo_fill(cr);
  set_rgb(cr, {0.74, 0.13, 0.08});
  cairo_arc(cr, W - 12, 14, 3.4, 0, 2 * M_PI);
  cairo_fill(cr);
  // Golgotha and the cave with Adam's skull.
  set_rgb(cr, {0.22, 0.14, 0.10});
  cairo_move_to(cr, 20, H - 7);
  cairo_curve_to(cr, 26, H - 20, 33, H - 22, W / 2, H - 22);
  cairo_curve_to(cr, W - 33, H - 22, W - 26, H - 20, W - 20, H - 7);
  cairo_close_path(cr);
  cairo_fill(cr);
  set_rgb(cr, {0.03, 0.02, 0.02});
  ellipse(cr, W / 2, H - 11, 5, 4);
  cairo_fill(cr);
  set_rgb(cr, {0.9, 0.88, 0.8});
  ellipse(cr, W / 2, H - 11, 2, 1.7);
  cairo_fill(cr);
  // A dark cross with a light edge, and the slanting footrest.
  set_rgb(cr, {0.10, 0.06, 0.05});
  cairo_rectangle(cr, W / 2 - 3, 14, 6, H - 36);
  cairo_rectangle(cr, 10, 32, W - 20, 5.5);
  cairo_rectangle(cr, W / 2 - 7, 20, 14, 4);
  cairo_fill(cr);
  set_rgb(cr, {0.95, 0.78, 0.38});
  cairo_set_line_width(cr, 0.6);
  cairo_rectangle(cr, W / 2 - 3, 14, 6, H - 36);
  cairo_rectangle(cr, 10, 32, W - 20, 5.5);
  cairo_stroke(cr);
  cairo_move_to(cr, W / 2 - 6, H - 38);
  cairo_line_to(cr, W / 2 + 6, H - 42);
  cairo_set_line_width(cr, 2.0);
  set_rgb(cr, {0.10, 0.06, 0.05});
  cairo_stroke(cr);
  crucified(cr, W / 2, 25, 66, 44);
}

}  // namespace artgen
