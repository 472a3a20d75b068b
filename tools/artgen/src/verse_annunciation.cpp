// The Annunciation under a pointed arch on gold: the kneeling angel with
// coloured wings and a lily, Mary in blue, the dove in a ray between them.
#include <cmath>

#include "figure.hpp"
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
  arch(3);
  set_rgb(cr, {0.4, 0.2, 0.06});
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_save(cr);
  arch(3);
  cairo_clip(cr);
  // Tiled floor in perspective.
  for (int row = 0; row < 5; ++row) {
    double ya = 104 + row * 6.5, yb = ya + 6.5;
    for (int col = -6; col < 12; ++col) {
      auto px = [&](double y, int cidx) { return W / 2 + (cidx * 8 - W / 2 + 4) * (0.55 + (y - 104) / 60); };
      cairo_move_to(cr, px(ya, col), ya);
      cairo_line_to(cr, px(ya, col + 1), ya);
      cairo_line_to(cr, px(yb, col + 1), yb);
      cairo_line_to(cr, px(yb, col), yb);
      cairo_close_path(cr);
      set_rgb(cr, ((row + col) & 1) ? Rgb{0.62, 0.22, 0.18} : Rgb{0.90, 0.84, 0.72});
      cairo_fill(cr);
    }
  }
  // Rays from heaven and the dove descending to Mary.
  cairo_move_to(cr, 14, 16);
  cairo_line_to(cr, 58, 64);
  cairo_line_to(cr, 52, 68);
  cairo_close_path(cr);
  set_rgb(cr, {1.0, 0.97, 0.85}, 0.55);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 38, 40);
  cairo_rotate(cr, 0.8);
  set_rgb(cr, {0.99, 0.99, 0.97});
  ellipse(cr, 0, 0, 4, 1.8);
  cairo_fill(cr);
  cairo_move_to(cr, -1, 0);
  cairo_line_to(cr, -3, -5);
  cairo_line_to(cr, 2, -1);
  cairo_move_to(cr, -1, 0);
  cairo_line_to(cr, -3, 5);
  cairo_line_to(cr, 2, 1);
  cairo_fill(cr);
  cairo_restore(cr);
  // The angel, kneeling on the left: wings first, then robe, then head.
  auto wing = [&](double tipx, double tipy, Rgb a, Rgb b) {
    cairo_pattern_t* p = cairo_pattern_create_linear(20, 90, tipx, tipy);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_move_to(cr, 22, 80);
    cairo_curve_to(cr, 12, 70, tipx - 4, tipy + 10, tipx, tipy);
    cairo_curve_to(cr, tipx + 6, tipy + 14, 24, 68, 28, 80);
    cairo_close_path(cr);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set_rgb(cr, paint::kOutline);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
  };
  wing(6, 46, {0.85, 0.25, 0.2}, {0.2, 0.5, 0.3});
  wing(14, 40, {0.95, 0.75, 0.35}, {0.8, 0.2, 0.25});
  cairo_move_to(cr, 18, 74);
  cairo_curve_to(cr, 14, 86, 10, 100, 9, 114);
  cairo_line_to(cr, 38, 114);
  cairo_curve_to(cr, 38, 106, 34, 100, 30, 98);
  cairo_curve_to(cr, 32, 90, 30, 80, 28, 74);
  cairo_close_path(cr);
  set_rgb(cr, {0.96, 0.78, 0.78});
  cairo_fill_preserve(cr);
  set_rgb(cr, paint::kOutline);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  set_rgb(cr, {0.75, 0.45, 0.5});
  cairo_move_to(cr, 20, 82);
  cairo_curve_to(cr, 18, 95, 16, 104, 15, 113);
  cairo_move_to(cr, 26, 84);
  cairo_curve_to(cr, 27, 96, 30, 104, 32, 112);
  cairo_stroke(cr);
  // Arm stretched towards Mary.
  set_rgb(cr, {0.96, 0.78, 0.78});
  cairo_set_line_width(cr, 3.2);
  cairo_move_to(cr, 25, 80);
  cairo_line_to(cr, 36, 84);
  cairo_stroke(cr);
  draw_hand(cr, 37.5, 84, 3.2, -1.2, Gesture::Speaking, Thumb::Left);
  halo(cr, 23, 66, 6.5, false);
  set_rgb(cr, {0.85, 0.6, 0.25});
  cairo_arc(cr, 23, 67, 4.2, 0, 2 * M_PI);
  cairo_fill(cr);
  set_rgb(cr, paint::kSkin);
  ellipse(cr, 24.2, 68, 3, 3.6);
  cairo_fill(cr);
  // The lily in the angel's other hand.
  set_rgb(cr, paint::kGreen);
  cairo_set_line_width(cr, 0.8);
  cairo_move_to(cr, 19, 100);
  cairo_curve_to(cr, 16, 80, 12, 70, 11, 58);
  cairo_stroke(cr);
  set_rgb(cr, {0.99, 0.99, 0.97});
  for (auto [lx, ly] : {std::pair{11.0, 58.0}, {12.5, 65.0}, {14.5, 72.0}}) {
    ellipse(cr, lx, ly, 1.8, 1.4);
    cairo_fill(cr);
  }
  // Mary, seated on the right, in a blue mantle over a red dress.
  halo(cr, 58, 56, 7.5, false);
  set_rgb(cr, paint::kCinnabar);
  cairo_move_to(cr, 52, 70);
  cairo_line_to(cr, 64, 70);
  cairo_line_to(cr, 70, 114);
  cairo_line_to(cr, 46, 114);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_move_to(cr, 53, 52);
  cairo_curve_to(cr, 60, 47, 66, 52, 66, 60);
  cairo_curve_to(cr, 70, 75, 73, 100, 73, 114);
  cairo_line_to(cr, 58, 114);
  cairo_curve_to(cr, 60, 100, 57, 86, 52, 80);
  cairo_curve_to(cr, 48, 90, 46, 104, 44, 114);
  cairo_line_to(cr, 42, 114);
  cairo_curve_to(cr, 43, 96, 47, 74, 50, 64);
  cairo_curve_to(cr, 49, 58, 50, 54, 53, 52);
  cairo_close_path(cr);
  set_rgb(cr, paint::kUltramarine);
  cairo_fill_preserve(cr);
  set_rgb(cr, paint::kDeepBlue);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  set_rgb(cr, paint::kSkin);
  ellipse(cr, 57, 58.5, 3.1, 4);
  cairo_fill(cr);
  set_rgb(cr, {0.25, 0.12, 0.06});
  cairo_set_line_width(cr, 0.5);
  cairo_move_to(cr, 55, 58);
  cairo_line_to(cr, 56.2, 58.3);
  cairo_stroke(cr);
  // Hands crossed on the breast.
  draw_hand(cr, 56, 74, 3.4, 0.8, Gesture::Flat, Thumb::Left);
  draw_hand(cr, 59, 74, 3.4, -0.8, Gesture::Flat, Thumb::Right);
  cairo_restore(cr);
}

}  // namespace artgen
