// An open scroll of Isaiah between its two rolls on turned wooden
// staves, the text written in two columns.
#include <cmath>
#include <utility>

#include "book_hand.hpp"
#include "noise.hpp"
#include "ornament.hpp"
#include "pictures.hpp"

namespace artgen {

void draw_scroll(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width();
  const double top = 18, bot = 68, lx = 16, rx = W - 16;
  // The unrolled sheet, its edges gently waved.
  Texture parchment(c.width(), c.height(), [&](double x, double y) {
    double n = fbm2(x * 0.12, y * 0.12, 4, 12);
    double edge = std::min(y - top, bot - y);
    // The sheet is not flat: it waves gently across its width, lit on the
    // slopes facing the light from the left, and bends down into each
    // roll, darkening into the turn with a bright crest just before it.
    double wave = 0.10 * std::sin((x - lx) * 0.2 + 0.8) + 0.05 * std::sin((x - lx) * 0.09 + 2.0);
    double into_left = std::exp(-(x - lx) / 2.2), into_right = std::exp(-(rx - x) / 2.2);
    double crest = 0.10 * (std::exp(-std::pow((x - lx - 6) / 2.5, 2)) + std::exp(-std::pow((rx - x - 6) / 2.5, 2)));
    double light = 0.93 + wave + crest - 0.38 * (into_left + into_right);
    Rgb col = paint::kParchment * (light + 0.10 * n);
    return mix(Rgb{0.72, 0.58, 0.36}, col, smoothstep(0, 6, edge));
  });
  // The sheet's shadow on the dark behind it, below its lower edge.
  cairo_move_to(cr, lx, bot + 0.5);
  cairo_curve_to(cr, 32, bot + 3.5, 52, bot - 0.5, rx, bot + 0.5);
  cairo_line_to(cr, rx, bot + 2.5);
  cairo_curve_to(cr, 52, bot + 1.5, 32, bot + 5.0, lx, bot + 2.5);
  cairo_close_path(cr);
  set_rgb(cr, {0.10, 0.07, 0.04}, 0.8);
  cairo_fill(cr);
  cairo_move_to(cr, lx, top);
  cairo_curve_to(cr, 32, top + 2.5, 52, top - 2, rx, top);
  cairo_line_to(cr, rx, bot);
  cairo_curve_to(cr, 52, bot - 2, 32, bot + 2.5, lx, bot);
  cairo_close_path(cr);
  parchment.use(cr);
  cairo_fill(cr);
  // Along the top and bottom the edge curls over a little, showing a
  // lighter rim of its underside with a shadow line inside it.
  for (int side : {-1, 1}) {
    double y = side < 0 ? top : bot;
    cairo_move_to(cr, lx + 6, y + (side < 0 ? 1.2 : -1.1));
    cairo_curve_to(cr, 32, y + (side < 0 ? 3.6 : -3.0), 52, y + (side < 0 ? -0.9 : 0.4), rx - 6, y + (side < 0 ? 1.2 : -1.1));
    set_rgb(cr, {0.55, 0.42, 0.24}, 0.55);
    cairo_set_line_width(cr, 0.45);
    cairo_stroke(cr);
    cairo_move_to(cr, lx + 6, y + (side < 0 ? 0.5 : -0.4));
    cairo_curve_to(cr, 32, y + (side < 0 ? 2.9 : -2.3), 52, y + (side < 0 ? -1.6 : 1.1), rx - 6, y + (side < 0 ? 0.5 : -0.4));
    set_rgb(cr, {1.0, 0.96, 0.84}, 0.55);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
  }
  // Isaiah 61 in two columns of textura, the first word written in red.
  const Rgb ink{0.22, 0.14, 0.10};
  Scribe isaiah(
      "domini super me eo quod unxerit dominus me: ad adnuntiandum mansuetis misit "
      "me ut mederer contritis corde et praedicarem captivis indulgentiam et clausis "
      "apertionem. ut praedicarem annum placabilem domino et diem ultionis deo nostro: "
      "ut consolarer omnes lugentes. ut ponerem lugentibus sion et darem eis coronam "
      "pro cinere oleum gaudii pro luctu pallium laudis pro spiritu maeroris. et "
      "vocabuntur in ea fortes iustitiae plantatio domini ad glorificandum. et "
      "aedificabunt deserta a saeculo et ruinas antiquas erigent et instaurabunt "
      "civitates desertas.",
      1.3);
  const int rows = 11;
  for (int row = 0; row < rows; ++row) {
    double y = 27 + row * 3.4;
    double x0 = 21;
    if (row == 0) {
      Scribe first_word("spiritus", 1.3);
      x0 = first_word.line(cr, x0, 40, y, paint::kCinnabar, true) + 0.6;
    }
    isaiah.line(cr, x0, 40, y, ink);
  }
  for (int row = 0; row < rows; ++row) isaiah.line(cr, 45, rx - 5, 27 + row * 3.4, ink, row == rows - 1);
  // The two rolls on their turned wooden staves: parchment wound in
  // layers, round as a cylinder lit from the left, its ends showing the
  // coil; a wooden disc at each end and a handle turned in rings.
  Texture wound(c.width(), c.height(), [&](double x, double y) {
    double n = fbm2(x * 0.4, y * 0.08, 3, 14);
    return mix(paint::kParchment, Rgb{0.80, 0.68, 0.46}, 0.35) * (0.88 + 0.14 * n);
  });
  for (double x : {lx - 4.5, rx + 4.5}) {
    const double rw = 5.5, y0 = top - 3, y1 = bot + 3;
    // The handles, above and below: a neck, a ring, a bulb and a knob.
    for (int end : {-1, 1}) {
      const double base = end < 0 ? y0 - 2.6 : y1 + 2.6;
      struct Ring {
        double from, to, half;
      };
      const Ring rings[] = {{0, 1.6, 1.1},   {1.6, 2.6, 2.0}, {2.6, 3.4, 1.3},
                            {3.4, 6.0, 2.4}, {6.0, 6.8, 1.2}, {6.8, 8.6, 1.9}};
      for (const Ring& r : rings) {
        double ya = base + end * r.from, yb = base + end * r.to;
        cairo_rectangle(cr, x - r.half, std::min(ya, yb), 2 * r.half, std::fabs(yb - ya));
        cairo_pattern_t* wood = cairo_pattern_create_linear(x - r.half, 0, x + r.half, 0);
        cairo_pattern_add_color_stop_rgb(wood, 0, 0.42, 0.22, 0.09);
        cairo_pattern_add_color_stop_rgb(wood, 0.3, 0.80, 0.52, 0.26);
        cairo_pattern_add_color_stop_rgb(wood, 1, 0.26, 0.12, 0.05);
        cairo_set_source(cr, wood);
        cairo_fill(cr);
        cairo_pattern_destroy(wood);
      }
      // Rounded ends on the bulb and knob.
      for (auto [yc, rx2] : {std::pair{base + end * 4.7, 2.4}, {base + end * 7.7, 1.9}}) {
        ellipse(cr, x, yc, rx2, 1.4);
        cairo_pattern_t* k = cairo_pattern_create_radial(x - 0.8, yc - 0.5, 0, x, yc, 2.5);
        cairo_pattern_add_color_stop_rgb(k, 0, 0.88, 0.60, 0.32);
        cairo_pattern_add_color_stop_rgb(k, 1, 0.34, 0.16, 0.06);
        cairo_set_source(cr, k);
        cairo_fill(cr);
        cairo_pattern_destroy(k);
      }
      // The disc that holds the roll.
      ellipse(cr, x, base - end * 1.0, 6.8, 1.5);
      set_rgb(cr, {0.50, 0.28, 0.12});
      cairo_fill_preserve(cr);
      set_rgb(cr, {0.22, 0.10, 0.04});
      cairo_set_line_width(cr, 0.5);
      cairo_stroke(cr);
    }
    // The roll itself.
    cairo_rectangle(cr, x - rw, y0, 2 * rw, y1 - y0);
    wound.use(cr);
    cairo_fill(cr);
    cairo_pattern_t* round = cairo_pattern_create_linear(x - rw, 0, x + rw, 0);
    cairo_pattern_add_color_stop_rgba(round, 0, 0.25, 0.15, 0.05, 0.6);
    cairo_pattern_add_color_stop_rgba(round, 0.3, 1, 1, 0.95, 0.12);
    cairo_pattern_add_color_stop_rgba(round, 0.5, 0.3, 0.2, 0.1, 0.05);
    cairo_pattern_add_color_stop_rgba(round, 1, 0.20, 0.12, 0.05, 0.7);
    cairo_rectangle(cr, x - rw, y0, 2 * rw, y1 - y0);
    cairo_set_source(cr, round);
    cairo_fill(cr);
    cairo_pattern_destroy(round);
    // Where the outer layer leaves the roll for the open sheet.
    double seam = x < W / 2 ? x + rw - 1.0 : x - rw + 1.0;
    cairo_move_to(cr, seam, y0 + 0.5);
    cairo_line_to(cr, seam, y1 - 0.5);
    set_rgb(cr, {0.45, 0.34, 0.20}, 0.7);
    cairo_set_line_width(cr, 0.4);
    cairo_stroke(cr);
    // The ends: the coil of wound layers round the stave.
    for (double y : {y0, y1}) {
      ellipse(cr, x, y, rw, 1.6);
      set_rgb(cr, {0.86, 0.78, 0.58});
      cairo_fill_preserve(cr);
      set_rgb(cr, {0.45, 0.3, 0.16});
      cairo_set_line_width(cr, 0.5);
      cairo_stroke(cr);
      set_rgb(cr, {0.55, 0.42, 0.26}, 0.8);
      cairo_set_line_width(cr, 0.25);
      for (double k : {0.78, 0.56, 0.36}) {
        ellipse(cr, x + 0.15 * (1 - k), y, rw * k, 1.6 * k);
        cairo_stroke(cr);
      }
      ellipse(cr, x, y, 1.0, 0.4);
      set_rgb(cr, {0.30, 0.15, 0.06});
      cairo_fill(cr);
    }
  }
}

}  // namespace artgen
