// A standing mourner drawn back to front: halo, robe, mantle with its
// folds, the arms in their sleeves, the head, the hands last. Lengths are
// shares of the figure's height; f is +1 when the figure faces right.
#include "mourner.hpp"

#include <algorithm>
#include <cmath>

#include "body_field.hpp"
#include "cross_heads.hpp"
#include "drapery.hpp"
#include "figure.hpp"

namespace artgen {

namespace {

constexpr Rgb kSkin{0.96, 0.83, 0.67}, kSkinShade{0.72, 0.56, 0.42}, kLine{0.36, 0.20, 0.10};

// The Romanesque painter's flesh: warm, shaded at its edges, bounded by
// a dark line.
FleshTones hand_tones() {
  FleshTones t;
  t.deep = kSkinShade * 0.7;
  t.shade = kSkinShade;
  t.mid = mix(kSkin, kSkinShade, 0.35);
  t.light = kSkin;
  t.high = mix(kSkin, {1, 0.97, 0.9}, 0.5);
  t.contour = kLine;
  t.contour_width = 0.35;
  t.steps = 3;
  t.lx = -0.45, t.ly = -0.4, t.lz = 0.8, t.wrap = 0.4;
  return t;
}

// Builds a hand in its own frame: a along the hand from the wrist at
// (x, y) towards angle, b across it (mirrored by f), both in lengths of
// the hand; each part a tapered round mass, modelled and lit.
struct HandFrame {
  double x, y, len, angle, f;
  BodyField body;
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  FormPoint at(double a, double b) const {
    const double cs = std::cos(angle), sn = std::sin(angle);
    return {x + (cs * a - sn * b * f) * len, y + (sn * a + cs * b * f) * len};
  }
  void mass(double a0, double b0, double r0, double a1, double b1, double r1) {
    const FormPoint p = at(a0, b0), q = at(a1, b1);
    body.masses.push_back({p.x, p.y, r0 * len, q.x, q.y, r1 * len, 0, 0.8});
    for (const FormPoint& e : {p, q})
      x0 = std::min(x0, e.x), y0 = std::min(y0, e.y), x1 = std::max(x1, e.x), y1 = std::max(y1, e.y);
  }
  void paint(Canvas& c) {
    const double pad = 0.3 * len;
    paint_body(c, body, hand_tones(), int(std::floor(x0 - pad)), int(std::floor(y0 - pad)), int(std::ceil(x1 + pad)),
               int(std::ceil(y1 + pad)));
  }
};

// A long hand as the Romanesque painters drew it: a narrow palm, the
// fingers held together and drawn out long, the thumb apart.
void long_hand(Canvas& c, double x, double y, double len, double angle, double f) {
  HandFrame h{x, y, len, angle, f, {}};
  h.mass(0, 0, 0.15, 0.45, 0, 0.19);
  for (int i = 0; i < 4; ++i) {
    const double b = -0.12 + 0.08 * i, l = i == 3 ? 0.38 : 0.48 - 0.03 * std::abs(i - 1);
    h.mass(0.45, b, 0.058, 0.45 + l, b * 0.8, 0.048);
  }
  h.mass(0.12, -0.14, 0.07, 0.26, -0.26, 0.055);
  h.mass(0.26, -0.26, 0.055, 0.36, -0.28, 0.045);
  h.paint(c);
}

// A hand closed on the mantle's edge, seen from the back: the knuckles a
// row of rounds, the bent fingers side by side, the thumb in front.
void holding_hand(Canvas& c, double x, double y, double size, double f) {
  HandFrame h{x, y, size, 0, f, {}};
  h.mass(-0.35, -0.05, 0.26, 0.0, -0.05, 0.3);
  for (int i = 0; i < 4; ++i) {
    const double b = -0.27 + 0.18 * i;
    h.mass(0.05, b, 0.085, 0.38 - (i == 3 ? 0.08 : 0), b + 0.04, 0.075);
  }
  h.mass(-0.2, 0.2, 0.08, 0.22, 0.07, 0.07);
  h.paint(c);
}

// Fills the current path (keeping it) with cloth modelled in the
// Romanesque manner: the figure's round bulk under long folds falling
// from the shoulder, lit from the upper left and laid in three flat
// tones of the colour, each seam softened a little.
void layered_cloth(Canvas& c, const Mourner& m, Rgb cloth, double fold_phase) {
  cairo_t* cr = c.cr();
  const double f = m.turn >= 0 ? 1 : -1;
  auto height = [&](double x, double y) {
    const double u = (x - m.x) / m.h * f, v = (y - m.top) / m.h;
    const double q = std::clamp(u / 0.19, -1.0, 1.0);
    const double fold = std::cos((u / (0.05 + 0.03 * v) + fold_phase) * 2 * M_PI);
    return (0.07 * std::sqrt(1 - q * q) + (0.004 + 0.006 * v) * fold) * m.h;
  };
  FleshTones t;
  const Rgb white{1, 0.96, 0.9};
  t.deep = cloth * 0.4;
  t.shade = cloth * 0.62;
  t.mid = cloth * 0.88;
  t.light = mix(cloth, white, 0.12);
  t.high = mix(cloth, white, 0.3);
  Texture tex(c.width(), c.height(), [&](double x, double y) {
    const double e = 0.15;
    const double gx = (height(x + e, y) - height(x - e, y)) / (2 * e);
    const double gy = (height(x, y + e) - height(x, y - e)) / (2 * e);
    const double n = std::sqrt(gx * gx + gy * gy + 1);
    double l = clamp01(((0.5 * gx + 0.35 * gy + 0.8) / n + 0.1) / 1.1);
    const double k = l * 3 - std::floor(l * 3);
    l = (std::floor(l * 3) + smoothstep(0.3, 0.7, k)) / 3;
    return flesh_ramp(t, l);
  });
  tex.use(cr);
  cairo_fill_preserve(cr);
}

// An arm in the mantle's cloth as a modelled form: the upper arm and the
// forearm round tubes in the cloth's three tones, a dark line round them.
void cloth_arm(Canvas& c, Point sh, Point el, Point wr, double w, Rgb cloth) {
  BodyField b;
  b.blend = 0.4;
  const double r = 0.5 * w;
  b.masses.push_back({sh.x, sh.y, r, el.x, el.y, r * 0.85, 0, 0.8});
  b.masses.push_back({el.x, el.y, r * 0.85, wr.x, wr.y, r * 0.75, 0, 0.8});
  FleshTones t;
  const Rgb white{1, 0.96, 0.9};
  t.deep = cloth * 0.4;
  t.shade = cloth * 0.62;
  t.mid = cloth * 0.88;
  t.light = mix(cloth, white, 0.12);
  t.high = mix(cloth, white, 0.3);
  t.contour = kLine;
  t.contour_width = 0.4;
  t.steps = 3;
  t.lx = -0.45, t.ly = -0.4, t.lz = 0.8, t.wrap = 0.4;
  paint_body(c, b, t, int(std::floor(std::min({sh.x, el.x, wr.x}) - r - 1)),
             int(std::floor(std::min({sh.y, el.y, wr.y}) - r - 1)),
             int(std::ceil(std::max({sh.x, el.x, wr.x}) + r + 1)),
             int(std::ceil(std::max({sh.y, el.y, wr.y}) + r + 1)));
}

}  // namespace

void draw_mourner(Canvas& c, const Mourner& m) {
  cairo_t* cr = c.cr();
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
  layered_cloth(c, m, m.robe, 0.3);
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
  layered_cloth(c, m, m.mantle, 0.0);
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
    cloth_arm(c, {X(0.08), Y(0.26)}, {X(0.13), Y(0.42)}, {X(0.1), Y(0.25)}, 0.09 * h, m.mantle);
    cross_head_front(cr, head);
    // Laid against the cheek, the fingertips reaching the temple.
    long_hand(c, X(0.1), Y(0.25), 0.12 * h, -M_PI / 2 - f * 0.3, f);
    holding_hand(c, X(-0.02), Y(0.42), 0.06 * h, f);
  } else {
    // The forward hand raised before the breast, palm out towards the
    // cross; the other holds the mantle's edge.
    cloth_arm(c, {X(0.06), Y(0.27)}, {X(0.1), Y(0.45)}, {X(0.085), Y(0.37)}, 0.09 * h, m.mantle);
    cross_head_front(cr, head);
    long_hand(c, X(0.085), Y(0.37), 0.11 * h, -M_PI / 2 + f * 0.2, f);
    holding_hand(c, X(-0.03), Y(0.45), 0.06 * h, f);
  }
}

}  // namespace artgen
