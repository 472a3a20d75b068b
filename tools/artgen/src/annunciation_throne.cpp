// Each block is a box with its front square to the picture, its left
// side and top running back towards the loggia's vanishing point, so the
// bench stands in the same space as the pavement.
#include "annunciation_throne.hpp"

#include <vector>

#include "canvas.hpp"
#include "colour.hpp"
#include "figure.hpp"
#include "sheen.hpp"
#include "smooth_path.hpp"

namespace artgen {
namespace {

constexpr Point kVanish{32, 82};
constexpr Rgb kMarble{0.90, 0.80, 0.74};
constexpr Rgb kPorphyry{0.55, 0.18, 0.16};
constexpr Rgb kSerpentine{0.22, 0.42, 0.30};
constexpr Rgb kBrocadeRed{0.66, 0.14, 0.12};
constexpr Rgb kHonourGreen{0.16, 0.32, 0.24};
constexpr Rgb kGilt{0.93, 0.74, 0.36};

// A point moved back into depth by the fraction k towards the vanishing point.
Point back(Point p, double k) { return {p.x + (kVanish.x - p.x) * k, p.y + (kVanish.y - p.y) * k}; }

void quad(cairo_t* cr, Point a, Point b, Point c, Point d, Rgb colour) {
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_line_to(cr, c.x, c.y);
  cairo_line_to(cr, d.x, d.y);
  cairo_close_path(cr);
  set_rgb(cr, colour);
  cairo_fill_preserve(cr);
  set_rgb(cr, colour * 0.55, 0.7);
  cairo_set_line_width(cr, 0.25);
  cairo_stroke(cr);
}

// A box from its front face (x0..x1, y_top..y_bottom) going back by depth:
// the lit top, the left side in half shade, the front in full light.
void box(cairo_t* cr, double x0, double x1, double y_top, double y_bottom, double depth, Rgb colour) {
  Point ft0{x0, y_top}, ft1{x1, y_top}, fb0{x0, y_bottom};
  quad(cr, ft0, ft1, back(ft1, depth), back(ft0, depth), mix(colour, {1, 1, 0.96}, 0.25));
  quad(cr, fb0, ft0, back(ft0, depth), back(fb0, depth), colour * 0.78);
  quad(cr, ft0, ft1, {x1, y_bottom}, fb0, colour);
}

}  // namespace

void draw_mary_bench(cairo_t* cr) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The back: a gilt frame hung with a green cloth of honour in gold,
  // so the red cushion stands out against it.
  quad(cr, {65.5, 86}, {74.5, 86}, {74.5, 105}, {65.5, 105}, kGilt * 0.85);
  quad(cr, {66.3, 87}, {74.5, 87}, {74.5, 105}, {66.3, 105}, kHonourGreen);
  cairo_rectangle(cr, 66.3, 87, 8.2, 18);
  brocade(cr, 2.2, 0.7, kGilt);
  cairo_new_path(cr);
  // The dais under her feet.
  box(cr, 45.5, 75, 124.2, 127.4, 0.07, kMarble * 0.95);
  cairo_move_to(cr, 45.5, 124.3);
  cairo_line_to(cr, 75, 124.3);
  set_rgb(cr, kGilt, 0.8);
  cairo_set_line_width(cr, 0.35);
  cairo_stroke(cr);
  // The bench: marble with a panel of porphyry and serpentine inlaid in
  // its front, gilt mouldings along the seat.
  box(cr, 53.2, 75, 108.2, 124.2, 0.11, kMarble);
  cairo_rectangle(cr, 56, 111.4, 16.5, 10.6);
  set_rgb(cr, kPorphyry);
  cairo_fill(cr);
  for (int i = 0; i < 5; ++i) {
    double cx = 57.6 + i * 3.3, cy = 116.7;
    cairo_move_to(cr, cx, cy - 4.4);
    cairo_line_to(cr, cx + 1.4, cy);
    cairo_line_to(cr, cx, cy + 4.4);
    cairo_line_to(cr, cx - 1.4, cy);
    cairo_close_path(cr);
    set_rgb(cr, i % 2 ? kSerpentine : Rgb{0.86, 0.74, 0.5});
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 56, 111.4, 16.5, 10.6);
  set_rgb(cr, kGilt);
  cairo_set_line_width(cr, 0.45);
  cairo_stroke(cr);
  for (double y : {108.6, 110.0}) {
    cairo_move_to(cr, 53.2, y);
    cairo_line_to(cr, 75, y);
  }
  set_rgb(cr, kGilt, 0.9);
  cairo_set_line_width(cr, 0.45);
  cairo_stroke(cr);
  // The cushion on the seat, swelling over its front edge, a gold tassel
  // at its corner.
  smooth_closed(cr, {{51.4, 105.0}, {60, 104.0}, {75, 104.2}, {75, 108.6}, {62, 109.6}, {53.4, 109.4}, {51.0, 107.6}});
  fill_cloth(cr, kBrocadeRed, 52, 75);
  brocade(cr, 2.0, 0.6, kGilt);
  set_rgb(cr, kBrocadeRed * 0.45, 0.8);
  cairo_set_line_width(cr, 0.3);
  cairo_stroke(cr);
  cairo_move_to(cr, 52.4, 109.1);
  cairo_line_to(cr, 52.1, 111.2);
  set_rgb(cr, kGilt);
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
}

}  // namespace artgen
