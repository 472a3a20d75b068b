// The pavement is laid in perspective to one vanishing point at Mary's
// eye, its slabs in close tones so that it carries the figures without
// drawing the eye; the loggia is a single round arch on two columns.
#include "annunciation_scene.hpp"

#include <cmath>

#include "smooth_path.hpp"

namespace artgen {
namespace {

constexpr Rgb kStone{0.93, 0.82, 0.76};   // the loggia's pink-washed walls
constexpr Rgb kMarble{0.95, 0.93, 0.88};  // columns and mouldings
constexpr Rgb kVault{0.10, 0.18, 0.50};
constexpr Rgb kTile{0.70, 0.32, 0.20};

void star(cairo_t* cr, double x, double y, double r, Rgb colour) {
  for (int k = 0; k < 8; ++k) {
    double a = k * M_PI / 4, rr = k % 2 ? 0.4 * r : r;
    if (k == 0)
      cairo_move_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
    else
      cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
  }
  cairo_close_path(cr);
  set_rgb(cr, colour);
  cairo_fill(cr);
}

void column(cairo_t* cr, double x0, double x1, double top, double bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.99, 0.98, 0.94);
  cairo_pattern_add_color_stop_rgb(p, 0.4, kMarble.r, kMarble.g, kMarble.b);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.66, 0.60, 0.58);
  cairo_rectangle(cr, x0, top + 3, x1 - x0, bottom - top - 5);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set_rgb(cr, {0.45, 0.34, 0.30}, 0.8);
  cairo_set_line_width(cr, 0.35);
  cairo_stroke(cr);
  // Capital and base, wider than the shaft, touched with gold.
  for (auto [y, h] : {std::pair{top, 3.0}, {bottom - 2.0, 2.0}}) {
    cairo_rectangle(cr, x0 - 0.9, y, x1 - x0 + 1.8, h);
    set_rgb(cr, y == top ? Rgb{0.90, 0.74, 0.42} : kMarble * 0.9);
    cairo_fill_preserve(cr);
    set_rgb(cr, {0.45, 0.34, 0.30}, 0.8);
    cairo_stroke(cr);
  }
}

}  // namespace

void draw_floor(cairo_t* cr, double width) {
  // Rows equally deep on the floor, joints running to the vanishing point.
  const double vx = 56, horizon = 82, depth = 32, far_z = 1.0, near_z = 0.62;
  const int rows = 4;
  auto at = [&](double X, double z) { return Point{vx + X / z, horizon + depth / z}; };
  for (int row = 0; row < rows; ++row) {
    double za = far_z - (far_z - near_z) * row / rows, zb = far_z - (far_z - near_z) * (row + 1) / rows;
    for (int col = -10; col < 8; ++col) {
      double xa = col * 9.0 + 2.0, xb = xa + 9.0;
      Point p0 = at(xa, za), p1 = at(xb, za), p2 = at(xb, zb), p3 = at(xa, zb);
      if (p1.x < 0 || p0.x > width) continue;
      cairo_move_to(cr, p0.x, p0.y);
      cairo_line_to(cr, p1.x, p1.y);
      cairo_line_to(cr, p2.x, p2.y);
      cairo_line_to(cr, p3.x, p3.y);
      cairo_close_path(cr);
      Rgb slab = ((row + col) & 1) ? Rgb{0.84, 0.70, 0.64} : Rgb{0.90, 0.86, 0.80};
      set_rgb(cr, slab * (0.88 + 0.12 * (row + 1) / rows));
      cairo_fill_preserve(cr);
      set_rgb(cr, {0.55, 0.42, 0.36}, 0.5);
      cairo_set_line_width(cr, 0.3);
      cairo_stroke(cr);
    }
  }
}

