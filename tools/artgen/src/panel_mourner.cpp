// Each figure is built back to front in shares of its height, the head
// about an eighth of it. Cloth is shaded per pixel, a few broad folds as soft tubes
// widening down from where the cloth hangs, and the deepest folds drawn
// over it as grooves so they still read at 1x.
#include "panel_mourner.hpp"

#include <cmath>
#include <functional>
#include <utility>

#include "body_field.hpp"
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

// Fills the current path (and clears it) with the cloth shaded in folds:
// the cloth is a height field, the figure's round bulk under folds that
// fan out and deepen as they fall from where the cloth hangs, lit from
// the picture's left so each fold has a lit flank, a soft terminator and
// a shaded flank, as the panel painters modelled wool.
void drape(Canvas& c, const Frame& m, Rgb cloth, Hang g, uint32_t seed) {
  cairo_t* cr = c.cr();
  const Rgb white{1, 0.97, 0.92};
  FleshTones tones;
  tones.deep = cloth * 0.18;
  tones.shade = cloth * 0.38;
  tones.mid = cloth * 0.72;
  tones.light = mix(cloth, white, 0.16);
  tones.high = mix(cloth, white, 0.32);
  auto height = [&](double x, double y) {
    const double xo = (x - m.x) / m.h, v = (y - m.top) / m.h, u = m.f * xo;
    const double spread = 0.25 + std::max(0.0, v - g.gv);
    const double warp = 0.6 * fbm2(u * 9 + seed, v * 2.5, 2, seed);
    const double phase = (u - g.gu) / spread * g.n * 0.55 + warp;
    // Broad rounded ridges, narrower troughs.
    const double k = std::cos(phase * 2 * M_PI);
    const double fold = k > 0 ? k : -std::pow(-k, 0.6);
    const double amp = 0.004 + 0.011 * smoothstep(g.gv, g.gv + 0.35, v);
    const double bulk = std::sqrt(std::max(0.0, 0.045 - xo * xo));
    return (bulk + amp * fold) * m.h;
  };
  Texture t(c.width(), c.height(), [&](double x, double y) {
    const double e = 0.15;
    const double gx = (height(x + e, y) - height(x - e, y)) / (2 * e);
    const double gy = (height(x, y + e) - height(x, y - e)) / (2 * e);
    const double n = std::sqrt(gx * gx + gy * gy + 1);
    const double ndl = (0.62 * gx + 0.4 * gy + 0.68) / n;  // towards the light at the upper left
    return flesh_ramp(tones, clamp01((ndl + 0.25) / 1.25));
  });
  t.use(cr);
  cairo_fill_preserve(cr);
  set_rgb(cr, cloth * 0.3, 0.55);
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
  set_rgb(cr, cloth * 0.3, 0.35);
  cairo_set_line_width(cr, w * 0.8);
  cairo_stroke(cr);
}

// Skin as the panel painters laid it: warm in the light over a cool
// green underpaint that shows in the shade.
FleshTones skin_tones() {
  FleshTones t;
  t.deep = {0.33, 0.24, 0.17};
  t.shade = {0.56, 0.42, 0.33};
  t.mid = {0.79, 0.62, 0.50};
  t.light = {0.92, 0.77, 0.64};
  t.high = {0.99, 0.91, 0.80};
  t.contour = {0.36, 0.22, 0.16};
  t.contour_width = 0.3;
  t.contour_alpha = 0.8;
  t.lx = -0.6, t.ly = -0.45, t.lz = 0.65;
  return t;
}

