// Flesh is pale and cool in the shadows, as dead flesh was painted; the
// light comes from the left. The body hangs in a gentle S: the head to
// the left, the chest hanging under the arms, the hips out to the
// right, the knees bent back to the left over the crossed feet.
#include "crucified_panel.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "body_field.hpp"
#include "ornament.hpp"
#include "panel_head.hpp"

namespace artgen {
namespace {

constexpr Rgb kBlood{0.58, 0.04, 0.03};

using P = FormPoint;

// The dead flesh of the panel painters: laid over a green underpaint
// that shows cool in the shadows, warm and pale in the light.
const FleshTones kDeadFlesh{.deep = {0.27, 0.25, 0.19},
                            .shade = {0.49, 0.45, 0.35},
                            .mid = {0.78, 0.65, 0.51},
                            .light = {0.93, 0.83, 0.69},
                            .high = {0.98, 0.94, 0.85},
                            .contour = {0.30, 0.22, 0.16},
                            .contour_width = 0.32,
                            .contour_alpha = 0.7,
                            .lx = -0.75,
                            .ly = -0.4,
                            .lz = 0.5,
                            .wrap = 0.35,
                            .cavity = 0.16};
const FleshTones kLinen{.deep = {0.42, 0.40, 0.34},
                        .shade = {0.63, 0.61, 0.54},
                        .mid = {0.82, 0.80, 0.73},
                        .light = {0.94, 0.92, 0.86},
                        .high = {1.0, 0.99, 0.95},
                        .contour = {0.40, 0.36, 0.30},
                        .contour_width = 0.3,
                        .contour_alpha = 0.8,
                        .lx = -0.6,
                        .ly = -0.35,
                        .lz = 0.7,
                        .wrap = 0.2,
                        .cavity = 0.6};

// A leg hanging from the hip: the thigh full at the top, the knee bent
// a little forward, the calf swelling behind the shin, the foot hanging
// from the ankle with its toes pointing down; side +1 for a foot whose
// heel lies to the picture's right.
void leg(FigureForm& f, P hip, P knee, P ankle, P toe, double side) {
  const P thigh{hip.x + (knee.x - hip.x) * 0.45, hip.y + (knee.y - hip.y) * 0.45};
  f.mass(hip.x, hip.y, 0.06, thigh.x, thigh.y, 0.05, 0, 0.95);
  f.mass(thigh.x, thigh.y, 0.05, knee.x, knee.y - 0.02, 0.034, 0, 0.95);
  // The long muscle in front of the thigh, swelling above the knee on
  // its inner side.
  f.mass(hip.x - 0.01, hip.y + 0.05, 0.04, knee.x + 0.004, knee.y - 0.04, 0.028, 0.008, 0.8);
  f.ball(knee.x - 0.008, knee.y - 0.025, 0.026, 0.004, 0.8);
  f.ball(knee.x, knee.y, 0.029, 0, 0.95);
  // The kneecap and the hollow under it.
  f.ball(knee.x - 0.002, knee.y - 0.003, 0.016, 0.01, 0.8);
  f.relief(knee.x - 0.014, knee.y + 0.018, knee.x + 0.012, knee.y + 0.02, 0.008, -0.005);
  const P calf{knee.x + (ankle.x - knee.x) * 0.3, knee.y + (ankle.y - knee.y) * 0.3};
  // The shin is one straight firm bone from knee to ankle; the calf
  // swells behind it, high, and is spent well above the ankle.
  f.mass(knee.x, knee.y + 0.01, 0.027, ankle.x, ankle.y - 0.02, 0.02, 0, 0.95);
  const P calf_out{calf.x + side * 0.01, calf.y};
  f.mass(knee.x + side * 0.004, knee.y + 0.02, 0.03, calf_out.x, calf_out.y, 0.036, 0.004, 0.9);
  f.mass(calf_out.x, calf_out.y, 0.036, ankle.x + side * 0.004, ankle.y - 0.06, 0.021, 0.002, 0.9);
  f.mass(ankle.x, ankle.y - 0.02, 0.019, ankle.x, ankle.y, 0.018, 0, 0.95);
  // The shin's edge, a clear ridge down the front.
  f.relief(knee.x - side * 0.003, knee.y + 0.035, ankle.x - side * 0.002, ankle.y - 0.03, 0.011, 0.004);
  // The foot: the heel behind the ankle, the arch, the ball and the toes.
  f.ball(ankle.x + side * 0.01, ankle.y + 0.006, 0.015, 0, 0.95);
  const double dx = toe.x - ankle.x, dy = toe.y - ankle.y;
  const P ball{ankle.x + dx * 0.68, ankle.y + dy * 0.68};
  f.mass(ankle.x, ankle.y, 0.02, ball.x, ball.y, 0.023, 0, 0.7);
  // The instep's ridge, lit, from the ankle down to the ball.
  const double l = std::hypot(dx, dy), ux = dx / l, uy = dy / l;
  f.relief(ankle.x + ux * 0.01, ankle.y + uy * 0.01, ball.x - ux * 0.004, ball.y - uy * 0.004, 0.01, 0.006);
  // The ankle bone.
  f.ball(ankle.x - side * 0.012, ankle.y - 0.004, 0.009, 0.006, 0.8);
  // The toes, each its own small form fanned across the foot's end, the
  // big toe on the inner side the largest.
  const double rad[4] = {0.011, 0.009, 0.008, 0.007};
  for (int i = 0; i < 4; ++i) {
    const double k = side * (-0.9 + 0.6 * i);
    const P a{ball.x + uy * k * 0.02, ball.y - ux * k * 0.02};
    const double len = (toe.x - ball.x) * ux + (toe.y - ball.y) * uy;
    const double reach = len * (1.05 - 0.1 * i);
    f.mass(a.x, a.y, rad[i] * 1.2, a.x + ux * reach, a.y + uy * reach, rad[i], 0.003, 0.8);
  }
  // The shade between the toes parts them.
  for (int i = 0; i < 3; ++i) {
    const double k = side * (-0.6 + 0.6 * i);
    const P a{ball.x + uy * k * 0.02 + ux * 0.01, ball.y - ux * k * 0.02 + uy * 0.01};
    f.relief(a.x, a.y, a.x + ux * 0.025, a.y + uy * 0.025, 0.004, -0.004);
  }
}

// The arm raised to the nail: the deltoid over the shoulder, the biceps
// stretched, the forearm thick below the elbow and slim at the wrist;
// then the hand, the palm to us, the fingers curled in death.
void arm(FigureForm& f, int s, P sh, P el, P wr, double dir) {
  f.ball(sh.x, sh.y, 0.046, 0, 0.95);
  f.mass(sh.x, sh.y, 0.043, el.x, el.y, 0.027, 0, 0.95);
  f.mass(sh.x + s * 0.05, sh.y - 0.02, 0.032, el.x - s * 0.035, el.y + 0.01, 0.025, 0.008, 0.8);
  f.ball(el.x, el.y, 0.026, 0, 0.95);
  const P fo{el.x + (wr.x - el.x) * 0.3, el.y + (wr.y - el.y) * 0.3};
  f.mass(el.x, el.y, 0.028, fo.x, fo.y - 0.004, 0.031, 0.004, 0.8);
  f.mass(fo.x, fo.y, 0.029, wr.x, wr.y, 0.017, 0, 0.95);
  // The groove between the biceps and the triceps, the elbow's crease.
  f.relief(sh.x + s * 0.045, sh.y + 0.012, el.x - s * 0.01, el.y + 0.014, 0.012, -0.004);
  const double cs = std::cos(dir), sn = std::sin(dir);
  auto along = [&](double a, double b) { return P{wr.x + cs * a - sn * b * s, wr.y + sn * a + cs * b * s}; };
  const P kn = along(0.05, 0.0);
  f.mass(wr.x, wr.y, 0.018, kn.x, kn.y, 0.022, 0, 0.6);
  // Fingers out along the beam from the knuckles, then hooked down.
  for (int i = 0; i < 4; ++i) {
    const double off = (-0.015 + 0.01 * i), len = 0.026 - 0.003 * std::abs(i - 1);
    const P k = along(0.052, off), m = along(0.052 + len, off + 0.004),
            tip = along(0.06 + len, off + 0.026 - 0.003 * i);
    f.mass(k.x, k.y, 0.0068, m.x, m.y, 0.006, 0, 0.95);
    f.mass(m.x, m.y, 0.006, tip.x, tip.y, 0.005, 0, 0.95);
  }
  // The thumb lying along the top of the beam.
  const P t0 = along(0.012, -0.017), t1 = along(0.04, -0.03), t2 = along(0.06, -0.03);
  f.mass(t0.x, t0.y, 0.011, t1.x, t1.y, 0.0075, 0, 0.95);
  f.mass(t1.x, t1.y, 0.0075, t2.x, t2.y, 0.006, 0, 0.95);
}

void trickle(cairo_t* cr, P a, double len, double w) {
  set_rgb(cr, kBlood, 0.9);
  cairo_set_line_width(cr, w);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, a.x, a.y);
  cairo_curve_to(cr, a.x + 0.1 * len, a.y + 0.4 * len, a.x - 0.1 * len, a.y + 0.7 * len, a.x, a.y + len);
  cairo_stroke(cr);
}

void nail_head(cairo_t* cr, P at, double r) {
  set_rgb(cr, {0.12, 0.10, 0.09});
  cairo_arc(cr, at.x, at.y, r, 0, 2 * M_PI);
  cairo_fill(cr);
  set_rgb(cr, {0.45, 0.40, 0.36}, 0.8);
  cairo_arc(cr, at.x - 0.25 * r, at.y - 0.25 * r, 0.4 * r, 0, 2 * M_PI);
  cairo_fill(cr);
}

}  // namespace