void draw_loggia(cairo_t* cr) {
  const double left0 = 47.5, left1 = 50, right0 = 71.2, right1 = 74;
  const double spring = 66, cx = (left1 + right0) / 2, r = (right0 - left1) / 2, floor = 114;
  const double front = 119.5;  // the columns stand nearer than the back wall
  // The room seen through the arch: side walls running back, a barrel
  // vault painted blue with gold stars, and the back wall under its own
  // smaller arch, so that the loggia has depth.
  const double back0 = 54, back1 = 67.2, back_spring = 68.5, back_r = (back1 - back0) / 2;
  const double back_cx = (back0 + back1) / 2;
  auto wall_fill = [&](double x0, double x1, Rgb top, Rgb bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, spring - r, 0, floor);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cr, x0, spring - r - 1, x1 - x0, floor - spring + r + 1);
    // The side walls' feet run forward along the floor to the columns.
    if (x0 == left1) {
      cairo_move_to(cr, left1, floor);
      cairo_line_to(cr, back0, floor);
      cairo_line_to(cr, left1, front);
    } else {
      cairo_move_to(cr, back1, floor);
      cairo_line_to(cr, right0, floor);
      cairo_line_to(cr, right0, front);
    }
    cairo_close_path(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  };
  wall_fill(left1, back_cx, {0.78, 0.66, 0.60}, {0.90, 0.80, 0.74});
  wall_fill(back_cx, right0, {0.56, 0.46, 0.43}, {0.70, 0.60, 0.55});
  cairo_rectangle(cr, left1, spring - r - 1, right0 - left1, back_spring - spring + r + 1);
  set_rgb(cr, kVault);
  cairo_fill(cr);
  for (auto [sx, sy] : {std::pair{52.6, 63.0},
                        {54.2, 58.6},
                        {58.2, 56.3},
                        {63.0, 56.3},
                        {67.0, 58.6},
                        {68.6, 63.0},
                        {56.0, 60.6},
                        {65.2, 60.6}})
    star(cr, sx, sy, 0.85, {0.98, 0.84, 0.45});
  // The back wall, in shadow, with the springing lines of the vault
  // running back to it.
  cairo_move_to(cr, back0, floor - 1);
  cairo_line_to(cr, back0, back_spring);
  cairo_arc(cr, back_cx, back_spring, back_r, M_PI, 2 * M_PI);
  cairo_line_to(cr, back1, floor - 1);
  cairo_close_path(cr);
  cairo_pattern_t* back = cairo_pattern_create_linear(0, back_spring - back_r, 0, floor);
  cairo_pattern_add_color_stop_rgb(back, 0, 0.58, 0.48, 0.45);
  cairo_pattern_add_color_stop_rgb(back, 1, 0.76, 0.66, 0.60);
  cairo_set_source(cr, back);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(back);
  set_rgb(cr, {0.42, 0.32, 0.30}, 0.6);
  cairo_set_line_width(cr, 0.3);
  cairo_stroke(cr);
  cairo_move_to(cr, left1, spring);
  cairo_line_to(cr, back0, back_spring);
  cairo_move_to(cr, right0, spring);
  cairo_line_to(cr, back1, back_spring);
  set_rgb(cr, {0.88, 0.80, 0.70}, 0.8);
  cairo_stroke(cr);
  // The front wall round the arch, the cornice and the tiled roof.
  cairo_rectangle(cr, left0 - 1, 47, right1 - left0 + 2, spring - 47);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, cx, spring, r, 0, M_PI);
  cairo_close_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  set_rgb(cr, kStone);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // The arch's voussoirs, white and rose in turn, as the Tuscans built.
  const int stones = 9;
  for (int k = 0; k < stones; ++k) {
    double a0 = M_PI + M_PI * k / stones, a1 = M_PI + M_PI * (k + 1) / stones;
    cairo_arc(cr, cx, spring, r + 1.6, a0, a1);
    cairo_arc_negative(cr, cx, spring, r, a1, a0);
    cairo_close_path(cr);
    set_rgb(cr, k % 2 ? Rgb{0.86, 0.60, 0.56} : kMarble);
    cairo_fill_preserve(cr);
    set_rgb(cr, {0.45, 0.34, 0.30}, 0.7);
    cairo_set_line_width(cr, 0.3);
    cairo_stroke(cr);
  }
  cairo_rectangle(cr, left0 - 2, 46, right1 - left0 + 4, 2.2);
  set_rgb(cr, kMarble);
  cairo_fill_preserve(cr);
  set_rgb(cr, {0.45, 0.34, 0.30}, 0.8);
  cairo_set_line_width(cr, 0.35);
  cairo_stroke(cr);
  cairo_move_to(cr, left0 - 3, 46);
  cairo_line_to(cr, right1 + 1, 46);
  cairo_line_to(cr, right1 + 1, 36);
  cairo_close_path(cr);
  set_rgb(cr, kTile);
  cairo_fill_preserve(cr);
  set_rgb(cr, kTile * 0.45);
  cairo_stroke(cr);
  // Rows of curved tiles running down the slope, each lit on one side,
  // and the shadow the eaves cast on the wall.
  const double eave_x = left0 - 3, ridge_x = right1 + 1;
  cairo_set_line_width(cr, 0.35);
  for (double x = eave_x + 1.4; x < ridge_x; x += 1.5) {
    double top = 46 - 10 * (x - eave_x) / (ridge_x - eave_x);
    cairo_move_to(cr, x, 46);
    cairo_line_to(cr, x, top + 0.3);
    set_rgb(cr, kTile * 0.62);
    cairo_stroke(cr);
    cairo_move_to(cr, x - 0.45, 46);
    cairo_line_to(cr, x - 0.45, top + 0.5);
    set_rgb(cr, mix(kTile, {1, 0.9, 0.75}, 0.35), 0.8);
    cairo_stroke(cr);
  }
  cairo_rectangle(cr, left0 - 1, 48.2, right1 - left0 + 2, 1.2);
  set_rgb(cr, {0.35, 0.2, 0.15}, 0.3);
  cairo_fill(cr);
  column(cr, left0, left1, spring - 3, front);
  column(cr, right0, right1, spring - 3, front);
}

