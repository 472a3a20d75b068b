// Flesh is pale and cool in the shadows, as dead flesh was painted; the
// light comes from the left. The body hangs in a gentle S: the head to
// the left, the chest hanging under the arms, the hips out to the
// right, the knees bent back to the left over the crossed feet.
#include "crucified_panel.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "drapery.hpp"
#include "limb.hpp"
#include "ornament.hpp"
#include "panel_head.hpp"

namespace artgen {
namespace {

constexpr Rgb kLight{0.94, 0.87, 0.75};
constexpr Rgb kMid{0.82, 0.68, 0.54};
constexpr Rgb kShade{0.52, 0.40, 0.30};
constexpr Rgb kBlood{0.58, 0.04, 0.03};

struct P {
  double x, y;
};

void flesh(cairo_t* cr, double x_lit, double x_dark, double lw) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x_lit, 0, x_dark, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, kLight.r, kLight.g, kLight.b);
  cairo_pattern_add_color_stop_rgb(p, 0.55, kMid.r, kMid.g, kMid.b);
  cairo_pattern_add_color_stop_rgb(p, 1, kShade.r, kShade.g, kShade.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set_rgb(cr, kShade * 0.6, 0.9);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
}

void shade_stroke(cairo_t* cr, Curve c, double w, double alpha, Rgb col = kShade) {
  set_rgb(cr, col, alpha);
  cairo_set_line_width(cr, w);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, c.x0, c.y0);
  cairo_curve_to(cr, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3);
  cairo_stroke(cr);
}

void trickle(cairo_t* cr, P a, double len, double w) {
  set_rgb(cr, kBlood, 0.9);
  cairo_set_line_width(cr, w);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, a.x, a.y);
  cairo_curve_to(cr, a.x + 0.1 * len, a.y + 0.4 * len, a.x - 0.1 * len, a.y + 0.7 * len, a.x, a.y + len);
  cairo_stroke(cr);
}

// The nailed hand, the palm to us, the fingers curled in death over the
// beam; dir the forearm's direction, s -1 for the left hand. The palm
// carries on from the wrist without a seam; the fingers bend at the
// knuckles and again at the middle joints, so they hook down over the
// wood, each parted from the next by a line of shade.
void hand(cairo_t* cr, P wrist, double dir, double len, int s, double lw) {
  cairo_save(cr);
  cairo_translate(cr, wrist.x, wrist.y);
  cairo_rotate(cr, dir);
  cairo_scale(cr, len, s < 0 ? -len : len);  // local -y is the thumb's side
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const double edge = 0.45 * lw / len;
  auto digit = [&](double x0, double y0, double x1, double y1, double x2, double y2, double w, Rgb c) {
    for (int pass = 0; pass < 2; ++pass) {
      cairo_move_to(cr, x0, y0);
      cairo_curve_to(cr, x1, y1, x1, y1, x2, y2);
      set_rgb(cr, pass ? c : kShade * 0.55);
      cairo_set_line_width(cr, pass ? w : w + 2 * edge);
      cairo_stroke(cr);
    }
  };
  // Four fingers, index to little, from the knuckles: out along the
  // beam, then hooked down, the little finger shortest and most curled.
  const double ys[4] = {-0.12, -0.04, 0.04, 0.115}, ls[4] = {1.0, 1.06, 0.98, 0.82};
  for (int i = 3; i >= 0; --i)
    digit(0.48, ys[i], 0.5 + 0.3 * ls[i], ys[i] + 0.02, 0.56 + 0.2 * ls[i], ys[i] + 0.26 * ls[i] + 0.03 * i, 0.078,
          mix(kLight, kMid, 0.15 + 0.22 * i));
  // The palm: as wide as the wrist where it leaves it, broadening to the
  // knuckles; lit along the thumb's side.
  cairo_move_to(cr, -0.02, -0.13);
  cairo_curve_to(cr, 0.15, -0.2, 0.36, -0.2, 0.5, -0.17);
  cairo_curve_to(cr, 0.55, -0.06, 0.55, 0.07, 0.5, 0.16);
  cairo_curve_to(cr, 0.34, 0.18, 0.15, 0.16, -0.02, 0.13);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, -0.2, 0, 0.18);
  cairo_pattern_add_color_stop_rgb(p, 0, kLight.r, kLight.g, kLight.b);
  cairo_pattern_add_color_stop_rgb(p, 1, kMid.r, kMid.g, kMid.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Its outline on the outer sides only, not across the wrist.
  cairo_move_to(cr, 0.1, -0.185);
  cairo_curve_to(cr, 0.25, -0.2, 0.4, -0.19, 0.5, -0.17);
  cairo_move_to(cr, 0.5, 0.16);
  cairo_curve_to(cr, 0.34, 0.18, 0.2, 0.17, 0.1, 0.15);
  set_rgb(cr, kShade * 0.55, 0.9);
  cairo_set_line_width(cr, edge * 2);
  cairo_stroke(cr);
  // The ball of the thumb shaded, the thumb lying along the beam.
  ellipse(cr, 0.2, 0.05, 0.14, 0.08);
  set_rgb(cr, kShade, 0.35);
  cairo_fill(cr);
  digit(0.14, -0.14, 0.34, -0.26, 0.48, -0.24, 0.1, kLight);
  cairo_restore(cr);
}