// Builds a hand as a modelled form in the figure's frame: a palm from
// the wrist to the knuckles and fingers from there, each a tapered round
// mass, so it reads at 1x by its silhouette and its light.
struct HandForm {
  const Frame& m;
  BodyField f;
  double u0 = 1e9, v0 = 1e9, u1 = -1e9, v1 = -1e9;
  void mass(double ua, double va, double ra, double ub, double vb, double rb) {
    f.masses.push_back({m.X(ua), m.Y(va), ra * m.h, m.X(ub), m.Y(vb), rb * m.h, 0, 0.8});
    for (double u : {ua, ub}) u0 = std::min(u0, u), u1 = std::max(u1, u);
    for (double v : {va, vb}) v0 = std::min(v0, v), v1 = std::max(v1, v);
  }
  // A groove of shade, to part fingers that lie together.
  void groove(double ua, double va, double ub, double vb, double r) {
    f.reliefs.push_back({m.X(ua), m.Y(va), m.X(ub), m.Y(vb), r * m.h, -0.5 * r * m.h});
  }
  void paint(Canvas& c) {
    const double pad = 0.04, xa = m.X(u0 - pad), xb = m.X(u1 + pad);
    paint_body(c, f, skin_tones(), int(std::floor(std::min(xa, xb))), int(std::floor(m.Y(v0 - pad))),
               int(std::ceil(std::max(xa, xb))), int(std::ceil(m.Y(v1 + pad))));
  }
};

// Hands pressed palm to palm, raised before the chin and pointing up
// towards the cross: seen from the thumb's side, the near hand's four
// fingers lie side by side, parted by shade, the far hand's fingertips
// showing beyond them, the thumb along the near edge; (u, v) where the
// wrists meet.
void clasped_hands(Canvas& c, const Frame& m, double u, double v) {
  HandForm hf{m, {}};
  const double a = -M_PI / 2 + 0.5;  // up and forward
  const double du = std::cos(a), dv = std::sin(a);
  auto at = [&](double along, double across) {
    return std::pair{u + du * along - dv * across, v + dv * along + du * across};
  };
  // The far hand's fingers, a little longer in the view, beyond.
  for (double across : {0.016, 0.006}) {
    const auto [ku, kv] = at(0.05, across + 0.004);
    const auto [tu, tv] = at(0.1, across + 0.006);
    hf.mass(ku, kv, 0.007, tu, tv, 0.005);
  }
  // The near palm, broad at the knuckles.
  const auto [wu, wv] = at(-0.004, 0.002);
  const auto [ku, kv] = at(0.05, 0.004);
  hf.mass(wu, wv, 0.016, ku, kv, 0.02);
  // Its four fingers, the middle one longest, tapering to the tips.
  const double across[4] = {-0.012, -0.003, 0.006, 0.015}, len[4] = {0.042, 0.048, 0.045, 0.036};
  for (int i = 0; i < 4; ++i) {
    const auto [bu, bv] = at(0.048, across[i]);
    const auto [tu, tv] = at(0.048 + len[i], across[i] * 0.7);
    hf.mass(bu, bv, 0.0058, tu, tv, 0.0044);
  }
  for (int i = 0; i < 3; ++i) {
    const double mid = (across[i] + across[i + 1]) / 2;
    const auto [gu, gv] = at(0.056, mid);
    const auto [hu, hv] = at(0.09, mid * 0.7);
    hf.groove(gu, gv, hu, hv, 0.003);
  }
  // The thumb along the near edge, its tip free of the fingers.
  const auto [t0u, t0v] = at(0.012, -0.019);
  const auto [t1u, t1v] = at(0.05, -0.022);
  hf.mass(t0u, t0v, 0.009, t1u, t1v, 0.0065);
  hf.paint(c);
}

