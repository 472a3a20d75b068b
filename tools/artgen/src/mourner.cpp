// A standing mourner drawn back to front: halo, robe, mantle with its
// folds, the arms in their sleeves, the head, the hands last. Lengths are
// shares of the figure's height; f is +1 when the figure faces right.
#include "mourner.hpp"

#include <algorithm>
#include <cmath>

#include "cross_heads.hpp"
#include "drapery.hpp"
#include "figure.hpp"

namespace artgen {

namespace {

constexpr Rgb kSkin{0.96, 0.83, 0.67}, kSkinShade{0.72, 0.56, 0.42}, kLine{0.36, 0.20, 0.10};

// A long hand as the Romanesque painters drew it: a narrow palm, the
// fingers held together and drawn out long, the thumb apart; from the
// wrist at (x, y) towards angle (radians, 0 = right). f is the way the
// figure faces; palm: the palm shown, else the back with its knuckles.
void long_hand(cairo_t* cr, double x, double y, double len, double angle, double f, bool palm) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, len, f * len);
  cairo_move_to(cr, 0, -0.15);
  cairo_curve_to(cr, 0.3, -0.22, 0.7, -0.22, 0.96, -0.1);
  cairo_curve_to(cr, 1.04, -0.05, 1.04, 0.06, 0.96, 0.1);
  cairo_curve_to(cr, 0.7, 0.18, 0.35, 0.18, 0, 0.14);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, -0.2, 0, 0.15);
  cairo_pattern_add_color_stop_rgb(p, 0, kSkin.r, kSkin.g, kSkin.b);
  cairo_pattern_add_color_stop_rgb(p, 1, kSkinShade.r, kSkinShade.g, kSkinShade.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  const double lw = std::max(0.03, 0.3 / len);
  set_rgb(cr, kLine);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
  // The parting of the fingers, or the knuckles across the back.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Four fingers: three partings from the knuckles out to the tips.
  for (double t : {-0.09, -0.02, 0.05}) {
    cairo_move_to(cr, 0.45, t * 1.1);
    cairo_line_to(cr, 1.0, t * 0.6);
  }
  if (!palm) {
    cairo_move_to(cr, 0.45, -0.15);
    cairo_curve_to(cr, 0.48, -0.05, 0.48, 0.05, 0.45, 0.13);
  }
  set_rgb(cr, kLine, 0.85);
  cairo_set_line_width(cr, lw * 0.7);
  cairo_stroke(cr);
  // The thumb, apart from the fingers.
  cairo_move_to(cr, 0.14, -0.15);
  cairo_curve_to(cr, 0.24, -0.26, 0.34, -0.3, 0.42, -0.29);
  set_rgb(cr, kLine);
  cairo_set_line_width(cr, 0.13 + lw);
  cairo_stroke_preserve(cr);
  set_rgb(cr, kSkin);
  cairo_set_line_width(cr, 0.13);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A hand closed on the mantle's edge, seen from the back: four bent
// fingers laid side by side over the cloth, each outlined so they part,
// the knuckles a row of rounds, the thumb tucked in front.
void holding_hand(cairo_t* cr, double x, double y, double size, double f) {
  const double lw = std::max(0.25, 0.05 * size);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The back of the hand, from the wrist towards the fingers.
  ellipse(cr, x - f * 0.15 * size, y - 0.05 * size, 0.35 * size, 0.3 * size);
  set_rgb(cr, kSkin);
  cairo_fill_preserve(cr);
  set_rgb(cr, kLine);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    const double fy = y - 0.27 * size + i * 0.18 * size, fl = (i == 3 ? 0.3 : 0.4) * size;
    for (int pass = 0; pass < 2; ++pass) {
      cairo_move_to(cr, x + f * 0.05 * size, fy);
      cairo_line_to(cr, x + f * (0.05 * size + fl), fy + 0.04 * size);
      set_rgb(cr, pass ? mix(kSkin, kSkinShade, 0.15 * i) : kLine);
      cairo_set_line_width(cr, pass ? 0.13 * size : 0.13 * size + 2 * lw);
      cairo_stroke(cr);
    }
  }
  // The thumb across the front of the fingers.
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, x - f * 0.2 * size, y + 0.2 * size);
    cairo_line_to(cr, x + f * 0.25 * size, y + 0.05 * size);
    set_rgb(cr, pass ? kSkin : kLine);
    cairo_set_line_width(cr, pass ? 0.14 * size : 0.14 * size + 2 * lw);
    cairo_stroke(cr);
  }
}

}  // namespace

