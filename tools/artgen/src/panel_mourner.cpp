// The figures are drawn back to front in shares of their height: halo,
// the garment under, the mantle with its folds, arms, head, hands. The
// light comes from the glow behind the cross, so the side of each
// figure turned to it is the lit one.
#include "panel_mourner.hpp"

#include <cmath>

#include "drapery.hpp"
#include "face.hpp"
#include "figure.hpp"
#include "ornament.hpp"

namespace artgen {
namespace {

struct Frame {
  double x, top, h, f;
  double X(double u) const { return x + f * u * h; }  // forward (towards the cross) is +u
  double Y(double v) const { return top + v * h; }
  Curve curve(double u0, double v0, double u1, double v1, double u2, double v2, double u3, double v3) const {
    return {X(u0), Y(v0), X(u1), Y(v1), X(u2), Y(v2), X(u3), Y(v3)};
  }
  void move(cairo_t* cr, double u, double v) const { cairo_move_to(cr, X(u), Y(v)); }
  void to(cairo_t* cr, double u1, double v1, double u2, double v2, double u3, double v3) const {
    cairo_curve_to(cr, X(u1), Y(v1), X(u2), Y(v2), X(u3), Y(v3));
  }
};

constexpr Rgb kGoldHem{0.93, 0.74, 0.36};

void outline(cairo_t* cr, double lw) {
  set_rgb(cr, paint::kOutline, 0.85);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
}

// Two hands with the fingers laced: the near hand's back, the far hand's
// fingers lying over it, the thumbs crossed on top. Size across the knuckles.
void clasped_hands(cairo_t* cr, double x, double y, double size, double angle, double f) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, f, 1);
  cairo_rotate(cr, angle);
  cairo_scale(cr, size, size);
  const Rgb skin = paint::kSkin, shade = paint::kSkinShade;
  // The far hand behind, its fingers showing below the near one.
  cairo_move_to(cr, -0.45, -0.2);
  cairo_curve_to(cr, -0.55, 0.25, -0.3, 0.62, 0.05, 0.6);
  cairo_curve_to(cr, 0.35, 0.58, 0.5, 0.3, 0.45, 0.0);
  cairo_close_path(cr);
  set_rgb(cr, mix(skin, shade, 0.45));
  cairo_fill_preserve(cr);
  set_rgb(cr, shade * 0.6);
  cairo_set_line_width(cr, 0.07);
  cairo_stroke(cr);
  // The near hand's back, lit.
  cairo_move_to(cr, -0.5, -0.45);
  cairo_curve_to(cr, -0.62, -0.05, -0.45, 0.38, -0.05, 0.42);
  cairo_curve_to(cr, 0.3, 0.44, 0.52, 0.2, 0.5, -0.15);
  cairo_curve_to(cr, 0.48, -0.45, 0.1, -0.6, -0.5, -0.45);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0.5, -0.5, -0.5, 0.4);
  Rgb lit = mix(skin, {1, 0.93, 0.8}, 0.35);
  cairo_pattern_add_color_stop_rgb(p, 0, lit.r, lit.g, lit.b);
  cairo_pattern_add_color_stop_rgb(p, 1, skin.r * 0.9, skin.g * 0.9, skin.b * 0.9);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set_rgb(cr, shade * 0.6);
  cairo_set_line_width(cr, 0.08);
  cairo_stroke(cr);
  // The laced fingers of the far hand across the near one's back, and
  // the thumb along the top.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set_rgb(cr, shade * 0.85);
  cairo_set_line_width(cr, 0.075);
  for (int i = 0; i < 3; ++i) {
    double t = -0.25 + 0.24 * i;
    cairo_move_to(cr, 0.42, t - 0.08);
    cairo_curve_to(cr, 0.2, t + 0.02, 0.0, t + 0.1, -0.25, t + 0.12);
  }
  cairo_stroke(cr);
  set_rgb(cr, mix(skin, shade, 0.3));
  cairo_set_line_width(cr, 0.16);
  cairo_move_to(cr, 0.3, -0.5);
  cairo_curve_to(cr, 0.1, -0.58, -0.15, -0.55, -0.3, -0.45);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void feet(cairo_t* cr, const Frame& m, double u0, double u1) {
  for (double u : {u0, u1}) {
    cairo_move_to(cr, m.X(u - 0.035), m.Y(0.99));
    cairo_curve_to(cr, m.X(u - 0.03), m.Y(0.965), m.X(u + 0.03), m.Y(0.965), m.X(u + 0.06), m.Y(0.985));
    cairo_curve_to(cr, m.X(u + 0.05), m.Y(0.995), m.X(u), m.Y(0.997), m.X(u - 0.035), m.Y(0.99));
    cairo_close_path(cr);
    set_rgb(cr, {0.36, 0.22, 0.12});
    cairo_fill(cr);
  }
}