// Hands wrung together before the breast, their backs to us: two palms
// meeting from either side, the fingers interlaced over the knuckles,
// the thumbs pressed together on top; (u, v) where the knuckles meet.
void wrung_hands(Canvas& c, const Frame& m, double u, double v) {
  HandForm hf{m, {}};
  hf.mass(u + 0.046, v + 0.032, 0.016, u + 0.01, v + 0.004, 0.02);  // the far hand, beyond
  hf.mass(u - 0.046, v + 0.036, 0.017, u - 0.005, v + 0.005, 0.021);
  // The interlaced fingers hang over the knuckles, each parted from the
  // next by shade.
  for (int i = 0; i < 4; ++i) {
    const double fu = u - 0.021 + 0.014 * i;
    hf.mass(fu, v - 0.004, 0.0072, fu + 0.005 * (i - 1.5), v + 0.03, 0.006);
    if (i < 3) hf.groove(fu + 0.007, v + 0.004, fu + 0.007 + 0.005 * (i - 1), v + 0.03, 0.003);
  }
  hf.mass(u - 0.007, v - 0.002, 0.009, u - 0.003, v - 0.036, 0.007);  // the thumbs
  hf.mass(u + 0.007, v - 0.002, 0.0085, u + 0.005, v - 0.034, 0.0068);
  hf.groove(u, v - 0.004, u + 0.001, v - 0.034, 0.003);
  hf.paint(c);
}

