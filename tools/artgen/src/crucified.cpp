// Christ alive on the cross, modelled as the early painters did it: the
// light falls from the left, the body is rounded by shade along its right
// edge, the chest, ribs and belly are drawn in soft strokes.
#include "crucified.hpp"

#include <cmath>
#include <utility>

#include "body_field.hpp"
#include "cross_heads.hpp"
#include "drapery.hpp"
#include "perizoma.hpp"

namespace artgen {
namespace {

// The Romanesque painter's warm pale flesh, laid in three layers over a
// greenish-brown shade and bounded by a dark line; the icon painter's
// ochre over an olive sankir, raised in four layers to the highlights.
const FleshTones kWarmFlesh{.deep = {0.36, 0.27, 0.17},
                            .shade = {0.58, 0.46, 0.31},
                            .mid = {0.82, 0.69, 0.52},
                            .light = {0.94, 0.85, 0.70},
                            .high = {0.99, 0.95, 0.85},
                            .contour = {0.27, 0.14, 0.08},
                            .contour_width = 0.5,
                            .contour_alpha = 0.95,
                            .steps = 3,
                            .lx = -0.45,
                            .ly = -0.3,
                            .lz = 0.8,
                            .wrap = 0.45,
                            .cavity = 0.25};
const FleshTones kIconFlesh{.deep = {0.22, 0.17, 0.08},
                            .shade = {0.38, 0.30, 0.14},
                            .mid = {0.62, 0.46, 0.25},
                            .light = {0.80, 0.62, 0.38},
                            .high = {0.93, 0.80, 0.60},
                            .contour = {0.22, 0.11, 0.05},
                            .contour_width = 0.45,
                            .contour_alpha = 0.95,
                            .steps = 4,
                            .lx = -0.5,
                            .ly = -0.4,
                            .lz = 0.75,
                            .wrap = 0.15,
                            .cavity = 0.4};
constexpr Rgb kBlood{0.62, 0.05, 0.04};
using P = FormPoint;

// An arm held out to the nail: the deltoid over the shoulder, the biceps
// full, the arm narrowing at the elbow and swelling again below it.
void arm(FigureForm& f, int s, P sh, P el, P wr, double k) {
  f.ball(sh.x, sh.y, 0.04 * k, 0, 0.8);
  f.mass(sh.x, sh.y, 0.036 * k, el.x, el.y, 0.023 * k, 0, 0.8);
  f.mass(sh.x + s * 0.04, sh.y - 0.004, 0.028 * k, el.x - s * 0.03, el.y - 0.002, 0.022 * k, 0.006, 0.8);
  f.ball(el.x, el.y, 0.022 * k, 0, 0.8);
  // The forearm swells below the elbow with the muscles that close the
  // hand, then narrows to a wrist still broad from the front.
  const P fo{el.x + (wr.x - el.x) * 0.3, el.y + (wr.y - el.y) * 0.3};
  f.mass(el.x, el.y, 0.024 * k, fo.x, fo.y - 0.003, 0.028 * k, 0.005, 0.8);
  f.mass(fo.x, fo.y - 0.001, 0.027 * k, wr.x, wr.y, 0.017 * k, 0, 0.8);
  f.relief(fo.x - s * 0.01, fo.y + 0.008 * k, wr.x - s * 0.02, wr.y + 0.004, 0.006, -0.003);
  // The groove under the biceps, the elbow's crease.
  f.relief(sh.x + s * 0.04, sh.y + 0.018 * k, el.x - s * 0.01, el.y + 0.012 * k, 0.009, -0.005);
  f.relief(el.x - s * 0.006, el.y - 0.006, el.x + s * 0.004, el.y + 0.004, 0.006, -0.004);
}

// The open hand nailed through the palm, seen from the palm's side: the
// palm broad at the knuckles, four long fingers along the beam, the thumb
// turned up; spread fans them (0 holds them together as one flat blade),
// bend curls their tips.
void open_hand(FigureForm& f, int s, P wr, double dir, double len, double spread, double bend0) {
  const double cs = std::cos(dir), sn = std::sin(dir);
  // a along the forearm, b up (towards the thumb), in figure units.
  auto at = [&](double a, double b) {
    return P{wr.x + (cs * a + sn * b * s) * len, wr.y + (sn * a - cs * b * s) * len};
  };
  const P heel = at(0.05, 0), kn = at(0.45, 0);
  f.mass(heel.x, heel.y, 0.15 * len, kn.x, kn.y, 0.2 * len, 0, 0.5);
  f.ball(at(0.2, 0.08).x, at(0.2, 0.08).y, 0.1 * len, 0.02 * len, 0.6);  // the ball of the thumb
  const double ys[4] = {0.12, 0.04, -0.04, -0.12}, ls[4] = {0.46, 0.52, 0.48, 0.38};
  for (int i = 0; i < 4; ++i) {
    const double fan = (0.06 - 0.08 * i) * spread, bend = bend0;
    const P k = at(0.45, ys[i] * 0.9), j{k.x + (cs * std::cos(fan) + sn * std::sin(fan) * s) * ls[i] * 0.55 * len,
                                         k.y + (sn * std::cos(fan) - cs * std::sin(fan) * s) * ls[i] * 0.55 * len};
    const double fb = fan - bend * (i < 2 ? 0.6 : 1.0);
    const P t{j.x + (cs * std::cos(fb) + sn * std::sin(fb) * s) * ls[i] * 0.45 * len,
              j.y + (sn * std::cos(fb) - cs * std::sin(fb) * s) * ls[i] * 0.45 * len};
    f.mass(k.x, k.y, 0.056 * len, j.x, j.y, 0.05 * len, 0, 0.8);
    f.mass(j.x, j.y, 0.05 * len, t.x, t.y, 0.042 * len, 0, 0.8);
  }
  // The thumb lies along the palm's edge, a little apart from the index.
  const P t0 = at(0.2, 0.14), t1 = at(0.36, 0.2), t2 = at(0.48, 0.22);
  f.mass(t0.x, t0.y, 0.065 * len, t1.x, t1.y, 0.05 * len, 0, 0.8);
  f.mass(t1.x, t1.y, 0.05 * len, t2.x, t2.y, 0.042 * len, 0, 0.8);
  // Held together, the fingers are parted only by the shade between them.
  if (spread < 0.3)
    for (int i = 0; i < 3; ++i) {
      const double b = (ys[i] + ys[i + 1]) / 2 * 0.9;
      const P g0 = at(0.5, b), g1 = at(0.5 + 0.4 * ls[i], b - 0.02);
      f.relief(g0.x, g0.y, g1.x, g1.y, 0.03 * len, -0.012 * len);
    }
  // The crease across the palm.
  const P c0 = at(0.18, -0.04), c1 = at(0.4, 0.06);
  f.relief(c0.x, c0.y, c1.x, c1.y, 0.025 * len, -0.02 * len);
}

// A leg standing: the thigh full, the kneecap, the calf swelling beside
// the shin, the ankle slender; the foot seen from the front, hanging from
// the ankle to the footrest, its toes in a row along the tip.
// full widens the thigh and the calf (the bare Romanesque legs are
// sturdy columns, not sticks).
void standing_leg(FigureForm& f, P hip, P knee, P ankle, P tip, int s, double full = 1) {
  const P thigh{hip.x + (knee.x - hip.x) * 0.4, hip.y + (knee.y - hip.y) * 0.4};
  f.mass(hip.x, hip.y, 0.052 * full, thigh.x, thigh.y, 0.046 * full, 0, 0.8);
  f.mass(thigh.x, thigh.y, 0.046 * full, knee.x, knee.y - 0.025, 0.028 * full, 0, 0.8);
  // The long muscle on the front of the thigh, ending above the knee.
  f.mass(hip.x - s * 0.004, hip.y + 0.05, 0.034, knee.x - s * 0.004, knee.y - 0.04, 0.022, 0.008, 0.8);
  f.ball(knee.x, knee.y, 0.027, 0, 0.8);
  f.ball(knee.x - s * 0.002, knee.y - 0.006, 0.016, 0.01, 0.8);  // the kneecap
  // Soft hollows under and above the knee: the painters round the knee,
  // they do not dissect it.
  f.relief(knee.x - 0.014, knee.y + 0.02, knee.x + 0.014, knee.y + 0.02, 0.01, -0.0025);
  f.relief(knee.x - 0.016, knee.y - 0.03, knee.x + 0.012, knee.y - 0.026, 0.009, -0.002);
  // The calf swells on the outer side of the shin, high under the knee,
  // and thins to a slender ankle.
  const P calf{knee.x + (ankle.x - knee.x) * 0.3 + s * 0.004, knee.y + (ankle.y - knee.y) * 0.3};
  f.mass(knee.x, knee.y + 0.012, 0.026, ankle.x, ankle.y - 0.02, 0.015, 0, 0.8);
  f.mass(knee.x + s * 0.004, knee.y + 0.03, 0.028 * full, calf.x, calf.y, 0.034 * full, 0.004, 0.8);
  f.mass(calf.x, calf.y, 0.034 * full, ankle.x + s * 0.002, ankle.y - 0.05, 0.018 * full, 0.002, 0.8);
  f.mass(ankle.x, ankle.y - 0.02, 0.015, ankle.x, ankle.y, 0.015, 0, 0.8);
  f.relief(knee.x - s * 0.006, knee.y + 0.04, ankle.x - s * 0.003, ankle.y - 0.03, 0.008, 0.003);  // the shin
  // The ankle bones, the foot widening to the ball, the toes.
  for (int k : {-1, 1}) f.ball(ankle.x + k * 0.013, ankle.y + 0.002, 0.007, 0.005, 0.8);
  f.mass(ankle.x, ankle.y, 0.018, tip.x, tip.y - 0.022, 0.024, 0, 0.5);
  const double in = -s;
  const double rad[5] = {0.0085, 0.0065, 0.006, 0.0055, 0.005};
  double u = tip.x + in * 0.018;
  for (int i = 0; i < 5; ++i) {
    f.mass(u, tip.y - 0.02, rad[i], u - in * 0.001, tip.y - 0.006 - 0.0018 * i, rad[i] * 0.9, 0.002, 0.8);
    u -= in * (rad[i] + rad[std::min(i + 1, 4)]) * 0.95;
  }
}

void nail(cairo_t* cr, double x, double y, double r, double bleed) {
  set_rgb(cr, kBlood);
  cairo_move_to(cr, x - r * 0.5, y);
  cairo_line_to(cr, x + r * 0.5, y);
  cairo_line_to(cr, x, y + bleed);
  cairo_close_path(cr);
  cairo_fill(cr);
  set_rgb(cr, {0.12, 0.08, 0.06});
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_fill(cr);
}

// The robe's cloth in the icon painter's three tones, light on every
// ridge.
FleshTones robe_tones(Rgb robe) {
  FleshTones t;
  t.deep = robe * 0.3;
  t.shade = robe * 0.58;
  t.mid = robe * 0.85;
  t.light = robe * 1.15;
  t.high = mix(robe * 1.2, Rgb{0.93, 0.82, 0.92}, 0.3);
  t.contour = paint::kOutline;
  t.contour_width = 0.4;
  t.steps = 3;
  t.lx = -0.5, t.ly = -0.45, t.lz = 0.75, t.wrap = 0.35, t.cavity = 0.5;
  return t;
}

// A long sleeve on the arm held straight out, from the sloping shoulder
// to the wrist: a full tube of cloth hanging a little below the arm,
// creased where it gathers at the elbow and the wrist, a gold cuff.
void sleeve(Canvas& c, double cx, double top, double h, int s, P sh, P wr, Rgb robe) {
  FigureForm f{cx, top, h, {}};
  f.f.blend = 0.6;
  const P el{sh.x + (wr.x - sh.x) * 0.5, sh.y + (wr.y - sh.y) * 0.5 + 0.006};
  // The colobium's sleeve is cut wide: it widens from the shoulder to a
  // broad open end, the cloth hanging deeper below the arm than above.
  f.mass(sh.x - s * 0.01, sh.y + 0.012, 0.042, el.x, el.y + 0.006, 0.042, 0, 0.7);
  f.mass(el.x, el.y + 0.006, 0.042, wr.x, wr.y + 0.008, 0.052, 0, 0.7);
  // The cloth hanging under the arm, and the creases across it.
  f.mass(sh.x + s * 0.02, sh.y + 0.035, 0.02, wr.x - s * 0.02, wr.y + 0.03, 0.03, -0.01, 0.6);
  // Long folds along the sleeve, sagging a little between shoulder and
  // wrist as the cloth hangs from the arm.
  for (double dy : {0.008, 0.024}) {
    const P m{el.x, el.y + dy + 0.006};
    f.relief(sh.x + s * 0.02, sh.y + dy, m.x, m.y, 0.008, -0.004);
    f.relief(m.x, m.y, wr.x - s * 0.02, wr.y + dy * 0.6, 0.008, -0.004);
  }
  f.relief(sh.x + s * 0.02, sh.y - 0.01, wr.x - s * 0.03, wr.y - 0.012, 0.012, 0.004);  // the lit top
  const double x0 = std::min(sh.x, wr.x) - 0.06, x1 = std::max(sh.x, wr.x) + 0.04;
  f.paint(c, robe_tones(robe), x0, sh.y - 0.06, x1, sh.y + 0.12);
  // The gold cuff along the sleeve's open end.
  cairo_t* cr = c.cr();
  const double w = std::max(0.7, 0.014 * h);
  const double ux = cx + (wr.x + s * 0.036) * h, uy = top + (wr.y + 0.01) * h;
  hem(cr, {ux, uy - 0.046 * h, ux + s * 0.004 * h, uy - 0.016 * h, ux + s * 0.004 * h, uy + 0.016 * h, ux, uy + 0.048 * h},
      {0.93, 0.72, 0.30}, w);
}

// The long tunic without sleeves below the elbow, from the neck to above
// the ankles, its two gold stripes (clavi) from the shoulders, a belt.
void colobium(Canvas& c, double cx, double top, double h, double sh_y, Rgb robe) {
  auto X = [&](double u) { return cx + u * h; };
  auto Y = [&](double v) { return top + v * h; };
  const Rgb gold{0.93, 0.72, 0.30}, line = paint::kOutline;
  const double lw = std::max(0.5, 0.007 * h);
  const double belt = 0.42, hem_y = 0.86;
  cairo_t* cr = c.cr();
  // The long tunic without sleeves but for short ones: the cloth blouses
  // over the belt, the skirt flares a little to a hem that waves with
  // its folds.
  // The shoulders slope from the neck under the sleeves, which are
  // painted over them.
  cairo_move_to(cr, X(-0.03), Y(sh_y - 0.012));
  cairo_curve_to(cr, X(-0.06), Y(sh_y - 0.016), X(-0.09), Y(sh_y - 0.01), X(-0.12), Y(sh_y + 0.01));
  cairo_line_to(cr, X(-0.125), Y(sh_y + 0.06));
  cairo_line_to(cr, X(-0.1), Y(sh_y + 0.065));
  cairo_curve_to(cr, X(-0.115), Y(0.33), X(-0.118), Y(0.39), X(-0.106), Y(belt));
  cairo_curve_to(cr, X(-0.118), Y(0.55), X(-0.13), Y(0.72), X(-0.145), Y(hem_y));
  // The hem: up over each fold's ridge and down into its trough.
  // The folds fan out with the skirt, so the hem's waves are wider apart
  // than the folds at the belt.
  const double hem_pts[][2] = {{-0.138, 0.872}, {-0.076, 0.862}, {-0.014, 0.876},
                               {0.048, 0.864},  {0.11, 0.874},   {0.145, 0.858}};
  double px = -0.145, py = hem_y;
  for (auto& p : hem_pts) {
    cairo_curve_to(cr, X(px + 0.015), Y(py + 0.008), X(p[0] - 0.015), Y(p[1] + 0.004), X(p[0]), Y(p[1]));
    px = p[0], py = p[1];
  }
  cairo_curve_to(cr, X(0.13), Y(0.72), X(0.118), Y(0.55), X(0.106), Y(belt));
  cairo_curve_to(cr, X(0.118), Y(0.39), X(0.115), Y(0.33), X(0.1), Y(sh_y + 0.065));
  cairo_line_to(cr, X(0.125), Y(sh_y + 0.06));
  cairo_line_to(cr, X(0.12), Y(sh_y + 0.02));
  cairo_curve_to(cr, X(0.09), Y(sh_y - 0.01), X(0.06), Y(sh_y - 0.016), X(0.03), Y(sh_y - 0.012));
  cairo_curve_to(cr, X(0.01), Y(sh_y + 0.02), X(-0.01), Y(sh_y + 0.02), X(-0.03), Y(sh_y - 0.012));
  cairo_close_path(cr);
  // The cloth modelled as a height field lit from the upper left: the
  // round body under it, the tunic bloused over the belt, the skirt in
  // deep folds that part as they fall to the hem; laid in the icon
  // painter's three tones of the robe, light on every ridge.
  const FleshTones tones = robe_tones(robe);
  auto height = [&](double x, double y) {
    const double u = (x - cx) / h, v = (y - top) / h;
    const double half = v < belt ? 0.11 : 0.106 + 0.04 * clamp01((v - belt) / (hem_y - belt));
    const double q = std::clamp(u / half, -1.0, 1.0);
    double z = 0.06 * std::sqrt(1 - q * q);
    if (v > belt) {
      // Folds down the skirt, deepening towards the hem, their ridges
      // under the gold lines laid on them.
      const double deep = smoothstep(belt, belt + 0.2, v);
      const double k = std::cos((u * 0.106 / half + 0.122) / 0.045 * 2 * M_PI);
      z += (0.005 + 0.012 * deep) * (k > 0 ? k : -std::pow(-k, 0.6));
      // The cloth bloused over the belt hangs in a soft roll below it.
      z += 0.012 * std::exp(-std::pow((v - belt - 0.015) / 0.02, 2));
    } else {
      // Shallow folds drawn in from the shoulders to the belt.
      const double k = std::cos((q * 2 + (v - 0.3) * 4 * q) * M_PI);
      z += 0.005 * k * smoothstep(sh_y + 0.03, belt, v);
      z += 0.01 * std::exp(-std::pow((v - belt + 0.012) / 0.018, 2));
    }
    return z * h;
  };
  Texture cloth(int(std::ceil(cx + 0.3 * h)) + 4, int(std::ceil(top + h)) + 4, [&](double x, double y) {
    const double e = 0.15;
    const double gx = (height(x + e, y) - height(x - e, y)) / (2 * e);
    const double gy = (height(x, y + e) - height(x, y - e)) / (2 * e);
    const double n = std::sqrt(gx * gx + gy * gy + 1);
    double l = clamp01(((0.55 * gx + 0.4 * gy + 0.73) / n - 0.2) / 0.95);
    const double f = l * 3 - std::floor(l * 3);
    l = (std::floor(l * 3) + smoothstep(0.3, 0.7, f)) / 3;
    return flesh_ramp(tones, l);
  });
  cloth.use(cr);
  cairo_fill_preserve(cr);
  cairo_path_t* outline = cairo_copy_path(cr);
  set_rgb(cr, line);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
  // The skirt hangs in deep vertical folds: bands of shade across it, the
  // troughs narrow and dark, the ridges broad, each ridge catching a thin
  // pale light that fades out towards the belt (gold lines on every
  // ridge would cage the robe in stripes beside the clavi).
  const double troughs[] = {-0.1, -0.055, -0.01, 0.035, 0.08, 0.125};
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, outline);
  cairo_clip(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (double t : troughs) {
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, Y(belt + 0.08), 0, Y(hem_y));
    const Rgb lit = mix(robe * 1.3, Rgb{0.95, 0.85, 0.95}, 0.35);
    cairo_pattern_add_color_stop_rgba(fade, 0, lit.r, lit.g, lit.b, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0.5, lit.r, lit.g, lit.b, 0.55);
    cairo_pattern_add_color_stop_rgba(fade, 1, lit.r, lit.g, lit.b, 0.7);
    cairo_set_source(cr, fade);
    cairo_set_line_width(cr, std::max(0.3, 0.005 * h));
    const double r = t - 0.022;  // on the ridge, which spreads with the skirt
    cairo_move_to(cr, X(r * 1.07), Y(belt + 0.08));
    cairo_curve_to(cr, X(r * 1.15), Y(0.6), X(r * 1.26), Y(0.72), X(r * 1.36), Y(hem_y - 0.02));
    cairo_stroke(cr);
    cairo_pattern_destroy(fade);
  }
  cairo_restore(cr);
  cairo_path_destroy(outline);
  // On the breast the cloth is drawn in to the belt in shallow curves;
  // the sleeves crease at the armpit.
  for (int s : {-1, 1}) {
    fold(cr, {X(s * 0.085), Y(sh_y + 0.03), X(s * 0.08), Y(0.3), X(s * 0.06), Y(0.37), X(s * 0.035), Y(belt - 0.01)},
         robe, lw * 0.9, -0.5 * lw, 0);
    fold(cr, {X(s * 0.1), Y(0.3), X(s * 0.1), Y(0.36), X(s * 0.09), Y(0.39), X(s * 0.075), Y(belt - 0.008)}, robe,
         lw * 0.8, -0.5 * lw, 0);
  }
  // The clavi from the shoulders to the hem, gold.
  for (int s : {-1, 1}) {
    hem(cr, {X(s * 0.055), Y(sh_y - 0.01), X(s * 0.058), Y(0.33), X(s * 0.056), Y(0.38), X(s * 0.054), Y(belt)}, gold,
        std::max(0.7, 0.012 * h));
    hem(cr, {X(s * 0.054), Y(belt), X(s * 0.06), Y(0.6), X(s * 0.066), Y(0.75), X(s * 0.074), Y(hem_y)}, gold,
        std::max(0.7, 0.012 * h));
  }
  // The belt, knotted in front, its two ends hanging.
  hem(cr, {X(-0.108), Y(belt - 0.01), X(-0.04), Y(belt + 0.005), X(0.04), Y(belt + 0.005), X(0.108), Y(belt - 0.01)},
      gold, std::max(0.9, 0.016 * h));
  for (double s : {-1.0, 1.0})
    hem(cr, {X(0.0), Y(belt), X(s * 0.012), Y(belt + 0.04), X(s * 0.008), Y(belt + 0.08), X(s * 0.02), Y(belt + 0.12)},
        gold, std::max(0.6, 0.01 * h));
  set_rgb(cr, gold);
  ellipse(cr, X(0.0), Y(belt), std::max(0.7, 0.014 * h), std::max(0.6, 0.011 * h));
  cairo_fill(cr);
  // The hem and the neck bordered in gold, set with pearls.
  cairo_move_to(cr, X(-0.145), Y(hem_y - 0.012));
  px = -0.145, py = hem_y - 0.012;
  for (auto& p : hem_pts) {
    cairo_curve_to(cr, X(px + 0.015), Y(py + 0.008), X(p[0] - 0.015), Y(p[1] - 0.008), X(p[0]), Y(p[1] - 0.012));
    px = p[0], py = p[1] - 0.012;
  }
  set_rgb(cr, gold);
  cairo_set_line_width(cr, std::max(0.9, 0.016 * h));
  cairo_stroke(cr);
  hem(cr,
      {X(-0.032), Y(sh_y - 0.006), X(-0.012), Y(sh_y + 0.022), X(0.012), Y(sh_y + 0.022), X(0.032), Y(sh_y - 0.006)},
      gold, std::max(0.8, 0.012 * h));
  if (h >= 50) {
    set_rgb(cr, {0.98, 0.95, 0.86});
    for (double u = -0.12; u <= 0.125; u += 0.045) {
      ellipse(cr, X(u), Y(hem_y - 0.004 + 0.006 * std::sin(u * 140)), 0.0045 * h, 0.0045 * h);
      cairo_fill(cr);
    }
  }
}

}  // namespace

