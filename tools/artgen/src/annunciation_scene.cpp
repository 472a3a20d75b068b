// The pavement is laid in perspective to one vanishing point between the
// figures, its slabs in close tones so that it carries them without
// drawing the eye; the loggia, a round arch on two columns, is a box
// whose side, vault and inner walls run back to the same point.
#include "annunciation_scene.hpp"

#include <algorithm>
#include <cmath>

#include "annunciation_flesh.hpp"
#include "canvas.hpp"
#include "noise.hpp"
#include "smooth_path.hpp"

namespace artgen {
namespace {

constexpr Rgb kStone{0.93, 0.82, 0.76};   // the loggia's pink-washed walls
constexpr Rgb kMarble{0.95, 0.93, 0.88};  // columns and mouldings
constexpr Rgb kVault{0.10, 0.18, 0.50};
constexpr Rgb kTile{0.70, 0.32, 0.20};
// Where the pavement's joints and the loggia's receding lines meet.
constexpr Point kVanishing{32, 82};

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
  const double vx = kVanishing.x, horizon = kVanishing.y, depth = 32, far_z = 1.0, near_z = 0.62;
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
  const double spring = 66, cx = (left1 + right0) / 2, r = (right0 - left1) / 2;
  const double front = 119.5;  // the columns stand nearer than the back wall
  // The loggia is a box seen from Gabriel's side: every line running
  // back goes to the pavement's vanishing point, and the back plane is
  // the front one drawn in towards it by the room's depth.
  const Point vp = kVanishing;
  const double depth = 0.28;
  auto back = [&](Point p) { return Point{p.x + (vp.x - p.x) * depth, p.y + (vp.y - p.y) * depth}; };
  auto quad = [&](Point a, Point b, Point c, Point d) {
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_line_to(cr, c.x, c.y);
    cairo_line_to(cr, d.x, d.y);
    cairo_close_path(cr);
  };
  // The painted plaster is never one flat tone: mottled where the
  // colour was laid thicker, in strokes running down the wall.
  Texture plaster(kPanelW, kPanelH, [](double x, double y) {
    double m = 0.5 + 0.5 * fbm2(x * 0.35, y * 0.35, 3, 611), st = noise2(x * 1.6, y * 0.3, 612);
    double k = 1 - 0.07 * m - 0.03 * std::max(0.0, st);
    return Rgb{k, k * 0.995, k * 0.99};
  });
  auto shade = [&](Point from, Point to, Rgb lit, Rgb dark) {
    cairo_pattern_t* g = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    cairo_pattern_add_color_stop_rgb(g, 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    plaster.use(cr);
    cairo_paint(cr);
    cairo_restore(cr);
    set_rgb(cr, {0.42, 0.32, 0.30}, 0.6);
    cairo_set_line_width(cr, 0.3);
    cairo_stroke(cr);
  };
  // The outer side wall towards Gabriel, turned from the light, with
  // its cornice and the eaves of the roof running back along its top.
  const Point s0{left0 - 1, 46}, s1{left0 - 1, front};
  quad(s0, back(s0), back(s1), s1);
  shade(s0, back(s0), {0.80, 0.68, 0.62}, {0.66, 0.55, 0.51});
  quad({s0.x, s0.y}, back(s0), back({s0.x, 48.2}), {s0.x, 48.2});
  shade(s0, back(s0), kMarble * 0.9, kMarble * 0.75);
  const Point e0{left0 - 3, 46}, e1{left0 - 3, 44.4};
  quad(e0, back(e0), back(e1), e1);
  shade(e0, back(e0), kTile * 0.85, kTile * 0.6);
  // The step the loggia stands on, its front and its side.
  const Point f0{left0 - 1.4, front}, f1{right1 + 1.4, front}, f2{right1 + 1.4, front + 1.6},
      f3{left0 - 1.4, front + 1.6};
  quad(f3, back(f3), back(f0), f0);
  shade(f3, back(f3), kMarble * 0.78, kMarble * 0.66);
  quad(f0, f1, f2, f3);
  shade({0, front}, {0, front + 1.6}, kMarble, kMarble * 0.82);
  // Inside, through the arch: the floor, the far side wall catching the
  // light, the back wall with its own smaller arch, all deepening into
  // shade towards the back.
  const Point a0{left1, front}, a1{right0, front}, a2{right0, spring};
  quad(a0, a1, back(a1), back(a0));
  shade(a0, back(a0), {0.86, 0.76, 0.70}, {0.62, 0.52, 0.48});
  quad(a1, a2, back(a2), back(a1));
  shade(a1, back(a1), {0.74, 0.63, 0.58}, {0.50, 0.41, 0.39});
  const Point bc = back({cx, spring});
  const double br = r * (1 - depth);
  const Point b0 = back(a0), b1 = back(a1);
  cairo_move_to(cr, b0.x, b0.y);
  cairo_line_to(cr, b0.x, bc.y);
  cairo_arc(cr, bc.x, bc.y, br, M_PI, 2 * M_PI);
  cairo_line_to(cr, b1.x, b1.y);
  cairo_close_path(cr);
  shade({0, bc.y - br}, {0, b0.y}, {0.52, 0.43, 0.41}, {0.66, 0.56, 0.52});
  // A door in the back wall, darker still, to carry the eye through.
  cairo_rectangle(cr, bc.x + 1.2, bc.y + 4, 4.2, b0.y - bc.y - 4);
  shade({0, bc.y + 4}, {0, b0.y}, {0.30, 0.22, 0.22}, {0.40, 0.30, 0.28});
  // The barrel vault between the front arch and the back one, in bands
  // from the springing to the crown: the far haunch lit, the crown and
  // the near haunch in shade; gold stars on the blue.
  const int bands = 12;
  for (int k = 0; k < bands; ++k) {
    double t0 = M_PI + M_PI * k / bands, t1 = M_PI + M_PI * (k + 1) / bands;
    auto on_front = [&](double t) { return Point{cx + r * std::cos(t), spring + r * std::sin(t)}; };
    auto on_back = [&](double t) { return Point{bc.x + br * std::cos(t), bc.y + br * std::sin(t)}; };
    Point p0 = on_front(t0), p1 = on_front(t1), p2 = on_back(t1), p3 = on_back(t0);
    quad(p0, p1, p2, p3);
    double u = (k + 0.5) / bands;  // 0 at the near springing, 1 at the far
    double light = 0.55 + 0.6 * u * u;
    Rgb band = kVault * light;
    cairo_pattern_t* g = cairo_pattern_create_linear(p0.x, p0.y, p3.x, p3.y);
    cairo_pattern_add_color_stop_rgb(g, 0, band.r, band.g, band.b);
    Rgb deep = band * 0.6;
    cairo_pattern_add_color_stop_rgb(g, 1, deep.r, deep.g, deep.b);
    cairo_set_source(cr, g);
    cairo_set_line_width(cr, 0.15);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  for (auto [t, d] : {std::pair{1.12, 0.3},
                      {1.28, 0.65},
                      {1.42, 0.25},
                      {1.55, 0.55},
                      {1.68, 0.3},
                      {1.82, 0.7},
                      {1.9, 0.35},
                      {1.22, 0.9},
                      {1.62, 0.9},
                      {1.75, 0.05}}) {
    double a = M_PI * t;
    Point f{cx + r * std::cos(a), spring + r * std::sin(a)}, b{bc.x + br * std::cos(a), bc.y + br * std::sin(a)};
    star(cr, f.x + (b.x - f.x) * d, f.y + (b.y - f.y) * d, 0.8 - 0.25 * d, {0.98, 0.84, 0.45});
  }
  // The arch's soffit, seen edge on under the voussoirs.
  cairo_arc(cr, cx, spring, r, M_PI, 2 * M_PI);
  set_rgb(cr, {0.35, 0.25, 0.24}, 0.7);
  cairo_set_line_width(cr, 0.5);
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
  const Rgb white{1.0, 0.99, 0.96}, grey{0.80, 0.78, 0.76}, line{0.42, 0.37, 0.34};
  cairo_save(cr);
  cairo_translate(cr, centre.x, centre.y);
  cairo_rotate(cr, angle);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Lead white on the leading edge of each part, a warm grey half-tone
  // towards its trailing edge (from a to b in the dove's frame).
  auto modelled = [&](Point a, Point b) {
    cairo_pattern_t* p = cairo_pattern_create_linear(a.x, a.y, b.x, b.y);
    cairo_pattern_add_color_stop_rgb(p, 0, white.r, white.g, white.b);
    cairo_pattern_add_color_stop_rgb(p, 0.55, white.r * 0.97, white.g * 0.96, white.b * 0.94);
    cairo_pattern_add_color_stop_rgb(p, 1, grey.r, grey.g, grey.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  };
  auto wing_path = [&](double side) {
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
  };
  auto tail_path = [&] {
    smooth_closed(cr, {{-2.6, -0.8}, {-6.6, -2.0}, {-7.2, -0.7}, {-7.3, 0.7}, {-6.6, 2.0}, {-2.6, 0.8}});
  };
  auto body_path = [&] {
    smooth_closed(
        cr, {{3.6, -0.6}, {2.2, -1.5}, {-0.5, -1.8}, {-3.6, -0.9}, {-3.6, 0.9}, {-0.5, 1.8}, {2.2, 1.5}, {3.6, 0.6}});
    cairo_new_sub_path(cr);
    cairo_arc(cr, 3.8, 0, 1.3, 0, 2 * M_PI);
  };
  // One contour round the whole bird, then the parts painted over it.
  for (double side : {-1.0, 1.0}) wing_path(side);
  tail_path();
  body_path();
  set_rgb(cr, line);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  for (double side : {-1.0, 1.0}) {
    wing_path(side);
    modelled({0.8, side * 2.0}, {-4.2, side * 4.6});
    // The flight feathers parted along the trailing edge.
    for (int f = 0; f < 5; ++f) {
      double t = 1.4 + f * 1.45;
      cairo_move_to(cr, -1.6 - 0.25 * t, side * t);
      cairo_line_to(cr, -3.6 - 0.12 * t, side * (t + 0.4));
    }
    set_rgb(cr, line, 0.55);
    cairo_set_line_width(cr, 0.2);
    cairo_stroke(cr);
  }
  tail_path();
  modelled({-2.6, -0.6}, {-7.0, 1.6});
  body_path();
  modelled({2.5, -1.6}, {-1.0, 1.8});
  cairo_move_to(cr, 4.9, -0.45);
  cairo_line_to(cr, 6.1, 0.05);
  cairo_line_to(cr, 4.9, 0.5);
  cairo_close_path(cr);
  set_rgb(cr, {0.86, 0.50, 0.30});
  cairo_fill(cr);
  cairo_arc(cr, 4.2, -0.4, 0.26, 0, 2 * M_PI);
  set_rgb(cr, {0.16, 0.10, 0.08});
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace artgen