void draw_mourner(cairo_t* cr, const Mourner& m) {
  const double h = m.h, f = m.turn >= 0 ? 1 : -1;
  auto X = [&](double u) { return m.x + f * u * h; };  // forward is +u
  auto Y = [&](double v) { return m.top + v * h; };
  const double lw = std::max(0.45, 0.012 * h);
  const bool veiled = m.veiled;
  const CrossHead head{.manner = CrossHeadManner::Romanesque,
                       .cx = X(0.015),
                       .cy = Y(0.105),
                       .size = 0.13 * h,
                       .kind = veiled ? CrossHeadKind::Woman : CrossHeadKind::Youth,
                       .turn = m.turn,
                       .tilt = f * (m.gesture == Grief::HandToCheek ? 0.22 : -0.08),
                       .eyes_lowered = m.eyes_lowered,
                       .veil = m.mantle};
  halo(cr, X(0.0), Y(0.09), 0.135 * h, false);
  cross_head_back(cr, head);
  // The robe shows below the mantle down to the feet; the feet step out
  // from under its hem.
  for (double s : {-1.0, 1.0}) {
    double fx = X(0.03 + 0.04 * s);
    set_rgb(cr, {0.18, 0.10, 0.06});
    ellipse(cr, fx + f * 0.025 * h, Y(0.985), 0.04 * h, 0.017 * h);
    cairo_fill(cr);
  }
  cairo_move_to(cr, X(-0.1), Y(0.45));
  cairo_curve_to(cr, X(-0.12), Y(0.7), X(-0.14), Y(0.88), X(-0.14), Y(0.975));
  cairo_curve_to(cr, X(-0.05), Y(0.99), X(0.08), Y(0.985), X(0.15), Y(0.965));
  cairo_curve_to(cr, X(0.14), Y(0.85), X(0.12), Y(0.65), X(0.1), Y(0.45));
  cairo_close_path(cr);
  fill_cloth(cr, m.robe, X(0.15), X(-0.15));
  set_rgb(cr, paint::kOutline);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
  fold(cr, {X(0.0), Y(0.8), X(0.01), Y(0.88), X(0.0), Y(0.93), X(0.01), Y(0.975)}, m.robe, lw);
  // The mantle from the shoulders (or over the head) to below the knees,
  // its hem lifted where the hand gathers it; a veil's outline first.
  double top_y = veiled ? 0.15 : 0.2;
  cairo_move_to(cr, X(-0.05), Y(top_y));
  cairo_curve_to(cr, X(-0.13), Y(top_y + 0.02), X(-0.15), Y(0.3), X(-0.16), Y(0.45));
  cairo_curve_to(cr, X(-0.17), Y(0.6), X(-0.18), Y(0.72), X(-0.17), Y(0.84));
  cairo_curve_to(cr, X(-0.08), Y(0.87), X(0.05), Y(0.82), X(0.16), Y(0.76));
  cairo_curve_to(cr, X(0.16), Y(0.55), X(0.15), Y(0.35), X(0.12), Y(0.24));
  cairo_curve_to(cr, X(0.1), Y(top_y + 0.03), X(0.05), Y(top_y), X(-0.05), Y(top_y));
  cairo_close_path(cr);
  fill_cloth(cr, m.mantle, X(0.16), X(-0.17));
  set_rgb(cr, paint::kOutline);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
  // Long folds from the shoulder to the hem, one across the breast.
  fold(cr, {X(-0.09), Y(0.3), X(-0.1), Y(0.5), X(-0.12), Y(0.65), X(-0.11), Y(0.83)}, m.mantle, lw);
  fold(cr, {X(-0.02), Y(0.42), X(-0.03), Y(0.55), X(-0.03), Y(0.7), X(-0.02), Y(0.84)}, m.mantle, lw);
  fold(cr, {X(0.07), Y(0.5), X(0.08), Y(0.6), X(0.09), Y(0.7), X(0.1), Y(0.78)}, m.mantle, lw);
  hem(cr, {X(-0.17), Y(0.84), X(-0.08), Y(0.87), X(0.05), Y(0.82), X(0.16), Y(0.76)},
      mix(m.mantle, {1, 0.9, 0.6}, 0.45), lw);
  // Arms in their sleeves, then the head, then the hands over both.
  if (m.gesture == Grief::HandToCheek) {
    // The forward arm bent up, the fingers laid along the cheek; the
    // other hand holds the mantle's edge at the breast.
    sleeve(cr, {X(0.08), Y(0.26)}, {X(0.13), Y(0.42)}, {X(0.1), Y(0.25)}, 0.09 * h, m.mantle);
    cross_head_front(cr, head);
    // Laid against the cheek, the fingertips reaching the temple.
    long_hand(cr, X(0.1), Y(0.25), 0.12 * h, -M_PI / 2 - f * 0.3, f, true);
    holding_hand(cr, X(-0.02), Y(0.42), 0.06 * h, f);
  } else {
    // The forward hand raised before the breast, palm out towards the
    // cross; the other holds the mantle's edge.
    sleeve(cr, {X(0.06), Y(0.27)}, {X(0.1), Y(0.45)}, {X(0.085), Y(0.37)}, 0.09 * h, m.mantle);
    cross_head_front(cr, head);
    long_hand(cr, X(0.085), Y(0.37), 0.11 * h, -M_PI / 2 + f * 0.2, f, false);
    holding_hand(cr, X(-0.03), Y(0.45), 0.06 * h, f);
  }
}

}  // namespace artgen
