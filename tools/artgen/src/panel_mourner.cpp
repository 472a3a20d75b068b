// Each figure is built back to front in shares of its height, the head
// about an eighth of it. Cloth is shaded per pixel, a few broad folds as soft tubes
// widening down from where the cloth hangs, and the deepest folds drawn
// over it as grooves so they still read at 1x.
#include "panel_mourner.hpp"

#include <cmath>
#include <functional>

#include "drapery.hpp"
#include "figure.hpp"
#include "noise.hpp"
#include "ornament.hpp"
#include "panel_head.hpp"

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
  void line(cairo_t* cr, double u, double v) const { cairo_line_to(cr, X(u), Y(v)); }
  void to(cairo_t* cr, double u1, double v1, double u2, double v2, double u3, double v3) const {
    cairo_curve_to(cr, X(u1), Y(v1), X(u2), Y(v2), X(u3), Y(v3));
  }
};

constexpr Rgb kGoldHem{0.90, 0.72, 0.36};
constexpr Rgb kSkin{0.90, 0.72, 0.58};
constexpr Rgb kSkinShade{0.58, 0.42, 0.34};

// Cloth hanging from a gathering point (gu, gv): n folds fan out below
// it, rounded by the light from the picture's left.
struct Hang {
  double gu, gv, n;
};

// Fills the current path (and clears it) with the cloth shaded in folds.
void drape(Canvas& c, const Frame& m, Rgb cloth, Hang g, uint32_t seed) {
  cairo_t* cr = c.cr();
  Texture t(c.width(), c.height(), [&](double x, double y) {
    const double xo = (x - m.x) / m.h, v = (y - m.top) / m.h, u = m.f * xo;
    // Folds run down from the gathering point and widen as they go, their
    // spacing uneven; broad lit ridges, narrow deep troughs.
    const double spread = 0.25 + std::max(0.0, v - g.gv);
    const double warp = 0.6 * fbm2(u * 9 + seed, v * 2.5, 2, seed);
    const double phase = (u - g.gu) / spread * g.n * 0.55 + warp;
    // A soft cosine round each fold, no glossy crest: wool, not silk.
    const double tube = 0.5 + 0.5 * std::cos(phase * 2 * M_PI);
    const double lit = clamp01(0.62 - 2.2 * xo);
    Rgb col = cloth * (0.42 + 0.5 * lit) * (0.55 + 0.55 * tube);
    col = mix(col, {1, 0.96, 0.9}, 0.05 * lit * tube);
    return col;
  });
  t.use(cr);
  cairo_fill_preserve(cr);
  set_rgb(cr, cloth * 0.3, 0.9);
  cairo_set_line_width(cr, std::max(0.35, 0.008 * m.h));
  cairo_stroke(cr);
}

