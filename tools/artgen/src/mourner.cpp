// A standing mourner drawn back to front: halo, robe, mantle with its
// folds, the arms in their sleeves, the head, the hands last. Lengths are
// shares of the figure's height; f is +1 when the figure faces right.
#include "mourner.hpp"

#include <cmath>

namespace artgen {

void draw_mourner(cairo_t* cr, const Mourner& m) {
  const double h = m.h, f = m.turn >= 0 ? 1 : -1;
  auto X = [&](double u) { return m.x + f * u * h; };  // forward is +u
  auto Y = [&](double v) { return m.top + v * h; };
  const double lw = std::max(0.45, 0.012 * h);
  const bool veiled = m.hair == HairStyle::Veiled;
  Head head{.cx = X(0.015),
            .cy = Y(0.105),
            .size = 0.15 * h,
            .turn = m.turn,
            .tilt = f * (m.gesture == Grief::HandToCheek ? 0.22 : -0.08),
            .hair = m.hair,
            .hair_colour = veiled ? paint::kHair : m.hair_colour,
            .veil = m.mantle,
            .eyes = m.eyes,
            .gaze = m.turn,
            .veil_drawn = veiled};
  halo(cr, X(0.0), Y(0.09), 0.135 * h, false);
  head_back(cr, head);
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
  if (veiled) {
    veil_path(cr, head);
    set_rgb(cr, paint::kOutline);
    cairo_set_line_width(cr, 2 * lw);
    cairo_stroke(cr);
  }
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
  if (veiled) {
    // The veil is the mantle drawn over the head: one cloth, no seam.
    veil_path(cr, head);
    fill_cloth(cr, m.mantle, X(0.16), X(-0.17));
    cairo_new_path(cr);
  }
  // Long folds from the shoulder to the hem, one across the breast.
  fold(cr, {X(-0.09), Y(0.3), X(-0.1), Y(0.5), X(-0.12), Y(0.65), X(-0.11), Y(0.83)}, m.mantle, lw);
  fold(cr, {X(-0.02), Y(0.42), X(-0.03), Y(0.55), X(-0.03), Y(0.7), X(-0.02), Y(0.84)}, m.mantle, lw);
  fold(cr, {X(0.07), Y(0.5), X(0.08), Y(0.6), X(0.09), Y(0.7), X(0.1), Y(0.78)}, m.mantle, lw);
  hem(cr, {X(-0.17), Y(0.84), X(-0.08), Y(0.87), X(0.05), Y(0.82), X(0.16), Y(0.76)},
      mix(m.mantle, {1, 0.9, 0.6}, 0.45), lw);
  // Arms in their sleeves, then the head, then the hands over both.
  Rgb skin = paint::kSkin, shade = paint::kSkinShade;
  const Thumb inner = f > 0 ? Thumb::Left : Thumb::Right, outer = f > 0 ? Thumb::Right : Thumb::Left;
  if (m.gesture == Grief::HandToCheek) {
    // The forward arm bent up, the fingers laid along the cheek; the
    // other hand holds the mantle's edge at the breast.
    sleeve(cr, {X(0.08), Y(0.26)}, {X(0.11), Y(0.44)}, {X(0.07), Y(0.27)}, 0.09 * h, m.mantle);
    head_front(cr, head);
    draw_hand(cr, X(0.065), Y(0.255), 0.1 * h, M_PI + f * 0.12, Gesture::Flat, inner, skin, shade);
    draw_hand(cr, X(-0.02), Y(0.42), 0.09 * h, -f * (M_PI / 2) + f * 0.4, Gesture::Holding, inner, skin, shade);
  } else {
    // The forward hand raised before the breast, palm out towards the
    // cross; the other holds the mantle's edge.
    sleeve(cr, {X(0.07), Y(0.27)}, {X(0.1), Y(0.45)}, {X(0.09), Y(0.35)}, 0.09 * h, m.mantle);
    head_front(cr, head);
    draw_hand(cr, X(0.09), Y(0.355), 0.095 * h, M_PI - f * 0.25, Gesture::Open, outer, skin, shade);
    draw_hand(cr, X(-0.03), Y(0.45), 0.09 * h, -f * (M_PI / 2) + f * 0.4, Gesture::Holding, inner, skin, shade);
  }
}

}  // namespace artgen
