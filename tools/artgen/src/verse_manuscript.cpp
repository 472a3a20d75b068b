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
  // Border bars: gold along the left and bottom, with blue and red.
  auto bar = [&](double x, double y, double w, double h) {
    set_rgb(cr, paint::kUltramarine);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    set_metal_gold(cr, x, x + w);
    cairo_rectangle(cr, x + 0.8, y + 0.8, w - 1.6, h - 1.6);
    cairo_fill(cr);
    set_rgb(cr, paint::kCinnabar);
    cairo_rectangle(cr, x + w * 0.35, y + h * 0.1, w * 0.3, h * 0.8);
    cairo_fill(cr);
  };
  bar(10, 10, 4, H - 20);
  set_rgb(cr, paint::kUltramarine);
  cairo_rectangle(cr, 10, H - 14, W - 20, 4);
  cairo_fill(cr);
  set_metal_gold(cr, 10, W - 10);
  cairo_rectangle(cr, 10.8, H - 13.2, W - 21.6, 2.4);
  cairo_fill(cr);
  // Vine tendril running up the left margin and out along the top.
  cairo_move_to(cr, 12, H - 14);
  for (double y = H - 14; y > 14; y -= 2) cairo_line_to(cr, 16.5 + 2.5 * std::sin(y * 0.35), y);
  cairo_curve_to(cr, 18, 9, 30, 8.5, W - 12, 8.5);
  set_rgb(cr, {0.18, 0.35, 0.12});
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  const Rgb leaf_colours[] = {paint::kCinnabar, paint::kUltramarine, paint::kGreen, {0.85, 0.35, 0.55}};
  int k = 0;
  for (double y = H - 18; y > 16; y -= 7, ++k) {
    double x = 16.5 + 2.5 * std::sin(y * 0.35);
    double dir = (k & 1) ? 1 : -1;
    set_rgb(cr, leaf_colours[k % 4]);
    ellipse(cr, x + dir * 2.5, y - 1, 2.2, 1.3);
    cairo_fill(cr);
    set_metal_gold(cr, x - dir * 3 - 1, x - dir * 3 + 1);
    cairo_arc(cr, x - dir * 2.6, y + 2, 1.0, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  for (double x = 26; x < W - 12; x += 8, ++k) {
    set_rgb(cr, leaf_colours[k % 4]);
    ellipse(cr, x, 8.5 + ((k & 1) ? 1.6 : -1.6), 1.9, 1.2);
    cairo_fill(cr);
  }
  // The initial: a gold panel with a blue field and red interlace.
  const double ix = 22, iy = 15, is = 20;
  set_metal_gold(cr, ix, ix + is);
  cairo_rectangle(cr, ix, iy, is, is);
  cairo_fill(cr);
  set_rgb(cr, paint::kDeepBlue);
  cairo_rectangle(cr, ix + 2, iy + 2, is - 4, is - 4);
  cairo_fill(cr);
  // Interlaced knot: four lobes round a ring, no letter.
  cairo_set_line_width(cr, 1.6);
  set_rgb(cr, {0.95, 0.78, 0.35});
  for (int i = 0; i < 4; ++i) {
    double a = i * M_PI / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, ix + is / 2 + 4 * std::cos(a), iy + is / 2 + 4 * std::sin(a), 3.6, 0, 2 * M_PI);
  }
  cairo_stroke(cr);
  set_rgb(cr, paint::kCinnabar);
  cairo_set_line_width(cr, 1.2);
  cairo_arc(cr, ix + is / 2, iy + is / 2, 2.4, 0, 2 * M_PI);
  cairo_stroke(cr);
  // Dots of white in the corners of the field.
  set_rgb(cr, {0.95, 0.93, 0.85});
  for (auto [dx, dy] : {std::pair{3.5, 3.5}, {is - 3.5, 3.5}, {3.5, is - 3.5}, {is - 3.5, is - 3.5}}) {
    cairo_arc(cr, ix + dx, iy + dy, 0.8, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  // The text: beside the initial, then full width; one red rubric.
  Rgb ink{0.16, 0.10, 0.07};
  script_lines(cr, rng, ix + is + 3, iy + 1, W - 13, iy + is, 3.4, ink, 0.6);
  script_lines(cr, rng, 21, iy + is + 2, W - 13, iy + is + 2 + 3.4 * 3, 3.4, ink, 0.6);
  script_lines(cr, rng, 21, iy + is + 2 + 3.4 * 3, W - 13, iy + is + 2 + 3.4 * 4, 3.4, paint::kCinnabar, 0.7);
  script_lines(cr, rng, 21, iy + is + 2 + 3.4 * 4, W - 13, H - 30, 3.4, ink, 0.6);
  // A small blue initial with red penwork further down.
  set_rgb(cr, paint::kUltramarine);
  cairo_rectangle(cr, 21, H - 44, 6, 6);
  cairo_fill(cr);
  set_rgb(cr, paint::kCinnabar);
  cairo_set_line_width(cr, 0.5);
  cairo_move_to(cr, 24, H - 38);
  cairo_curve_to(cr, 22, H - 34, 26, H - 32, 24, H - 28);
  cairo_stroke(cr);
  script_lines(cr, rng, 29, H - 45, W - 13, H - 38, 3.4, ink, 0.6);
  // Gold bezants along the foot.
  for (double x = 24; x < W - 14; x += 9) {
    set_metal_gold(cr, x - 1.6, x + 1.6);
    cairo_arc(cr, x, H - 20, 1.6, 0, 2 * M_PI);
    cairo_fill(cr);
    set_rgb(cr, paint::kGreen);
    ellipse(cr, x + 4.5, H - 20, 2, 1.1);
    cairo_fill(cr);
  }
}

}  // namespace artgen