// A deep fold laid in as shade: a broad soft dusk round a dark core, and
// a faint broad light on the ridge beside it, with no hard glossy line.
void groove(cairo_t* cr, const Frame& m, Rgb cloth, Curve k) {
  const double w = std::max(0.4, 0.009 * m.h);
  auto path = [&](double dx) {
    cairo_move_to(cr, k.x0 + dx, k.y0);
    cairo_curve_to(cr, k.x1 + dx, k.y1, k.x2 + dx, k.y2, k.x3 + dx, k.y3);
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  path(-1.6 * w);
  set_rgb(cr, mix(cloth, {1, 0.97, 0.9}, 0.15), 0.3);
  cairo_set_line_width(cr, 2.2 * w);
  cairo_stroke(cr);
  path(0);
  set_rgb(cr, cloth * 0.35, 0.35);
  cairo_set_line_width(cr, 2.6 * w);
  cairo_stroke(cr);
  path(0);
  set_rgb(cr, cloth * 0.3, 0.85);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
}

// Hands palm to palm with the fingers laced, raised before the chin and
// pointing up towards the cross; (u, v) the wrists' meeting.
void clasped_hands(cairo_t* cr, const Frame& m, double u, double v) {
  const double s = m.h;
  cairo_save(cr);
  cairo_translate(cr, m.X(u), m.Y(v));
  cairo_scale(cr, m.f * s, s);
  cairo_rotate(cr, 0.4);
  cairo_move_to(cr, -0.019, 0.012);
  cairo_curve_to(cr, -0.024, -0.02, -0.014, -0.055, 0.001, -0.064);
  cairo_curve_to(cr, 0.016, -0.056, 0.022, -0.02, 0.018, 0.013);
  cairo_curve_to(cr, 0.006, 0.02, -0.008, 0.02, -0.019, 0.012);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(-0.03, 0, 0.03, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, kSkin.r * 1.05, kSkin.g * 1.05, kSkin.b * 1.05);
  cairo_pattern_add_color_stop_rgb(p, 1, kSkinShade.r, kSkinShade.g, kSkinShade.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set_rgb(cr, kSkinShade * 0.6);
  cairo_set_line_width(cr, std::max(0.006, 0.3 / s));
  cairo_stroke(cr);
  // The knuckles of the laced fingers and the thumbs along the top.
  cairo_set_line_width(cr, std::max(0.005, 0.25 / s));
  for (double y : {-0.042, -0.03, -0.018}) {
    cairo_move_to(cr, -0.015, y);
    cairo_line_to(cr, 0.014, y - 0.004);
  }
  cairo_move_to(cr, 0.0, -0.06);
  cairo_line_to(cr, 0.0, 0.012);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A hand laid against the cheek, fingers along the jaw.
void hand_at_cheek(cairo_t* cr, const Frame& m, double u, double v) {
  const double s = m.h;
  cairo_save(cr);
  cairo_translate(cr, m.X(u), m.Y(v));
  cairo_scale(cr, m.f * s, s);
  cairo_rotate(cr, -0.3);
  cairo_move_to(cr, -0.018, 0.03);
  cairo_curve_to(cr, -0.03, 0.0, -0.026, -0.045, -0.01, -0.058);
  cairo_curve_to(cr, 0.004, -0.062, 0.018, -0.05, 0.02, -0.03);
  cairo_curve_to(cr, 0.024, -0.005, 0.02, 0.02, 0.014, 0.034);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(-0.03, 0, 0.03, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, kSkin.r * 1.05, kSkin.g * 1.05, kSkin.b * 1.05);
  cairo_pattern_add_color_stop_rgb(p, 1, kSkinShade.r, kSkinShade.g, kSkinShade.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set_rgb(cr, kSkinShade * 0.6);
  cairo_set_line_width(cr, std::max(0.006, 0.3 / s));
  cairo_stroke(cr);
  cairo_set_line_width(cr, std::max(0.005, 0.22 / s));
  for (double x : {-0.008, 0.004}) {
    cairo_move_to(cr, x, -0.052);
    cairo_line_to(cr, x + 0.002, -0.02);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

void bare_foot(cairo_t* cr, const Frame& m, double u) {
  m.move(cr, u - 0.03, 0.995);
  m.to(cr, u - 0.03, 0.975, u + 0.02, 0.97, u + 0.065, 0.99);
  m.to(cr, u + 0.06, 1.0, u, 1.002, u - 0.03, 0.995);
  cairo_close_path(cr);
  set_rgb(cr, kSkin * 0.85);
  cairo_fill_preserve(cr);
  set_rgb(cr, kSkinShade * 0.6);
  cairo_set_line_width(cr, std::max(0.3, 0.006 * m.h));
  cairo_stroke(cr);
}

// A thin ring of gold light round the head, a disc seen a little
// from the side, as the Renaissance painters drew it.
void halo_ring(cairo_t* cr, const Frame& m, double u, double v, double r, double tilt) {
  cairo_save(cr);
  cairo_translate(cr, m.X(u), m.Y(v));
  cairo_rotate(cr, m.f * tilt);
  cairo_scale(cr, 0.75, 1);
  cairo_arc(cr, 0, 0, r * m.h, 0, 2 * M_PI);
  cairo_restore(cr);
  set_rgb(cr, {0.98, 0.85, 0.45}, 0.18);
  cairo_fill_preserve(cr);
  set_rgb(cr, {0.95, 0.78, 0.38}, 0.9);
  cairo_set_line_width(cr, std::max(0.35, 0.008 * m.h));
  cairo_stroke(cr);
}

void ground_shadow(cairo_t* cr, const Frame& m) {
  set_rgb(cr, {0.03, 0.02, 0.01}, 0.45);
  ellipse(cr, m.X(0.02), m.Y(0.995), 0.22 * m.h, 0.025 * m.h);
  cairo_fill(cr);
}

void mary(Canvas& c, const Frame& m) {
  cairo_t* cr = c.cr();
  const Rgb blue{0.12, 0.24, 0.62}, red{0.62, 0.12, 0.12};
  const PanelHead head{.kind = PanelHeadKind::VeiledWoman,
                       .cx = m.X(0.045),
                       .cy = m.Y(0.085),
                       .size = 0.105 * m.h,
                       .facing = 0.55 * m.f,
                       .tilt = 0.32 * m.f,
                       .gaze = PanelGaze::Down,
                       .veil = blue};
  ground_shadow(cr, m);
  halo_ring(cr, m, 0.035, 0.07, 0.085, 0.3);
  panel_head_back(cr, head);
  // The red gown, seen down the front where the mantle parts.
  m.move(cr, 0.0, 0.3);
  m.to(cr, 0.06, 0.3, 0.11, 0.32, 0.12, 0.4);
  m.to(cr, 0.13, 0.6, 0.15, 0.8, 0.17, 0.99);
  m.to(cr, 0.1, 1.0, 0.0, 1.0, -0.04, 0.99);
  m.line(cr, 0.0, 0.3);
  cairo_close_path(cr);
  drape(c, m, red, {0.07, 0.3, 4}, 81);
  // The mantle over the head and all the body, down the bowed back and
  // breaking on the ground behind her.
  m.move(cr, -0.02, 0.03);
  m.to(cr, -0.09, 0.06, -0.12, 0.12, -0.13, 0.2);
  m.to(cr, -0.15, 0.35, -0.16, 0.55, -0.17, 0.75);
  m.to(cr, -0.18, 0.88, -0.2, 0.95, -0.23, 1.0);
  m.to(cr, -0.16, 0.99, -0.1, 1.005, -0.05, 0.995);
  m.to(cr, 0.0, 0.99, 0.03, 0.998, 0.06, 0.99);
  m.to(cr, 0.05, 0.8, 0.04, 0.55, 0.07, 0.4);
  m.to(cr, 0.09, 0.34, 0.11, 0.3, 0.1, 0.24);
  m.to(cr, 0.09, 0.18, 0.07, 0.14, 0.03, 0.13);
  cairo_close_path(cr);
  drape(c, m, blue, {-0.02, 0.12, 6}, 82);
  // Deep folds from the shoulder and the back to the hem.
  groove(cr, m, blue, m.curve(-0.1, 0.22, -0.12, 0.45, -0.14, 0.7, -0.17, 0.97));
  groove(cr, m, blue, m.curve(-0.04, 0.3, -0.05, 0.55, -0.07, 0.8, -0.08, 0.99));
  groove(cr, m, blue, m.curve(0.02, 0.42, 0.0, 0.62, 0.0, 0.82, 0.01, 0.99));
  // The mantle drawn over the raised forearms hangs from them in a
  // cascade of curved folds before the gown.
  // Its lower edge falls in points and the folds hang straight down
  // from the forearm.
  m.move(cr, 0.0, 0.25);
  m.to(cr, 0.05, 0.27, 0.1, 0.26, 0.14, 0.22);
  m.to(cr, 0.17, 0.32, 0.18, 0.48, 0.2, 0.64);
  m.to(cr, 0.18, 0.63, 0.16, 0.6, 0.145, 0.585);
  m.to(cr, 0.13, 0.62, 0.11, 0.66, 0.1, 0.7);
  m.to(cr, 0.08, 0.66, 0.065, 0.62, 0.05, 0.585);
  m.to(cr, 0.035, 0.6, 0.02, 0.62, 0.01, 0.64);
  m.to(cr, 0.0, 0.5, -0.01, 0.36, 0.0, 0.25);
  cairo_close_path(cr);
  drape(c, m, blue, {0.08, 0.15, 3}, 83);
  groove(cr, m, blue, m.curve(0.04, 0.28, 0.04, 0.4, 0.045, 0.5, 0.05, 0.58));
  groove(cr, m, blue, m.curve(0.08, 0.27, 0.09, 0.4, 0.1, 0.55, 0.1, 0.69));
  groove(cr, m, blue, m.curve(0.12, 0.25, 0.13, 0.38, 0.14, 0.48, 0.145, 0.58));
  hem(cr, m.curve(0.14, 0.22, 0.17, 0.32, 0.18, 0.48, 0.2, 0.64), kGoldHem, std::max(0.3, 0.006 * m.h));
  hem(cr, m.curve(-0.23, 1.0, -0.16, 0.99, -0.05, 1.0, 0.06, 0.99), kGoldHem, std::max(0.3, 0.006 * m.h));
  // The red sleeves at the wrists.
  for (double du : {0.0, 0.012}) {
    ellipse(cr, m.X(0.115 + du), m.Y(0.225 + du), 0.017 * m.h, 0.012 * m.h);
    set_rgb(cr, red * (du > 0 ? 0.75 : 1));
    cairo_fill(cr);
  }
  panel_head_front(cr, head);
  clasped_hands(cr, m, 0.125, 0.215);
}

void john(Canvas& c, const Frame& m) {
  cairo_t* cr = c.cr();
  const Rgb green{0.18, 0.40, 0.22}, red{0.72, 0.14, 0.10};
  const PanelHead head{.kind = PanelHeadKind::YoungMan,
                       .cx = m.X(0.035),
                       .cy = m.Y(0.075),
                       .size = 0.102 * m.h,
                       .facing = 0.6 * m.f,
                       .tilt = -0.3 * m.f,
                       .gaze = PanelGaze::Up,
                       .hair = {0.50, 0.28, 0.12}};
  ground_shadow(cr, m);
  halo_ring(cr, m, 0.03, 0.06, 0.08, -0.3);
  panel_head_back(cr, head);
  bare_foot(cr, m, 0.06);
  bare_foot(cr, m, -0.05);
  // The green tunic, girded, from the neck to the ankles.
  m.move(cr, -0.03, 0.15);
  m.to(cr, 0.02, 0.145, 0.07, 0.15, 0.1, 0.18);
  m.to(cr, 0.13, 0.3, 0.12, 0.5, 0.13, 0.7);
  m.to(cr, 0.14, 0.85, 0.15, 0.93, 0.16, 0.98);
  m.to(cr, 0.05, 0.99, -0.05, 0.985, -0.13, 0.975);
  m.to(cr, -0.12, 0.7, -0.13, 0.4, -0.1, 0.18);
  m.to(cr, -0.08, 0.16, -0.06, 0.15, -0.03, 0.15);
  cairo_close_path(cr);
  drape(c, m, green, {0.02, 0.35, 5}, 91);
  hem(cr, m.curve(-0.03, 0.152, 0.01, 0.17, 0.05, 0.165, 0.08, 0.16), kGoldHem, std::max(0.3, 0.006 * m.h));
  // The red mantle thrown over the back shoulder, falling behind him and
  // drawn across the body from the far hip, where his arm holds it.
  m.move(cr, 0.0, 0.155);
  m.to(cr, -0.07, 0.15, -0.13, 0.17, -0.15, 0.25);
  m.to(cr, -0.17, 0.45, -0.17, 0.7, -0.2, 0.96);
  m.to(cr, -0.12, 0.975, -0.02, 0.94, 0.05, 0.965);
  m.to(cr, 0.1, 0.975, 0.14, 0.94, 0.15, 0.9);
  m.to(cr, 0.15, 0.75, 0.14, 0.6, 0.13, 0.47);
  m.to(cr, 0.08, 0.46, 0.02, 0.42, -0.02, 0.36);
  m.to(cr, -0.05, 0.3, -0.04, 0.22, 0.0, 0.155);
  cairo_close_path(cr);
  drape(c, m, red, {0.09, 0.42, 4}, 92);
  // Folds fall from the back shoulder, and fan out from the hand that
  // gathers the mantle at the hip.
  groove(cr, m, red, m.curve(-0.1, 0.25, -0.13, 0.45, -0.14, 0.7, -0.16, 0.94));
  groove(cr, m, red, m.curve(0.08, 0.45, 0.02, 0.6, -0.05, 0.78, -0.08, 0.95));
  groove(cr, m, red, m.curve(0.09, 0.46, 0.06, 0.62, 0.03, 0.8, 0.02, 0.95));
  groove(cr, m, red, m.curve(0.1, 0.46, 0.1, 0.62, 0.09, 0.78, 0.09, 0.95));
  groove(cr, m, red, m.curve(0.11, 0.46, 0.13, 0.6, 0.14, 0.75, 0.145, 0.9));
  hem(cr, m.curve(0.13, 0.47, 0.08, 0.46, 0.02, 0.42, -0.02, 0.36), kGoldHem, std::max(0.3, 0.006 * m.h));
  hem(cr, m.curve(-0.2, 0.96, -0.1, 0.98, 0.05, 0.95, 0.15, 0.9), kGoldHem, std::max(0.3, 0.006 * m.h));
  // The near arm across the waist, holding the mantle; the far arm bent
  // up so the hand rests at the cheek, the sleeve green.
  sleeve(cr, {m.X(-0.06), m.Y(0.2)}, {m.X(-0.05), m.Y(0.36)}, {m.X(0.09), m.Y(0.42)}, 0.055 * m.h, green);
  sleeve(cr, {m.X(0.05), m.Y(0.2)}, {m.X(0.07), m.Y(0.31)}, {m.X(0.0), m.Y(0.17)}, 0.05 * m.h, green);
  ellipse(cr, m.X(0.105), m.Y(0.425), 0.018 * m.h, 0.014 * m.h);
  set_rgb(cr, kSkin * 0.95);
  cairo_fill_preserve(cr);
  set_rgb(cr, kSkinShade * 0.6);
  cairo_set_line_width(cr, std::max(0.3, 0.005 * m.h));
  cairo_stroke(cr);
  panel_head_front(cr, head);
  hand_at_cheek(cr, m, -0.005, 0.14);
}

}  // namespace

void draw_panel_mourner(Canvas& c, Mourning who, double x, double top, double h, double facing) {
  const Frame m{x, top, h, facing >= 0 ? 1.0 : -1.0};
  if (who == Mourning::MaryClasping) {
    mary(c, m);
  } else {
    john(c, m);
  }
}

}  // namespace artgen
