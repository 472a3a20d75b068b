// An illuminated page: a gilded initial D on a quartered field, a vine border
// with coloured leaves and gold bezants, and lines of unreadable script.
#include <cmath>
#include <tuple>

#include "noise.hpp"
#include "ornament.hpp"
#include "pictures.hpp"

namespace artgen {

void draw_manuscript(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width(), H = c.height();
  Rng rng(606);
  const double px0 = 6, py0 = 5, px1 = W - 6, py1 = H - 5;
  Texture vellum(c.width(), c.height(), [&](double x, double y) {
    double n = fbm2(x * 0.08, y * 0.08, 4, 61);
    double edge = std::min({x - px0, px1 - x, y - py0, py1 - y});
    return mix(Rgb{0.78, 0.66, 0.45}, paint::kParchment * (0.95 + 0.08 * n), smoothstep(0, 5, edge));
  });
  cairo_rectangle(cr, px0, py0, px1 - px0, py1 - py0);
  vellum.use(cr);
  cairo_fill(cr);
  // The border: one gold bar down the left margin with a blue and red
  // inlay, a vine that leaves it at the top and the foot, a few ivy
  // leaves and gold bezants on the vine.
  const double bar_x = 11, bar_top = 14, bar_bot = H - 14;
  set_rgb(cr, paint::kUltramarine);
  cairo_rectangle(cr, bar_x, bar_top, 4, bar_bot - bar_top);
  cairo_fill(cr);
  set_metal_gold(cr, bar_x, bar_x + 4);
  cairo_rectangle(cr, bar_x + 0.8, bar_top + 0.8, 2.4, bar_bot - bar_top - 1.6);
  cairo_fill(cr);
  set_rgb(cr, paint::kCinnabar);
  cairo_rectangle(cr, bar_x + 1.5, bar_top + 10, 1, bar_bot - bar_top - 20);
  cairo_fill(cr);
  const Rgb vine{0.18, 0.35, 0.12};
  auto ivy = [&](double x, double y, double angle, Rgb colour) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, -2.2, -0.6, -2.0, -2.8, 0, -3.4);
    cairo_curve_to(cr, 2.0, -2.8, 2.2, -0.6, 0, 0);
    cairo_close_path(cr);
    set_rgb(cr, colour);
    cairo_fill_preserve(cr);
    set_rgb(cr, colour * 0.5);
    cairo_set_line_width(cr, 0.4);
    cairo_stroke(cr);
    cairo_restore(cr);
  };
  auto bezant = [&](double x, double y) {
    set_metal_gold(cr, x - 1.3, x + 1.3);
    cairo_arc(cr, x, y, 1.3, 0, 2 * M_PI);
    cairo_fill(cr);
  };
  set_rgb(cr, vine);
  cairo_set_line_width(cr, 0.7);
  cairo_move_to(cr, bar_x + 2, bar_top);
  cairo_curve_to(cr, bar_x + 2, 8, 22, 8.5, 40, 9);
  cairo_curve_to(cr, 52, 9.5, 60, 8, 68, 10);
  cairo_move_to(cr, bar_x + 2, bar_bot);
  cairo_curve_to(cr, bar_x + 2, H - 9, 24, H - 8.5, 44, H - 9.5);
  cairo_curve_to(cr, 56, H - 10, 64, H - 8, 72, H - 9);
  cairo_move_to(cr, 68, 10);
  cairo_curve_to(cr, 74, 11, 76, 16, 75.5, 22);
  cairo_move_to(cr, 72, H - 9);
  cairo_curve_to(cr, 75, H - 10, 76, H - 14, 75.5, H - 20);
  cairo_stroke(cr);
  // Curling tendrils off the vine.
  cairo_set_line_width(cr, 0.45);
  for (auto [x, y, d] : {std::tuple{20.0, 8.6, -1.0}, {46.0, 9.2, 1.0}, {62.0, 8.8, -1.0},
                         {31.0, H - 8.7, 1.0}, {52.0, H - 9.8, -1.0}, {75.5, 20.0, 1.0}}) {
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + 1.5, y + 2.2 * d, x + 3.2, y + 0.8 * d, x + 2.2, y - 0.2 * d);
  }
  cairo_stroke(cr);
  ivy(75.6, 16, -0.4, paint::kUltramarine);
  ivy(75.6, H - 16, 3.4, paint::kCinnabar);
  ivy(60, H - 9.4, 1.5, paint::kUltramarine);
  bezant(70, H - 9);
  bezant(75.5, 23);
  bezant(75.5, H - 21);
  ivy(28, 8.8, -1.9, paint::kCinnabar);
  ivy(50, 9.4, 1.3, paint::kUltramarine);
  ivy(66, 9.8, -1.6, paint::kGreen);
  bezant(39, 9);
  bezant(58, 8.6);
  ivy(26, H - 8.8, 1.6, paint::kGreen);
  ivy(42, H - 9.5, -1.4, paint::kCinnabar);
  bezant(34, H - 8.9);
  // The initial: a gold panel round the field of the letter.
  const double tx0 = 21, tx1 = W - 12, pitch = 3.6, first = 17.5;
  const double ix = tx0, iy = 15, is = 18;
  set_metal_gold(cr, ix, ix + is);
  cairo_rectangle(cr, ix, iy, is, is);
  cairo_fill(cr);
  set_rgb(cr, paint::kDeepBlue);
  cairo_rectangle(cr, ix + 2, iy + 2, is - 4, is - 4);
  cairo_fill(cr);
  // Quartered field, rose and blue, under a gold letter D with a flower
  // in its bowl and white penwork dots.
  set_rgb(cr, {0.72, 0.30, 0.36});
  cairo_rectangle(cr, ix + 2, iy + 2, (is - 4) / 2, (is - 4) / 2);
  cairo_rectangle(cr, ix + is / 2, iy + is / 2, (is - 4) / 2, (is - 4) / 2);
  cairo_fill(cr);
  const double sx = ix + 5.5, top = iy + 4, bot = iy + is - 4;
  auto letter_d = [&]() {
    cairo_move_to(cr, sx - 1.5, top);
    cairo_curve_to(cr, ix + is - 2.5, top - 0.5, ix + is - 2.5, bot + 0.5, sx - 1.5, bot);
    cairo_line_to(cr, sx - 1.5, bot - 1.2);
    cairo_line_to(cr, sx + 1.2, bot - 1.2);
    cairo_curve_to(cr, ix + is - 6.2, bot - 1.6, ix + is - 6.2, top + 1.6, sx + 1.2, top + 1.2);
    cairo_line_to(cr, sx + 1.2, bot - 1.2);
    cairo_line_to(cr, sx - 1.5, bot - 1.2);
    cairo_line_to(cr, sx - 1.5, top + 1.2);
    cairo_close_path(cr);
  };
  letter_d();
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  set_metal_gold(cr, sx - 2, ix + is - 2);
  cairo_fill_preserve(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  set_rgb(cr, paint::kOutline);
  cairo_set_line_width(cr, 0.35);
  cairo_stroke(cr);
  // In the counter of the letter a small red flower on a white stem.
  const double bcx = sx + 3.1, bcy = iy + is / 2 - 0.8;
  set_rgb(cr, {0.95, 0.93, 0.85});
  cairo_set_line_width(cr, 0.45);
  cairo_move_to(cr, bcx, bcy + 1);
  cairo_curve_to(cr, bcx - 0.4, bcy + 2.2, bcx + 0.4, bcy + 3, bcx - 0.2, bcy + 4.3);
  cairo_move_to(cr, bcx - 0.1, bcy + 2.8);
  cairo_curve_to(cr, bcx + 0.8, bcy + 2.4, bcx + 1.3, bcy + 2.9, bcx + 1.2, bcy + 3.5);
  cairo_stroke(cr);
  set_rgb(cr, paint::kCinnabar);
  for (int k = 0; k < 4; ++k) {
    double a = k * M_PI / 2 + M_PI / 4;
    cairo_arc(cr, bcx + 0.75 * std::cos(a), bcy + 0.75 * std::sin(a), 0.7, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  set_rgb(cr, {1.0, 0.88, 0.45});
  cairo_arc(cr, bcx, bcy, 0.4, 0, 2 * M_PI);
  cairo_fill(cr);
  set_rgb(cr, {0.98, 0.96, 0.9});
  for (int i = 0; i < 5; ++i) {
    cairo_arc(cr, ix + 3 + i * 3, iy + is - 2.9, 0.35, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, ix + is - 2.9, iy + 3 + i * 3, 0.35, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  // The text on one grid of lines, so nothing overlaps: five lines beside
  // the initial, a paragraph, a red rubric, a second paragraph opened by a
  // small blue initial two lines high.
  Rgb ink{0.16, 0.10, 0.07};
  const double small_init = first + 10 * pitch - 2.6;
  for (int row = 0; row < 20; ++row) {
    double y = first + row * pitch;
    double x0 = row < 5 ? ix + is + 2.5 : (row == 10 || row == 11) ? tx0 + 8 : tx0;
    double x1 = tx1;
    if (row == 8 || row == 19) x1 = tx0 + (tx1 - tx0) * rng.range(0.4, 0.7);  // paragraph ends
    if (row == 9) x1 = tx0 + (tx1 - tx0) * 0.6;
    book_hand(cr, rng, x0, x1, y + 0.7, 1.35, row == 9 ? paint::kCinnabar : ink, 0.4);
  }
  set_rgb(cr, paint::kUltramarine);
  cairo_rectangle(cr, tx0, small_init, 6, 6);
  cairo_fill(cr);
  set_rgb(cr, {0.95, 0.93, 0.85});
  cairo_set_line_width(cr, 0.7);
  cairo_arc(cr, tx0 + 3, small_init + 3, 1.6, 0, 2 * M_PI);
  cairo_stroke(cr);
  // Red penwork trailing down the margin beside it.
  set_rgb(cr, paint::kCinnabar);
  cairo_set_line_width(cr, 0.5);
  cairo_move_to(cr, tx0 - 1, small_init);
  cairo_curve_to(cr, tx0 - 2.5, small_init + 3, tx0 + 0.5, small_init + 6, tx0 - 1.5, small_init + 10);
  cairo_stroke(cr);
}

}  // namespace artgen
