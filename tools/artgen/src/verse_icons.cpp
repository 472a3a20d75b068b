// Two half-length icons of Christ on gold: one holding the chalice with
// the host above it, one the Pantocrator blessing and holding the Gospel.
#include <cmath>

#include "figure.hpp"
#include "pictures.hpp"

namespace artgen {

void draw_icon_chalice(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width(), H = c.height();
  icon_board(c, kMargin, kMargin, W - kMargin, H - kMargin, 4);
  const double cx = W / 2, hy = 31, s = 19;
  cairo_save(cr);
  cairo_rectangle(cr, 7, 7, W - 14, H - 14);
  cairo_clip(cr);
  halo(cr, cx, hy - 1, s * 0.92, true);
  icon_robes(cr, cx, hy + 0.72 * s, 25, H - 7, {0.60, 0.14, 0.10}, paint::kUltramarine);
  icon_head(cr, cx, hy, s, true);
  // Host above the cup, marked with a cross.
  double hy2 = hy + 25;
  set_rgb(cr, {0.98, 0.96, 0.86});
  cairo_arc(cr, cx, hy2, 5.0, 0, 2 * M_PI);
  cairo_fill_preserve(cr);
  set_rgb(cr, {0.7, 0.55, 0.3});
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  cairo_move_to(cr, cx, hy2 - 3);
  cairo_line_to(cr, cx, hy2 + 3);
  cairo_move_to(cr, cx - 3, hy2);
  cairo_line_to(cr, cx + 3, hy2);
  cairo_stroke(cr);
  chalice(cr, cx, hy + 33, 20, 30);
  // Hands hold the cup from both sides.
  hand(cr, cx - 10.5, hy + 41, 7, 0.5);
  hand(cr, cx + 9.5, hy + 53, 7, -0.4);
  cairo_restore(cr);
}

void draw_pantocrator(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width(), H = c.height();
  icon_board(c, kMargin, kMargin, W - kMargin, H - kMargin, 4);
  const double cx = W / 2, hy = 30, s = 18;
  cairo_save(cr);
  cairo_rectangle(cr, 7, 7, W - 14, H - 14);
  cairo_clip(cr);
  halo(cr, cx, hy - 1, s * 0.9, true);
  icon_robes(cr, cx, hy + 0.72 * s, 22, H - 7, {0.55, 0.13, 0.12}, paint::kUltramarine);
  icon_head(cr, cx, hy, s, true, {0.22, 0.12, 0.06});
  // The Gospel book, jewelled cover, held on the left arm.
  cairo_save(cr);
  cairo_translate(cr, cx + 9, hy + 47);
  cairo_rotate(cr, -0.12);
  set_rgb(cr, {0.93, 0.88, 0.74});  // page edges
  cairo_rectangle(cr, -9, -13, 19, 27);
  cairo_fill(cr);
  set_rgb(cr, paint::kCrimson);
  cairo_rectangle(cr, -10, -14, 18, 27);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.95, 0.76, 0.32);
  cairo_set_line_width(cr, 1.2);
  cairo_rectangle(cr, -8.5, -12.5, 15, 24);
  cairo_stroke(cr);
  cairo_move_to(cr, -1, -10);
  cairo_line_to(cr, -1, 9);
  cairo_move_to(cr, -6.5, -3);
  cairo_line_to(cr, 4.5, -3);
  cairo_stroke(cr);
  // Gems at the corners and the crossing.
  const double gems[][2] = {{-8.5, -12.5}, {6.5, -12.5}, {-8.5, 11.5}, {6.5, 11.5}};
  for (auto& g : gems) {
    set_rgb(cr, {0.2, 0.5, 0.9});
    cairo_arc(cr, g[0], g[1], 1.3, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  set_rgb(cr, {0.2, 0.75, 0.4});
  cairo_arc(cr, -1, -3, 1.8, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_restore(cr);
  hand(cr, cx + 3, hy + 57, 6, 0.3);
  // The right hand raised in blessing: palm with two fingers upright.
  double bx = cx - 13, by = hy + 35;
  set_rgb(cr, paint::kSkin);
  ellipse(cr, bx, by + 2, 2.8, 3.4);
  cairo_fill(cr);
  cairo_rectangle(cr, bx - 2, by - 4.5, 1.6, 5);
  cairo_rectangle(cr, bx - 0.2, by - 5.0, 1.6, 5);
  cairo_fill(cr);
  set_rgb(cr, paint::kSkinShade);
  cairo_set_line_width(cr, 0.5);
  ellipse(cr, bx, by + 2, 2.8, 3.4);
  cairo_stroke(cr);
  // Sleeve.
  set_rgb(cr, {0.55, 0.13, 0.12});
  cairo_move_to(cr, bx - 3, by + 5);
  cairo_line_to(cr, bx + 3, by + 5);
  cairo_line_to(cr, bx + 6, by + 16);
  cairo_line_to(cr, bx - 2, by + 16);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace artgen