void mary(cairo_t* cr, const Frame& m) {
  const double h = m.h, lw = std::max(0.4, 0.011 * h);
  const Rgb blue = paint::kUltramarine, red = paint::kCrimson;
  Head head{.cx = m.X(0.06),
            .cy = m.Y(0.12),
            .size = 0.14 * h,
            .turn = 0.6 * m.f,
            .tilt = 0.38 * m.f,
            .hair = HairStyle::Veiled,
            .veil = blue,
            .eyes = Eyes::Lowered,
            .gaze = 0.4 * m.f,
            .veil_drawn = true};
  halo(cr, m.X(0.045), m.Y(0.1), 0.12 * h, false);
  head_back(cr, head);
  feet(cr, m, -0.03, 0.07);
  // The red robe under the mantle, falling to the feet in a few folds.
  m.move(cr, -0.15, 0.7);
  m.to(cr, -0.16, 0.82, -0.17, 0.92, -0.17, 0.975);
  m.to(cr, -0.08, 0.99, 0.05, 0.985, 0.13, 0.97);
  m.to(cr, 0.12, 0.88, 0.11, 0.78, 0.11, 0.7);
  cairo_close_path(cr);
  fill_cloth(cr, red, m.X(0.13), m.X(-0.17));
  outline(cr, lw);
  fold(cr, m.curve(-0.06, 0.86, -0.07, 0.91, -0.06, 0.95, -0.07, 0.98), red, lw);
  fold(cr, m.curve(0.05, 0.87, 0.06, 0.91, 0.05, 0.94, 0.07, 0.975), red, lw);
  // The mantle: over the head as a veil, down the bowed back, and
  // hanging from the forearms in front. The veil's outline first, so the
  // veil, filled after the mantle, joins it without a seam.
  veil_path(cr, head);
  outline(cr, lw * 2);
  m.move(cr, -0.05, 0.06);
  m.to(cr, -0.1, 0.1, -0.14, 0.17, -0.155, 0.26);
  m.to(cr, -0.175, 0.38, -0.17, 0.52, -0.18, 0.63);
  m.to(cr, -0.19, 0.74, -0.2, 0.81, -0.215, 0.87);
  m.to(cr, -0.16, 0.895, -0.1, 0.86, -0.05, 0.88);
  m.to(cr, 0.0, 0.9, 0.05, 0.865, 0.1, 0.875);
  m.to(cr, 0.12, 0.78, 0.13, 0.62, 0.15, 0.52);
  m.to(cr, 0.17, 0.46, 0.2, 0.42, 0.19, 0.385);
  m.to(cr, 0.18, 0.35, 0.15, 0.33, 0.14, 0.3);
  m.to(cr, 0.14, 0.25, 0.13, 0.2, 0.11, 0.17);
  m.to(cr, 0.1, 0.1, 0.06, 0.04, -0.05, 0.06);  // under the veil
  cairo_close_path(cr);
  fill_cloth(cr, blue, m.X(0.2), m.X(-0.21));
  outline(cr, lw);
  veil_path(cr, head);
  fill_cloth(cr, blue, m.X(0.2), m.X(-0.21));
  cairo_new_path(cr);
  // The arm under the cloth: shoulder to elbow, then the forearm up to
  // the hands; the cloth falls from the forearm in hanging curves.
  fold(cr, m.curve(0.0, 0.24, -0.01, 0.33, 0.0, 0.42, 0.05, 0.45), blue, lw * 1.1, -0.5 * m.f, -0.3);
  fold(cr, m.curve(0.05, 0.45, 0.09, 0.45, 0.13, 0.42, 0.16, 0.39), blue, lw, 0, -0.5);
  fold(cr, m.curve(0.04, 0.47, 0.06, 0.55, 0.11, 0.55, 0.15, 0.47), blue, lw, 0, -0.6);
  fold(cr, m.curve(0.0, 0.52, 0.03, 0.64, 0.1, 0.63, 0.13, 0.55), blue, lw, 0, -0.6);
  // Long folds from the arm and the back to the hem.
  fold(cr, m.curve(0.15, 0.45, 0.12, 0.6, 0.1, 0.72, 0.09, 0.86), blue, lw, -0.5 * m.f);
  fold(cr, m.curve(0.03, 0.6, 0.02, 0.7, 0.0, 0.8, -0.02, 0.88), blue, lw, -0.5 * m.f);
  fold(cr, m.curve(-0.06, 0.47, -0.08, 0.62, -0.1, 0.75, -0.11, 0.865), blue, lw, -0.5 * m.f);
  fold(cr, m.curve(-0.1, 0.22, -0.13, 0.38, -0.15, 0.6, -0.17, 0.86), blue, lw, -0.5 * m.f);
  // Gold along the mantle's front edge and its hem.
  hem(cr, m.curve(0.19, 0.39, 0.16, 0.48, 0.12, 0.66, 0.1, 0.875), kGoldHem, lw * 0.9);
  hem(cr, m.curve(-0.215, 0.87, -0.14, 0.895, -0.02, 0.86, 0.1, 0.875), kGoldHem, lw * 0.9);
  head_front(cr, head);
  clasped_hands(cr, m.X(0.17), m.Y(0.345), 0.062 * h, -0.5, m.f);
}