void nail_head(cairo_t* cr, P at, double r) {
  set_rgb(cr, {0.12, 0.10, 0.09});
  cairo_arc(cr, at.x, at.y, r, 0, 2 * M_PI);
  cairo_fill(cr);
  set_rgb(cr, {0.45, 0.40, 0.36}, 0.8);
  cairo_arc(cr, at.x - 0.25 * r, at.y - 0.25 * r, 0.4 * r, 0, 2 * M_PI);
  cairo_fill(cr);
}

// A foot hanging from the ankle, seen three-quarters from its inner
// side: the heel rounded at the back, the arch, the ball, the toes at the
// tip; the instep towards us. angle swings the toes (+ to the picture's
// left), side mirrors it so the heel lies on the outer side. Returns the
// point of the instep where the nail goes through.
P hanging_foot(cairo_t* cr, P ankle, double len, double angle, int side, double lw) {
  cairo_save(cr);
  cairo_translate(cr, ankle.x, ankle.y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, side * len, len);
  auto outline = [&](bool closed) {
    // From above the ankle (hidden in the leg) down the instep to the
    // toes, round the big toe, up the sole to the ball, the arch and
    // the heel, and up the tendon behind.
    cairo_move_to(cr, -0.2, -0.15);
    cairo_curve_to(cr, -0.22, 0.2, -0.26, 0.55, -0.18, 0.86);
    cairo_curve_to(cr, -0.14, 1.0, 0.02, 1.04, 0.1, 0.98);
    cairo_curve_to(cr, 0.2, 0.9, 0.24, 0.78, 0.26, 0.66);
    cairo_curve_to(cr, 0.24, 0.5, 0.22, 0.42, 0.26, 0.34);
    cairo_curve_to(cr, 0.36, 0.28, 0.38, 0.12, 0.27, 0.04);
    cairo_curve_to(cr, 0.22, -0.02, 0.2, -0.08, 0.2, -0.15);
    if (closed) cairo_close_path(cr);
  };
  outline(true);
  cairo_pattern_t* p = cairo_pattern_create_linear(-0.25, 0, 0.35, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, kLight.r, kLight.g, kLight.b);
  cairo_pattern_add_color_stop_rgb(p, 0.6, kMid.r, kMid.g, kMid.b);
  cairo_pattern_add_color_stop_rgb(p, 1, kShade.r, kShade.g, kShade.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double u = lw / len;
  outline(false);
  set_rgb(cr, kShade * 0.6, 0.9);
  cairo_set_line_width(cr, u);
  cairo_stroke(cr);
  // The ankle bone, the shade of the arch, the toes' partings.
  ellipse(cr, 0.04, 0.1, 0.09, 0.08);
  set_rgb(cr, kLight, 0.6);
  cairo_fill(cr);
  cairo_move_to(cr, 0.22, 0.4);
  cairo_curve_to(cr, 0.16, 0.5, 0.16, 0.6, 0.22, 0.7);
  set_rgb(cr, kShade, 0.6);
  cairo_set_line_width(cr, 1.4 * u);
  cairo_stroke(cr);
  set_rgb(cr, kShade * 0.7, 0.85);
  cairo_set_line_width(cr, 0.8 * u);
  for (double t : {-0.1, 0.0, 0.1}) {
    cairo_move_to(cr, t - 0.04, 0.82 + 0.3 * std::fabs(t));
    cairo_line_to(cr, t - 0.02, 0.96 - 0.2 * std::fabs(t + 0.04));
  }
  cairo_stroke(cr);
  double nx = -0.02, ny = 0.42;
  cairo_user_to_device(cr, &nx, &ny);
  cairo_restore(cr);
  cairo_device_to_user(cr, &nx, &ny);
  return {nx, ny};
}

}  // namespace