void crucified_panel(Canvas& c, double cx, double top, double h) {
  cairo_t* cr = c.cr();
  auto at = [&](double u, double v) { return P{cx + u * h, top + v * h}; };
  const double lw = std::max(0.3, 0.006 * h);
  const double sway = 0.055;  // the hips carried to the right
  const PanelHead head{.kind = PanelHeadKind::DeadChrist,
                       .cx = cx - 0.06 * h,
                       .cy = top + 0.125 * h,
                       .size = 0.135 * h,
                       .facing = -0.45,
                       .tilt = -0.55,
                       .gaze = PanelGaze::Shut,
                       .hair = {0.36, 0.22, 0.11}};
  // A thin ring of gold light behind the head, seen a little from below.
  set_rgb(cr, {0.95, 0.80, 0.40}, 0.85);
  cairo_set_line_width(cr, std::max(0.35, 0.01 * h));
  cairo_save(cr);
  cairo_translate(cr, cx - 0.045 * h, top + 0.085 * h);
  cairo_rotate(cr, -0.5);
  cairo_scale(cr, 1, 0.9);
  cairo_arc(cr, 0, 0, 0.1 * h, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_stroke(cr);
  panel_head_back(cr, head);
  // The legs, each its own form so the crossed shins keep their edges:
  // the far (right) leg first, the near one crossing over it at the feet.
  // Both knees bend to the left, the hips carried right, so the body
  // hangs in one long S down to the feet crossed on the nail.
  FigureForm far{cx, top, h, {}}, near{cx, top, h, {}};
  {
    leg(far, {sway + 0.03, 0.5}, {0.0, 0.725}, {0.018, 0.922}, {-0.036, 1.022}, 1);
    far.paint(c, kDeadFlesh, -0.12, 0.42, 0.18, 1.07);
  }
  {
    leg(near, {sway - 0.035, 0.5}, {-0.05, 0.712}, {-0.004, 0.93}, {0.012, 1.05}, -1);
    near.paint(c, kDeadFlesh, -0.14, 0.42, 0.14, 1.08);
  }
  // The body and arms in one form, so the shoulders swell into the arms.
  const double hand_v = 0.035, hand_u = 0.315, sh_v = 0.205;
  FigureForm body{cx, top, h, {}};
  body.f.blend = 0.9;
  double dirs[2];
  for (int s : {-1, 1}) {
    const P sh{s * 0.098, sh_v}, el{s * 0.208, 0.125}, wr{s * hand_u, hand_v};
    const double dir = std::atan2(wr.y - el.y, wr.x - el.x);
    dirs[s > 0] = dir;
    arm(body, s, sh, el, wr, dir);
  }
  // The neck, fallen to the left with the head.
  body.mass(-0.035, 0.17, 0.03, -0.005, 0.215, 0.036, 0, 0.7);
  // The chest stretched up under the arms, the ribcage hanging from it
  // over the drawn-in belly, the belly and the hips carried right.
  body.mass(-0.002, 0.235, 0.085, 0.006, 0.315, 0.079, 0, 0.85);
  for (int s : {-1, 1}) body.mass(s * 0.085, 0.215, 0.04, s * 0.035, 0.262, 0.045, 0.008, 0.85);
  body.mass(0.012, 0.35, 0.062, sway * 0.9, 0.44, 0.066, 0, 0.85);
  body.mass(sway - 0.035, 0.48, 0.066, sway + 0.04, 0.48, 0.066, 0, 0.85);
  // The lower edge of the chest muscles, the breastbone, the arch of the
  // ribs and the ribs themselves fanning round the flanks.
  for (int s : {-1, 1}) {
    body.relief_line({{s * 0.09, 0.225}, {s * 0.06, 0.268}, {s * 0.02, 0.272}}, 0.02, -0.007);
    body.relief_line({{0.004, 0.312}, {s * 0.04, 0.33}, {s * 0.07 + 0.4 * sway * (s > 0), 0.37}}, 0.022, -0.009);
    for (int i = 0; i < 4; ++i) {
      const double v = 0.262 + 0.022 * i;
      body.relief_line({{s * 0.084, v - 0.012}, {s * 0.064, v + 0.004}, {s * 0.045, v + 0.014}}, 0.011, -0.0025);
    }
  }
  body.relief(0.003, 0.235, 0.004, 0.31, 0.014, -0.005);
  body.relief_line({{0.004, 0.325}, {sway * 0.5, 0.38}, {sway * 0.8, 0.44}}, 0.012, -0.004);
  // The belly's muscle in two soft swells either side of its midline.
  for (int s : {-1, 1}) body.ball(sway * 0.6 + s * 0.02, 0.385, 0.028, 0.006, 0.75);
  body.relief(sway * 0.8 - 0.002, 0.423, sway * 0.8 + 0.002, 0.425, 0.005, -0.006);  // the navel
  body.paint(c, kDeadFlesh, -0.45, -0.02, 0.45, 0.56);
  // Nails through the palms, the blood running back down the forearms.
  for (int s : {-1, 1}) {
    const double dir = dirs[s > 0];
    const P wr = at(s * hand_u, hand_v);
    const P nail{wr.x + std::cos(dir) * 0.03 * h, wr.y + std::sin(dir) * 0.03 * h};
    trickle(cr, {nail.x - s * 0.004 * h, nail.y + 0.008 * h}, 0.03 * h, lw * 0.6);
    nail_head(cr, nail, std::max(0.4, 0.008 * h));
  }
  // One nail through both feet, the blood running down the wood.
  const P fn = at(0.008, 0.975);
  trickle(cr, {fn.x + 0.004 * h, fn.y}, 0.04 * h, lw * 0.8);
  nail_head(cr, fn, std::max(0.4, 0.008 * h));
  // The wound in the side, on the right, and its blood.
  const double cy = top + 0.28 * h;
  set_rgb(cr, kBlood);
  cairo_move_to(cr, cx + 0.052 * h, cy + 0.047 * h);
  cairo_line_to(cr, cx + 0.068 * h, cy + 0.038 * h);
  cairo_line_to(cr, cx + 0.062 * h, cy + 0.058 * h);
  cairo_close_path(cr);
  cairo_fill(cr);
  trickle(cr, {cx + 0.063 * h, cy + 0.054 * h}, 0.05 * h, lw * 0.7);
  // The loincloth: thin linen wound low round the hips and knotted at
  // the right hip; its folds swing from the knot down across the belly,
  // the end hangs from the knot in folds of its own.
  FigureForm cloth{cx, top, h, {}};
  const double lu = sway;
  // A narrow band round the hips, the front falling in a soft curve
  // lower on the left where the knees turn, the thighs bare below it.
  cloth.mass(lu - 0.088, 0.5, 0.036, lu + 0.09, 0.478, 0.036, 0, 0.35);
  cloth.mass(lu - 0.045, 0.525, 0.042, lu + 0.035, 0.535, 0.04, 0, 0.35);
  cloth.mass(lu - 0.04, 0.53, 0.04, lu - 0.03, 0.565, 0.034, 0, 0.35);
  cloth.ball(lu + 0.095, 0.485, 0.022, 0.006, 0.8);  // the knot
  // The end falling from the knot, widening as it hangs.
  cloth.mass(lu + 0.1, 0.5, 0.013, lu + 0.128, 0.6, 0.022, 0, 0.4);
  for (auto [eu, ev, sag] :
       {std::tuple{-0.11, 0.47, 0.02}, {-0.1, 0.52, 0.03}, {-0.06, 0.575, 0.02}, {-0.02, 0.6, 0.01}}) {
    const P k{lu + 0.09, 0.49}, e{lu + eu, ev};
    const P m{(k.x + e.x) / 2, (k.y + e.y) / 2 + sag};
    cloth.relief_line({k, m, e}, 0.012, 0.008);
    cloth.relief_line({{k.x, k.y + 0.012}, {m.x, m.y + 0.016}, {e.x, e.y + 0.016}}, 0.008, -0.007);
  }
  cloth.relief(lu + 0.104, 0.51, lu + 0.126, 0.6, 0.007, -0.005);
  // Thin linen: the flesh shows through where it lies flat, least where
  // it is gathered in folds and at the knot.
  c.paint(
      4,
      [&](double x, double y) {
        Rgba s = body_sample(cloth.f, kLinen, x, y);
        if (s.a == 0) return s;
        const double flesh = std::max({body_sample(body.f, kDeadFlesh, x, y).a, body_sample(far.f, kDeadFlesh, x, y).a,
                                       body_sample(near.f, kDeadFlesh, x, y).a});
        const double lum = (s.c.r + s.c.g + s.c.b) / 3;
        s.a *= 1 - flesh * 0.45 * smoothstep(0.6, 0.9, lum);
        return s;
      },
      int(std::floor(cx + (lu - 0.16) * h)), int(std::floor(top + 0.42 * h)), int(std::ceil(cx + (lu + 0.18) * h)),
      int(std::ceil(top + 0.63 * h)));
  panel_head_front(cr, head);
}

}  // namespace artgen