void draw_heaven(cairo_t* cr) {
  // Heaven opening in the upper corner: rings of blue, darkest outside,
  // with gold stars, the rays leaving from its centre.
  const double cx = 28, cy = 12;
  for (auto [r, c] :
       {std::pair{14.0, Rgb{0.08, 0.14, 0.42}}, {10.5, Rgb{0.14, 0.26, 0.62}}, {7.0, Rgb{0.40, 0.56, 0.86}}}) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    set_rgb(cr, c);
    cairo_fill_preserve(cr);
    set_rgb(cr, {0.98, 0.84, 0.45});
    cairo_set_line_width(cr, 0.4);
    cairo_stroke(cr);
  }
  for (auto [sx, sy] : {std::pair{21.0, 22.0}, {28.5, 24.5}, {36.0, 21.5}, {17.0, 17.5}, {39.0, 16.5}})
    star(cr, sx, sy, 0.8, {0.98, 0.88, 0.55});
}

void draw_dove(cairo_t* cr, Point centre, double angle) {
  const Rgb white{0.99, 0.99, 0.97}, grey{0.70, 0.70, 0.74}, line{0.45, 0.45, 0.52};
  cairo_save(cr);
  cairo_translate(cr, centre.x, centre.y);
  cairo_rotate(cr, angle);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  auto finish = [&](Rgb fill) {
    set_rgb(cr, fill);
    cairo_fill_preserve(cr);
    set_rgb(cr, line);
    cairo_set_line_width(cr, 0.3);
    cairo_stroke(cr);
  };
  // Wings spread to both sides, each ending in fingered primaries.
  for (double side : {-1.0, 1.0}) {
    smooth_closed(cr, {{1.2, side * 0.8},
                       {0.6, side * 4.0},
                       {-1.0, side * 7.0},
                       {-3.2, side * 9.0},
                       {-3.6, side * 7.6},
                       {-4.4, side * 7.4},
                       {-4.4, side * 6.0},
                       {-4.9, side * 5.2},
                       {-4.2, side * 3.6},
                       {-3.4, side * 1.2}});
    finish(white);
    // The flight feathers' shadow along the trailing edge.
    for (int f = 0; f < 4; ++f) {
      double t = 1.6 + f * 1.6;
      cairo_move_to(cr, -1.2 - 0.25 * t, side * t);
      cairo_line_to(cr, -3.2 - 0.15 * t, side * (t + 0.3));
    }
    set_rgb(cr, grey);
    cairo_set_line_width(cr, 0.3);
    cairo_stroke(cr);
  }
  // The fanned tail, the body and the head with its beak and eye.
  smooth_closed(cr, {{-2.6, -0.8}, {-6.6, -2.0}, {-7.2, -0.7}, {-7.3, 0.7}, {-6.6, 2.0}, {-2.6, 0.8}});
  finish(mix(white, grey, 0.3));
  smooth_closed(
      cr, {{3.6, -0.6}, {2.2, -1.5}, {-0.5, -1.8}, {-3.6, -0.9}, {-3.6, 0.9}, {-0.5, 1.8}, {2.2, 1.5}, {3.6, 0.6}});
  finish(white);
  cairo_arc(cr, 3.8, 0, 1.3, 0, 2 * M_PI);
  finish(white);
  cairo_move_to(cr, 4.9, -0.45);
  cairo_line_to(cr, 6.1, 0.05);
  cairo_line_to(cr, 4.9, 0.5);
  cairo_close_path(cr);
  set_rgb(cr, {0.88, 0.52, 0.30});
  cairo_fill(cr);
  cairo_arc(cr, 4.1, -0.45, 0.32, 0, 2 * M_PI);
  set_rgb(cr, paint::kOutline);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace artgen