void john(cairo_t* cr, const Frame& m) {
  const double h = m.h, lw = std::max(0.4, 0.011 * h);
  const Rgb green = paint::kGreen, red = paint::kCinnabar;
  Head head{.cx = m.X(0.035),
            .cy = m.Y(0.105),
            .size = 0.135 * h,
            .turn = 0.6 * m.f,
            .tilt = -0.3 * m.f,
            .hair = HairStyle::ShortCurled,
            .hair_colour = {0.50, 0.30, 0.12},
            .eyes = Eyes::Open,
            .gaze = 1.0 * m.f};
  halo(cr, m.X(0.03), m.Y(0.09), 0.12 * h, false);
  head_back(cr, head);
  feet(cr, m, -0.02, 0.08);
  // The green tunic from the neck to the feet.
  m.move(cr, -0.03, 0.185);
  m.to(cr, 0.04, 0.18, 0.09, 0.19, 0.115, 0.22);
  m.to(cr, 0.13, 0.32, 0.12, 0.44, 0.115, 0.55);
  m.to(cr, 0.12, 0.7, 0.14, 0.85, 0.15, 0.97);
  m.to(cr, 0.05, 0.99, -0.07, 0.985, -0.15, 0.975);
  m.to(cr, -0.14, 0.7, -0.135, 0.45, -0.12, 0.22);
  m.to(cr, -0.1, 0.2, -0.07, 0.19, -0.03, 0.185);
  cairo_close_path(cr);
  fill_cloth(cr, green, m.X(0.15), m.X(-0.15));
  outline(cr, lw);
  fold(cr, m.curve(0.08, 0.62, 0.1, 0.75, 0.1, 0.86, 0.11, 0.97), green, lw, -0.5 * m.f);
  fold(cr, m.curve(0.03, 0.66, 0.04, 0.78, 0.03, 0.88, 0.04, 0.98), green, lw, -0.5 * m.f);
  fold(cr, m.curve(0.02, 0.22, 0.05, 0.28, 0.06, 0.33, 0.06, 0.38), green, lw * 0.8, -0.4 * m.f);
  hem(cr, m.curve(-0.025, 0.19, 0.02, 0.205, 0.05, 0.2, 0.085, 0.19), kGoldHem, lw * 0.9);
  // The red mantle over the back shoulder, round the back and across the
  // front from the hip: the tunic shows at the breast.
  m.move(cr, -0.02, 0.19);
  m.to(cr, -0.09, 0.19, -0.14, 0.21, -0.155, 0.28);
  m.to(cr, -0.175, 0.45, -0.17, 0.65, -0.19, 0.92);
  m.to(cr, -0.1, 0.95, 0.0, 0.9, 0.06, 0.925);
  m.to(cr, 0.1, 0.94, 0.13, 0.91, 0.14, 0.89);
  m.to(cr, 0.15, 0.78, 0.15, 0.66, 0.13, 0.58);
  m.to(cr, 0.07, 0.55, 0.0, 0.47, -0.03, 0.38);
  m.to(cr, -0.05, 0.31, -0.04, 0.24, -0.02, 0.19);
  cairo_close_path(cr);
  fill_cloth(cr, red, m.X(0.15), m.X(-0.19));
  outline(cr, lw);
  // Folds fan out from the shoulder and hang across the front.
  fold(cr, m.curve(-0.11, 0.25, -0.14, 0.45, -0.15, 0.65, -0.16, 0.91), red, lw, -0.5 * m.f);
  fold(cr, m.curve(-0.06, 0.34, -0.06, 0.52, -0.05, 0.7, -0.06, 0.9), red, lw, -0.5 * m.f);
  fold(cr, m.curve(-0.01, 0.5, 0.02, 0.62, 0.03, 0.75, 0.04, 0.91), red, lw, -0.5 * m.f);
  fold(cr, m.curve(0.04, 0.58, 0.07, 0.66, 0.11, 0.7, 0.14, 0.7), red, lw, 0, -0.6);
  fold(cr, m.curve(0.02, 0.64, 0.06, 0.76, 0.11, 0.8, 0.14, 0.8), red, lw, 0, -0.6);
  hem(cr, m.curve(0.13, 0.58, 0.07, 0.55, 0.0, 0.47, -0.03, 0.38), kGoldHem, lw * 0.9);
  hem(cr, m.curve(-0.19, 0.92, -0.1, 0.95, 0.02, 0.9, 0.14, 0.89), kGoldHem, lw * 0.9);
  // The arms: the near one in the tunic's sleeve, bent to bring the
  // hands together at the waist; the far forearm out of the mantle.
  sleeve(cr, {m.X(0.085), m.Y(0.23)}, {m.X(0.125), m.Y(0.4)}, {m.X(0.075), m.Y(0.5)}, 0.075 * h, green);
  head_front(cr, head);
  clasped_hands(cr, m.X(0.055), m.Y(0.52), 0.066 * h, 1.2, m.f);
}

}  // namespace

void draw_panel_mourner(cairo_t* cr, Mourning who, double x, double top, double h, double facing) {
  const Frame m{x, top, h, facing >= 0 ? 1.0 : -1.0};
  if (who == Mourning::MaryBowed) {
    mary(cr, m);
  } else {
    john(cr, m);
  }
}

}  // namespace artgen