void crucified_panel(cairo_t* cr, double cx, double top, double h) {
  auto at = [&](double u, double v) { return P{cx + u * h, top + v * h}; };
  const double lw = std::max(0.3, 0.006 * h);
  const double sway = 0.035;  // the hips carried to the right
  const PanelHead head{.kind = PanelHeadKind::DeadChrist,
                       .cx = cx - 0.06 * h,
                       .cy = top + 0.125 * h,
                       .size = 0.125 * h,
                       .facing = -0.45,
                       .tilt = -0.55,
                       .gaze = PanelGaze::Shut,
                       .hair = {0.28, 0.16, 0.08}};
  // A thin ring of gold light behind the head, seen a little from below.
  set_rgb(cr, {0.95, 0.80, 0.40}, 0.85);
  cairo_set_line_width(cr, std::max(0.35, 0.01 * h));
  cairo_save(cr);
  cairo_translate(cr, cx - 0.045 * h, top + 0.085 * h);
  cairo_rotate(cr, -0.5);
  cairo_scale(cr, 1, 0.9);
  cairo_arc(cr, 0, 0, 0.095 * h, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_stroke(cr);
  panel_head_back(cr, head);
  // Arms: from the shoulders up to the hands, the upper arm swelling at
  // the deltoid and the biceps, the forearm tapering to the wrist.
  const double hand_v = 0.04, hand_u = 0.37, sh_v = 0.205;
  for (int s : {-1, 1}) {
    const P sh = at(s * 0.1, sh_v), wr = at(s * hand_u, hand_v);
    const P el = at(s * 0.235, 0.125), bi = at(s * 0.165, 0.168), fo = at(s * 0.275, 0.1);
    limb_path(cr, {{sh.x, sh.y + 0.012 * h, 0.088 * h},
                   {bi.x, bi.y, 0.07 * h},
                   {el.x, el.y, 0.054 * h},
                   {fo.x, fo.y, 0.062 * h},
                   {wr.x, wr.y, 0.038 * h}});
    flesh(cr, cx - 0.4 * h, cx + 0.45 * h, lw);
    // The muscle of the upper arm shaded beneath, the elbow's crease.
    shade_stroke(cr, {sh.x, sh.y + 0.03 * h, bi.x, bi.y + 0.03 * h, el.x - s * 0.02 * h, el.y + 0.03 * h, el.x, el.y + 0.016 * h},
                 lw * 1.6, 0.45);
    shade_stroke(cr, {el.x - s * 0.006 * h, el.y - 0.012 * h, el.x, el.y, el.x + s * 0.004 * h, el.y + 0.006 * h, el.x + s * 0.01 * h, el.y + 0.012 * h},
                 lw, 0.3);
    // The forearm: the muscle swelling below the elbow lit along its top,
    // the underside in shade down to the wrist's tendons.
    shade_stroke(cr, {el.x + s * 0.01 * h, el.y - 0.012 * h, fo.x, fo.y - 0.022 * h, fo.x + s * 0.03 * h,
                      fo.y - 0.02 * h, wr.x - s * 0.02 * h, wr.y - 0.01 * h},
                 lw * 1.4, 0.5, kLight);
    shade_stroke(cr, {el.x, el.y + 0.02 * h, fo.x, fo.y + 0.026 * h, fo.x + s * 0.03 * h, fo.y + 0.02 * h,
                      wr.x - s * 0.015 * h, wr.y + 0.012 * h},
                 lw * 1.6, 0.45);
    const double dir = std::atan2(wr.y - el.y, wr.x - el.x);
    hand(cr, wr, dir, 0.125 * h, s, lw);
    // The nail through the palm, blood running back down the forearm.
    const P nail{wr.x + std::cos(dir) * 0.03 * h, wr.y + std::sin(dir) * 0.03 * h};
    trickle(cr, {nail.x - s * 0.004 * h, nail.y + 0.008 * h}, 0.03 * h, lw * 0.6);
    nail_head(cr, nail, std::max(0.4, 0.008 * h));
  }
  // Legs: the thighs from the hips carried right, the knees bent back to
  // the left, the right foot crossed over the left on one nail.
  const P hipL = at(sway - 0.045, 0.5), hipR = at(sway + 0.04, 0.5);
  const P kneeL = at(-0.035, 0.72), kneeR = at(0.02, 0.73);
  const P ankL = at(0.012, 0.93), ankR = at(-0.012, 0.935);
  P fn{};
  for (auto [hip, knee, ank, front] : {std::tuple{hipR, kneeR, ankR, false}, {hipL, kneeL, ankL, true}}) {
    const P thigh{hip.x + (knee.x - hip.x) * 0.4, hip.y + (knee.y - hip.y) * 0.4};
    const P calf{knee.x + (ank.x - knee.x) * 0.3 + 0.008 * h, knee.y + (ank.y - knee.y) * 0.3};
    limb_path(cr, {{hip.x, hip.y, 0.09 * h},
                   {thigh.x, thigh.y, 0.078 * h},
                   {knee.x, knee.y, 0.056 * h},
                   {calf.x, calf.y, 0.068 * h},
                   {ank.x, ank.y, 0.032 * h}});
    flesh(cr, hip.x - 0.05 * h, hip.x + 0.05 * h, lw);
    // The kneecap lit, the shin's edge and the calf in shade.
    set_rgb(cr, kLight, 0.7);
    ellipse(cr, knee.x - 0.008 * h, knee.y - 0.006 * h, 0.013 * h, 0.017 * h);
    cairo_fill(cr);
    shade_stroke(cr, {knee.x + 0.02 * h, knee.y + 0.02 * h, calf.x + 0.03 * h, calf.y, ank.x + 0.02 * h, ank.y - 0.08 * h, ank.x + 0.012 * h, ank.y - 0.01 * h},
                 lw * 1.4, 0.45);
    // The foot hangs from the ankle, the front one turned in over the
    // other.
    const P n = hanging_foot(cr, ank, (front ? 0.11 : 0.1) * h, front ? 0.32 : -0.45, front ? 1 : -1, lw);
    if (front) fn = n;
  }
  // One nail through both feet, the blood running down the wood.
  trickle(cr, {fn.x + 0.004 * h, fn.y}, 0.04 * h, lw * 0.8);
  nail_head(cr, fn, std::max(0.4, 0.008 * h));
  // The torso: the chest hanging from the shoulders, the ribs standing
  // out over the drawn-in belly, the hips carried to the right.
  const P ls = at(-0.1, sh_v), rs = at(0.1, sh_v);
  cairo_move_to(cr, ls.x, ls.y);
  cairo_curve_to(cr, cx - 0.115 * h, top + 0.3 * h, cx - 0.085 * h, top + 0.37 * h, cx - 0.065 * h + sway * 0.6 * h,
                 top + 0.42 * h);
  cairo_curve_to(cr, cx - 0.07 * h + sway * h, top + 0.46 * h, hipL.x - 0.01 * h, top + 0.49 * h, hipL.x - 0.01 * h,
                 top + 0.52 * h);
  cairo_line_to(cr, hipR.x + 0.035 * h, top + 0.52 * h);
  cairo_curve_to(cr, hipR.x + 0.035 * h, top + 0.47 * h, cx + 0.07 * h + sway * h, top + 0.44 * h,
                 cx + 0.07 * h + sway * 0.7 * h, top + 0.41 * h);
  cairo_curve_to(cr, cx + 0.09 * h, top + 0.36 * h, cx + 0.115 * h, top + 0.3 * h, rs.x, rs.y);
  cairo_curve_to(cr, cx + 0.07 * h, top + (sh_v - 0.02) * h, cx + 0.04 * h, top + (sh_v - 0.035) * h,
                 cx + 0.02 * h, top + (sh_v - 0.04) * h);
  cairo_line_to(cr, cx - 0.04 * h, top + (sh_v - 0.045) * h);
  cairo_curve_to(cr, cx - 0.06 * h, top + (sh_v - 0.03) * h, cx - 0.08 * h, top + (sh_v - 0.02) * h, ls.x, ls.y);
  cairo_close_path(cr);
  // Filled without an outline across the shoulders, so the arms grow out
  // of the body; the modelling is laid in over the fill: light on the
  // breast turned to the left, shade down the right flank and in the
  // hollow under the ribs.
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(cx - 0.11 * h, 0, cx + 0.12 * h + sway * h, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, kMid.r, kMid.g, kMid.b);
  cairo_pattern_add_color_stop_rgb(p, 0.35, kLight.r, kLight.g, kLight.b);
  cairo_pattern_add_color_stop_rgb(p, 0.7, kMid.r, kMid.g, kMid.b);
  cairo_pattern_add_color_stop_rgb(p, 1, kShade.r, kShade.g, kShade.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  for (auto [x, y, r, col, a] : {std::tuple{cx - 0.04 * h, top + 0.27 * h, 0.07 * h, kLight, 0.8},
                                 {cx + 0.02 * h + sway * h, top + 0.44 * h, 0.05 * h, kLight, 0.5},
                                 {cx + 0.05 * h, top + 0.37 * h, 0.05 * h, kShade, 0.45}}) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(g, 0, col.r, col.g, col.b, a);
    cairo_pattern_add_color_stop_rgba(g, 1, col.r, col.g, col.b, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
  }
  cairo_restore(cr);
  for (int s : {-1, 1}) {
    const double x0 = cx + s * 0.1 * h, x3 = (s < 0 ? hipL.x - 0.01 * h : hipR.x + 0.035 * h);
    cairo_move_to(cr, x0, top + (sh_v + 0.01) * h);
    cairo_curve_to(cr, cx + s * 0.115 * h, top + 0.3 * h, cx + s * 0.085 * h + (s > 0 ? 0.005 : 0) * h,
                   top + 0.37 * h, cx + s * 0.066 * h + sway * 0.65 * h, top + 0.42 * h);
    cairo_curve_to(cr, cx + s * 0.07 * h + sway * h, top + 0.46 * h, x3, top + 0.49 * h, x3, top + 0.52 * h);
    set_rgb(cr, kShade * 0.6, 0.9);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
  }
  // The breast muscles under the raised arms, the ribs in a fan, the
  // line of the breastbone and the belly, the navel.
  const double cy = top + 0.28 * h;
  for (int s : {-1, 1}) {
    shade_stroke(cr, {cx + s * 0.095 * h, cy - 0.03 * h, cx + s * 0.07 * h, cy + 0.008 * h, cx + s * 0.025 * h,
                      cy + 0.008 * h, cx + 0.004 * h, cy - 0.008 * h},
                 lw * 1.4, 0.6);
    for (int i = 0; i < 3; ++i) {
      const double y = cy + (0.028 + 0.022 * i) * h;
      shade_stroke(cr, {cx + s * 0.085 * h + sway * 0.2 * h, y - 0.014 * h, cx + s * 0.068 * h, y,
                        cx + s * 0.045 * h, y + 0.006 * h, cx + s * 0.032 * h + sway * 0.25 * h, y + 0.002 * h},
                   lw * 0.8, 0.38);
    }
  }
  shade_stroke(cr, {cx + 0.002 * h, cy - 0.01 * h, cx + 0.004 * h, cy + 0.05 * h, cx + sway * 0.5 * h,
                    top + 0.37 * h, cx + sway * 0.75 * h, top + 0.43 * h},
               lw * 0.8, 0.35);
  shade_stroke(cr, {cx - 0.05 * h + sway * 0.6 * h, top + 0.39 * h, cx - 0.02 * h + sway * h, top + 0.45 * h,
                    cx + 0.04 * h + sway * h, top + 0.45 * h, cx + 0.06 * h + sway * h, top + 0.4 * h},
               lw, 0.4);
  set_rgb(cr, kShade * 0.8, 0.8);
  cairo_arc(cr, cx + sway * 0.8 * h, top + 0.425 * h, std::max(0.35, 0.006 * h), 0, 2 * M_PI);
  cairo_fill(cr);
  // The wound in the side, on the right, and its blood.
  set_rgb(cr, kBlood);
  cairo_move_to(cr, cx + 0.065 * h, cy + 0.045 * h);
  cairo_line_to(cr, cx + 0.082 * h, cy + 0.035 * h);
  cairo_line_to(cr, cx + 0.075 * h, cy + 0.06 * h);
  cairo_close_path(cr);
  cairo_fill(cr);
  trickle(cr, {cx + 0.076 * h, cy + 0.055 * h}, 0.05 * h, lw * 0.8);
  // The loincloth: a thin linen wound low round the hips, knotted at the
  // right hip, its end blown out to the side; folds run to the knot.
  const Rgb linen{0.93, 0.90, 0.82}, linen_edge{0.52, 0.45, 0.36};  // unbleached, warm in the shade
  const double lx = cx + sway * h, ly = top + 0.47 * h;
  cairo_move_to(cr, lx - 0.1 * h, ly);
  cairo_curve_to(cr, lx - 0.04 * h, ly + 0.02 * h, lx + 0.04 * h, ly + 0.01 * h, lx + 0.09 * h, ly - 0.01 * h);
  cairo_line_to(cr, lx + 0.1 * h, ly + 0.06 * h);
  cairo_curve_to(cr, lx + 0.06 * h, ly + 0.1 * h, lx + 0.02 * h, ly + 0.13 * h, lx - 0.02 * h, ly + 0.12 * h);
  cairo_curve_to(cr, lx - 0.06 * h, ly + 0.11 * h, lx - 0.09 * h, ly + 0.1 * h, lx - 0.105 * h, ly + 0.085 * h);
  cairo_close_path(cr);
  fill_cloth(cr, linen, lx - 0.1 * h, lx + 0.1 * h);
  set_rgb(cr, linen_edge, 0.9);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
  // Folds swing from the knot across the belly and down to the left,
  // sagging as the cloth is pulled.
  for (auto [ex, ey, sag] : {std::tuple{-0.095, 0.01, 0.025}, {-0.09, 0.06, 0.04}, {-0.05, 0.11, 0.02}}) {
    shade_stroke(cr, {lx + 0.085 * h, ly + 0.025 * h, lx + 0.03 * h, ly + (ey + sag + 0.015) * h,
                      lx + (ex + 0.05) * h, ly + (ey + sag) * h, lx + ex * h, ly + ey * h},
                 lw * 1.8, 0.4, {0.56, 0.50, 0.42});
    shade_stroke(cr, {lx + 0.085 * h, ly + 0.015 * h, lx + 0.03 * h, ly + (ey + sag + 0.003) * h,
                      lx + (ex + 0.05) * h, ly + (ey + sag - 0.012) * h, lx + ex * h, ly + (ey - 0.012) * h},
                 lw * 1.0, 0.45, {1, 0.98, 0.92});
  }
  // The knot and the end flying out and down to the right.
  const double kx = lx + 0.095 * h, ky = ly + 0.02 * h;
  cairo_move_to(cr, kx - 0.01 * h, ky - 0.015 * h);
  cairo_curve_to(cr, kx + 0.05 * h, ky - 0.01 * h, kx + 0.1 * h, ky + 0.03 * h, kx + 0.12 * h, ky + 0.1 * h);
  cairo_curve_to(cr, kx + 0.1 * h, ky + 0.09 * h, kx + 0.09 * h, ky + 0.11 * h, kx + 0.07 * h, ky + 0.12 * h);
  cairo_curve_to(cr, kx + 0.06 * h, ky + 0.07 * h, kx + 0.03 * h, ky + 0.04 * h, kx - 0.01 * h, ky + 0.03 * h);
  cairo_close_path(cr);
  fill_cloth(cr, linen, kx, kx + 0.12 * h);
  set_rgb(cr, linen_edge, 0.9);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
  fold(cr, {kx + 0.01 * h, ky, kx + 0.05 * h, ky + 0.02 * h, kx + 0.08 * h, ky + 0.06 * h, kx + 0.09 * h, ky + 0.105 * h},
       linen * 0.85, lw * 0.8, -0.4 * lw, 0);
  set_rgb(cr, linen * 0.9);
  ellipse(cr, kx, ky, 0.018 * h, 0.022 * h);
  cairo_fill_preserve(cr);
  set_rgb(cr, linen_edge, 0.9);
  cairo_stroke(cr);
  panel_head_front(cr, head);
}

}  // namespace artgen