void crucified(Canvas& c, double cx, double top, double h, double span, bool robed, Rgb robe) {
  cairo_t* cr = c.cr();
  auto at = [&](double u, double v) { return P{cx + u * h, top + v * h}; };
  const FleshTones& tones = robed ? kIconFlesh : kWarmFlesh;
  const double lw = std::max(0.5, 0.006 * h);
  // The head upright, looking out.
  const CrossHead head{.manner = robed ? CrossHeadManner::Byzantine : CrossHeadManner::Romanesque,
                       .cx = cx,
                       .cy = top + 0.075 * h,
                       .size = (robed ? 0.148 : 0.13) * h};  // the Holy Face is large, as on the carved crosses
  halo(cr, cx, top + 0.07 * h, (robed ? 0.14 : 0.12) * h, true);
  cross_head_back(cr, head);
  // The legs, each its own form so a line parts them: knees straight,
  // the feet side by side on the footrest the painting supplies at about
  // 0.99 of the height.
  const double hip_y = 0.5, knee_y = 0.72, ankle_y = 0.915;
  for (int s : {-1, 1}) {
    FigureForm leg{cx, top, h, {}};
    standing_leg(leg, {s * 0.038, hip_y}, {s * 0.028, knee_y}, {s * 0.021, ankle_y}, {s * 0.031, 0.99}, s,
                 robed ? 1.0 : 1.2);
    leg.paint(c, tones, s < 0 ? -0.11 : -0.02, 0.42, s < 0 ? 0.02 : 0.11, 1.01);
    const P ankle = at(s * 0.021, ankle_y);
    nail(cr, ankle.x + s * 0.006 * h, ankle.y + 0.03 * h, std::max(0.25, 0.004 * h), 0.004 * h);
  }
  // The body and the arms in one form, the shoulders swelling into the
  // arms: a broad chest, the ribs, the belly in the painters' three
  // swells over the navel.
  const double sh_y = 0.175, hand_y = robed ? 0.178 : 0.165;
  const double reach = span / 2 / h;
  const double k = 1.38;  // the living Christ's arms are held out full and strong
  FigureForm body{cx, top, h, {}};
  body.f.blend = 0.8;
  double dirs[2];
  for (int s : {-1, 1}) {
    const P sh{s * 0.095, sh_y + 0.01}, el{s * (0.085 + (reach - 0.085) * 0.48), (sh_y + hand_y) / 2 + 0.01};
    // In the colobium the hand comes out of the wide cuff, its heel
    // still inside it, so it is set further in and drawn larger.
    const P wr{s * (reach - (robed ? 0.155 : 0.07)), hand_y};
    const P from = robed ? sh : el;  // the sleeved arm is one straight line
    dirs[s > 0] = std::atan2(wr.y - from.y, wr.x - from.x);
    if (!robed) arm(body, s, sh, el, wr, k);  // in the colobium the sleeves are the arms
    open_hand(body, s, wr, dirs[s > 0], robed ? 0.165 : 0.13, robed ? 0.18 : 0.34, robed ? 0.0 : 0.12);
  }
  body.mass(0, 0.13, 0.03, 0, 0.175, 0.034, 0, 0.7);  // the neck
  body.mass(0, 0.215, 0.093, 0, 0.3, 0.078, 0, 0.6);
  for (int s : {-1, 1}) body.ball(s * 0.045, 0.228, 0.044, 0.006, 0.6);
  body.mass(0, 0.33, 0.072, 0, 0.44, 0.07, 0, 0.6);
  body.mass(-0.04, 0.49, 0.06, 0.04, 0.49, 0.06, 0, 0.6);
  for (int s : {-1, 1}) {
    // The collarbones, the lower edge of the breast, two ribs and the
    // arch of the ribs.
    body.relief_line({{s * 0.012, 0.178}, {s * 0.045, 0.17}, {s * 0.08, 0.172}}, 0.008, 0.004);
    body.relief_line({{s * 0.085, 0.24}, {s * 0.06, 0.262}, {s * 0.02, 0.264}, {0, 0.256}}, 0.016, -0.007);
    for (int i = 0; i < 2; ++i) {
      const double v = 0.285 + 0.025 * i;
      body.relief_line({{s * 0.078, v - 0.01}, {s * 0.06, v + 0.004}, {s * 0.042, v + 0.008}}, 0.013, -0.0012);
    }
    body.relief_line({{0, 0.3}, {s * 0.035, 0.318}, {s * 0.068, 0.35}}, 0.018, -0.004);
  }
  body.relief(0, 0.19, 0, 0.3, 0.01, -0.004);
  // The Romanesque belly in three broad stacked swells, each parted from
  // the next by a wide shallow arch with no line down the middle: a
  // pattern of the painters, not an athlete's muscles.
  for (double v : {0.345, 0.395})
    body.relief_line({{-0.065, v + 0.022}, {-0.035, v + 0.004}, {0, v}, {0.035, v + 0.004}, {0.065, v + 0.022}},
                     0.02, -0.0018);
  body.relief(-0.002, 0.432, 0.002, 0.434, 0.006, -0.006);  // the navel
  body.paint(c, tones, -reach - 0.02, 0.1, reach + 0.02, 0.56);
  for (int s : {-1, 1}) {
    const P wr = at(s * (reach - (robed ? 0.155 : 0.07)), hand_y);
    const double dir = dirs[s > 0];
    const double to_palm = robed ? 0.08 : 0.034;
    const P palm{wr.x + std::cos(dir) * to_palm * h, wr.y + std::sin(dir) * to_palm * h};
    nail(cr, palm.x, palm.y, std::max(0.4, 0.0085 * h), 0.018 * h);
  }
  if (robed) {
    colobium(c, cx, top, h, sh_y, robe);
    for (int s : {-1, 1}) sleeve(c, cx, top, h, s, {s * 0.095, sh_y + 0.006}, {s * (reach - 0.16), hand_y}, robe);
    cross_head_front(cr, head);
    return;
  }
  perizoma(c, cx, top, h);
  (void)lw;
  cross_head_front(cr, head);
}

}  // namespace artgen