// A sleeved arm as a modelled form: the upper arm and the forearm round
// tubes of cloth lit from the upper left, creased at the elbow.
void sleeve_form(Canvas& c, const Frame& m, std::pair<double, double> sh, std::pair<double, double> el,
                 std::pair<double, double> wr, double w, Rgb cloth) {
  BodyField b;
  b.blend = 0.02 * m.h;
  const double r = 0.5 * w * m.h;
  b.masses.push_back({m.X(sh.first), m.Y(sh.second), r, m.X(el.first), m.Y(el.second), r * 0.85, 0, 0.8});
  b.masses.push_back({m.X(el.first), m.Y(el.second), r * 0.85, m.X(wr.first), m.Y(wr.second), r * 0.7, 0, 0.8});
  for (double k : {-0.6, 0.0, 0.6}) {
    const double ex = m.X(el.first) + k * r * 0.8, ey = m.Y(el.second) + k * r * 0.3;
    b.reliefs.push_back({ex - 0.5 * r, ey - 0.5 * r, ex + 0.5 * r, ey + 0.4 * r, 0.4 * r, -0.12 * r});
  }
  FleshTones t;
  const Rgb white{1, 0.97, 0.92};
  t.deep = cloth * 0.22;
  t.shade = cloth * 0.45;
  t.mid = cloth * 0.75;
  t.light = mix(cloth, white, 0.12);
  t.high = mix(cloth, white, 0.3);
  t.contour = cloth * 0.35;
  t.contour_width = 0.35;
  t.contour_alpha = 0.45;
  t.lx = -0.6, t.ly = -0.45, t.lz = 0.65;
  double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
  for (auto [u, v] : {sh, el, wr}) {
    x0 = std::min(x0, m.X(u)), x1 = std::max(x1, m.X(u));
    y0 = std::min(y0, m.Y(v)), y1 = std::max(y1, m.Y(v));
  }
  paint_body(c, b, t, int(std::floor(x0 - r - 1)), int(std::floor(y0 - r - 1)), int(std::ceil(x1 + r + 1)),
             int(std::ceil(y1 + r + 1)));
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
  drape(c, m, blue, {-0.02, 0.12, 4}, 82);
  // Deep folds from the shoulder and the back to the hem.
  groove(cr, m, blue, m.curve(-0.1, 0.22, -0.12, 0.45, -0.14, 0.7, -0.17, 0.97));
  groove(cr, m, blue, m.curve(-0.04, 0.3, -0.05, 0.55, -0.07, 0.8, -0.08, 0.99));
  groove(cr, m, blue, m.curve(0.02, 0.42, 0.0, 0.62, 0.0, 0.82, 0.01, 0.99));
  // The mantle drawn over the raised forearms hangs from them in a
  // cascade of curved folds before the gown.
  // Its lower edge sags in a soft curve under the folds that hang
  // straight down from the forearm.
  // The mantle drawn over the forearms raised to the breast hangs from
  // them in a few soft folds, short enough that the red gown shows
  // below its sagging edge.
  m.move(cr, 0.0, 0.26);
  m.to(cr, 0.04, 0.28, 0.08, 0.28, 0.11, 0.25);
  m.to(cr, 0.14, 0.32, 0.15, 0.42, 0.16, 0.5);
  m.to(cr, 0.13, 0.53, 0.09, 0.55, 0.06, 0.54);
  m.to(cr, 0.03, 0.53, 0.01, 0.5, 0.0, 0.47);
  m.to(cr, -0.01, 0.4, -0.01, 0.32, 0.0, 0.26);
  cairo_close_path(cr);
  drape(c, m, blue, {0.07, 0.2, 2.5}, 83);
  groove(cr, m, blue, m.curve(0.05, 0.29, 0.05, 0.38, 0.055, 0.45, 0.06, 0.52));
  groove(cr, m, blue, m.curve(0.1, 0.27, 0.11, 0.36, 0.12, 0.44, 0.125, 0.52));
  hem(cr, m.curve(0.11, 0.25, 0.14, 0.32, 0.15, 0.42, 0.16, 0.5), kGoldHem, std::max(0.3, 0.006 * m.h));
  hem(cr, m.curve(-0.23, 1.0, -0.16, 0.99, -0.05, 1.0, 0.06, 0.99), kGoldHem, std::max(0.3, 0.006 * m.h));
  // The red sleeves at the wrists.
  for (double du : {0.0, 0.012}) {
    ellipse(cr, m.X(0.09 + du), m.Y(0.255 + du), 0.017 * m.h, 0.012 * m.h);
    set_rgb(cr, red * (du > 0 ? 0.75 : 1));
    cairo_fill(cr);
  }
  panel_head_front(cr, head);
  clasped_hands(c, m, 0.1, 0.245);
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
  // The shoulders slope from the neck, rounding over the arms.
  m.move(cr, -0.03, 0.145);
  m.to(cr, 0.03, 0.14, 0.09, 0.16, 0.115, 0.2);
  m.to(cr, 0.14, 0.3, 0.12, 0.5, 0.13, 0.7);
  m.to(cr, 0.14, 0.85, 0.15, 0.93, 0.16, 0.98);
  m.to(cr, 0.05, 0.99, -0.05, 0.985, -0.13, 0.975);
  m.to(cr, -0.12, 0.7, -0.13, 0.4, -0.115, 0.21);
  m.to(cr, -0.1, 0.17, -0.07, 0.15, -0.03, 0.145);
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
  // Both forearms raised before the breast, the hands wrung together in
  // grief, the sleeves green.
  sleeve_form(c, m, {-0.07, 0.21}, {-0.06, 0.36}, {0.03, 0.315}, 0.062, mix(green, {0.55, 0.62, 0.3}, 0.3));
  // The mantle's other end thrown over the forward shoulder, hiding that
  // arm; it falls in two broad folds, its hemmed edge down the breast.
  m.move(cr, 0.0, 0.148);
  m.to(cr, 0.06, 0.145, 0.11, 0.16, 0.13, 0.21);
  m.to(cr, 0.155, 0.3, 0.16, 0.4, 0.155, 0.48);
  m.to(cr, 0.145, 0.51, 0.125, 0.52, 0.108, 0.49);
  m.to(cr, 0.1, 0.4, 0.105, 0.32, 0.1, 0.26);
  m.to(cr, 0.09, 0.2, 0.05, 0.17, 0.0, 0.148);
  cairo_close_path(cr);
  drape(c, m, red, {0.115, 0.2, 2}, 93);
  groove(cr, m, red, m.curve(0.12, 0.24, 0.13, 0.32, 0.13, 0.4, 0.125, 0.48));
  hem(cr, m.curve(0.0, 0.15, 0.07, 0.18, 0.1, 0.24, 0.108, 0.49), kGoldHem, std::max(0.3, 0.006 * m.h));
  panel_head_front(cr, head);
  wrung_hands(c, m, 0.068, 0.285);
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
