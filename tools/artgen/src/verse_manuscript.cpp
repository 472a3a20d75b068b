// An illuminated page: gilded initial panel with interlace, a vine border
// with coloured leaves and gold bezants, and lines of unreadable script.
#include <cmath>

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
  cairo_stroke(cr);
  ivy(28, 8.8, -1.9, paint::kCinnabar);
  ivy(50, 9.4, 1.3, paint::kUltramarine);
  ivy(66, 9.8, -1.6, paint::kGreen);
  bezant(39, 9);
  bezant(58, 8.6);
  ivy(26, H - 8.8, 1.6, paint::kGreen);
  ivy(42, H - 9.5, -1.4, paint::kCinnabar);
  bezant(34, H - 8.9);
  // The initial: a gold panel with a blue field and an interlaced knot.
  const double tx0 = 21, tx1 = W - 12, pitch = 3.6, first = 17.5;
  const double ix = tx0, iy = 15, is = 18;
  set_metal_gold(cr, ix, ix + is);
  cairo_rectangle(cr, ix, iy, is, is);
  cairo_fill(cr);
  set_rgb(cr, paint::kDeepBlue);
  cairo_rectangle(cr, ix + 2, iy + 2, is - 4, is - 4);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.4);
  set_rgb(cr, {0.95, 0.78, 0.35});
  for (int i = 0; i < 4; ++i) {
    double a = i * M_PI / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, ix + is / 2 + 3.5 * std::cos(a), iy + is / 2 + 3.5 * std::sin(a), 3.1, 0, 2 * M_PI);
  }
  cairo_stroke(cr);
  set_rgb(cr, paint::kCinnabar);
  cairo_set_line_width(cr, 1.1);
  cairo_arc(cr, ix + is / 2, iy + is / 2, 2.1, 0, 2 * M_PI);
  cairo_stroke(cr);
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
    script_line(cr, rng, x0, x1, y, row == 9 ? paint::kCinnabar : ink, row == 9 ? 0.7 : 0.6);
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
