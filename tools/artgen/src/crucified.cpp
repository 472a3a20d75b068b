// Christ alive on the cross, modelled as the early painters did it: the
// light falls from the left, the body is rounded by shade along its right
// edge, the chest, ribs and belly are drawn in soft strokes.
#include "crucified.hpp"

#include <cmath>
#include <utility>

#include "cross_heads.hpp"
#include "limb.hpp"

namespace artgen {
namespace {

struct Flesh {
  Rgb light, mid, shade;
};
// The Romanesque painter's warm pale flesh; the icon painter's ochre over
// an olive shade, to go with the icon's face.
constexpr Flesh kWarmFlesh{{0.96, 0.88, 0.74}, {0.88, 0.74, 0.56}, {0.60, 0.44, 0.30}};
constexpr Flesh kIconFlesh{{0.92, 0.76, 0.54}, {0.78, 0.60, 0.38}, {0.46, 0.36, 0.20}};
constexpr Rgb kBlood{0.62, 0.05, 0.04};

// Fills the current path with flesh lit from x_lit, shaded at x_dark.
void fill_flesh(cairo_t* cr, const Flesh& fl, double x_lit, double y_lit, double x_dark, double y_dark) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x_lit, y_lit, x_dark, y_dark);
  cairo_pattern_add_color_stop_rgb(p, 0, fl.light.r, fl.light.g, fl.light.b);
  cairo_pattern_add_color_stop_rgb(p, 0.5, fl.mid.r, fl.mid.g, fl.mid.b);
  cairo_pattern_add_color_stop_rgb(p, 1, fl.shade.r, fl.shade.g, fl.shade.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set_rgb(cr, fl.shade * 0.75);
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
}

// An arm from the shoulder to the wrist: the deltoid and the biceps
// swell, the arm narrows at the elbow, the forearm swells below it and
// narrows again to the wrist. k scales the widths (a stronger arm).
void arm_path(cairo_t* cr, Point shoulder, Point elbow, Point wrist, double h, double k) {
  auto at = [](Point p, Point q, double t) { return Point{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t}; };
  Point biceps = at(shoulder, elbow, 0.45), forearm = at(elbow, wrist, 0.3);
  limb_path(cr, {{shoulder.x, shoulder.y, k * 0.072 * h},
                 {biceps.x, biceps.y + 0.003 * h, k * 0.056 * h},
                 {elbow.x, elbow.y, k * 0.040 * h},
                 {forearm.x, forearm.y, k * 0.046 * h},
                 {wrist.x, wrist.y, k * 0.027 * h}});
}

// A leg from the hip to the ankle: the thigh full, the knee narrower,
// the calf swelling behind the shin, the ankle slender.
void leg_path(cairo_t* cr, Point hip, Point knee, Point ankle, double h) {
  auto at = [](Point p, Point q, double t) { return Point{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t}; };
  Point thigh = at(hip, knee, 0.4), calf = at(knee, ankle, 0.32);
  limb_path(cr, {{hip.x, hip.y, 0.098 * h},
                 {thigh.x, thigh.y, 0.084 * h},
                 {knee.x, knee.y, 0.056 * h},
                 {calf.x, calf.y, 0.066 * h},
                 {ankle.x, ankle.y, 0.03 * h}});
}

void soft_line(cairo_t* cr, const Flesh& fl, const Curve& c, double width, double alpha) {
  set_rgb(cr, fl.shade * 0.85, alpha);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, c.x0, c.y0);
  cairo_curve_to(cr, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3);
  cairo_stroke(cr);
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

// A nailed hand seen from the palm side: the palm, four fingers spread
// a little along the beam and the thumb turned up, each finger outlined
// so it parts from its neighbour; the nail through the middle of the
// palm. dir is the direction of the forearm; s the side (-1 left);
// spread 1 fans the fingers wide (the Romanesque hand), less holds them
// closer and a little bent (the icon's), still open.
void nailed_hand(cairo_t* cr, Point wrist, double dir, double len, int s, double spread, Rgb skin, Rgb shade) {
  cairo_save(cr);
  cairo_translate(cr, wrist.x, wrist.y);
  cairo_rotate(cr, dir);
  cairo_scale(cr, len, s < 0 ? -len : len);  // local -y is always up, the thumb's side
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const double outline = std::max(0.22, 0.03 * len) / len;
  const Rgb edge = shade * 0.75;
  struct Digit {
    double y, spread, length, width;
  };
  // Index to little finger, from the thumb's side down.
  // Long slender fingers, so the open hand does not read as a mitten.
  const Digit fingers[4] = {
      {-0.13, -0.10, 0.5, 0.08}, {-0.045, -0.02, 0.56, 0.08}, {0.045, 0.06, 0.52, 0.078}, {0.13, 0.16, 0.42, 0.07}};
  const double curl = 0.1 + 0.25 * (1 - spread);
  auto digit_path = [&](double x0, double y0, double a, double l, double bend) {
    double jx = x0 + std::cos(a) * l * 0.55, jy = y0 + std::sin(a) * l * 0.55;
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, jx, jy);
    cairo_line_to(cr, jx + std::cos(a + bend) * l * 0.45, jy + std::sin(a + bend) * l * 0.45);
  };
  auto stroke_digit = [&](double x0, double y0, double a, double l, double w, double bend) {
    digit_path(x0, y0, a, l, bend);
    set_rgb(cr, edge);
    cairo_set_line_width(cr, w + 2 * outline);
    cairo_stroke(cr);
    digit_path(x0, y0, a, l, bend);
    set_rgb(cr, skin);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
  };
  for (int i = 3; i >= 0; --i)
    stroke_digit(0.5, fingers[i].y * (0.75 + 0.25 * spread), fingers[i].spread * spread, fingers[i].length,
                 fingers[i].width, curl);
  // The palm: narrow at the wrist, broad at the knuckles, the heel of
  // the thumb rounded on its upper side.
  cairo_move_to(cr, -0.02, -0.1);
  cairo_curve_to(cr, 0.12, -0.17, 0.35, -0.2, 0.53, -0.17);
  cairo_curve_to(cr, 0.57, -0.05, 0.57, 0.08, 0.52, 0.18);
  cairo_curve_to(cr, 0.35, 0.17, 0.15, 0.13, -0.02, 0.1);
  cairo_close_path(cr);
  set_rgb(cr, edge);
  cairo_set_line_width(cr, 2 * outline);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, -0.2, 0, 0.2);
  const Rgb palm_shade = mix(skin, shade, 0.4);
  cairo_pattern_add_color_stop_rgb(p, 0, skin.r, skin.g, skin.b);
  cairo_pattern_add_color_stop_rgb(p, 1, palm_shade.r, palm_shade.g, palm_shade.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // The thumb from the heel of the palm, turned up and out.
  stroke_digit(0.18, -0.15, -0.6, 0.42, 0.09, 0.25);
  // The crease of the palm.
  set_rgb(cr, edge, 0.6);
  cairo_set_line_width(cr, outline * 1.2);
  cairo_move_to(cr, 0.1, -0.06);
  cairo_curve_to(cr, 0.22, 0.02, 0.35, 0.05, 0.48, 0.04);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A foot seen from the front, hanging from the ankle to rest on the
// footrest: a slender ankle with its bones, the instep widening to the
// ball, and five toes along the tip, the big toe the largest and on the
// inner side (s the side, -1 left).
void foot(cairo_t* cr, const Flesh& fl, Point ankle, Point tip, double w, int s, double lw) {
  const double len = tip.y - ankle.y;
  const double in = -s;  // towards the other foot
  cairo_move_to(cr, ankle.x - w * 0.32, ankle.y);
  cairo_curve_to(cr, ankle.x - w * 0.42, ankle.y + len * 0.25, tip.x - w * 0.55, tip.y - len * 0.35, tip.x - w * 0.5,
                 tip.y - len * 0.12);
  cairo_line_to(cr, tip.x + w * 0.5, tip.y - len * 0.12);
  cairo_curve_to(cr, tip.x + w * 0.55, tip.y - len * 0.35, ankle.x + w * 0.42, ankle.y + len * 0.25, ankle.x + w * 0.32,
                 ankle.y);
  cairo_close_path(cr);
  fill_flesh(cr, fl, ankle.x - w, 0, ankle.x + w, 0);
  // The ankle bone on the inner side, the tendons down the instep.
  set_rgb(cr, fl.shade * 0.8, 0.5);
  cairo_set_line_width(cr, lw * 0.7);
  cairo_arc(cr, ankle.x + in * w * 0.3, ankle.y + len * 0.18, w * 0.12, -M_PI / 2, M_PI / 2);
  cairo_stroke(cr);
  // Toes from the big toe outwards: each a rounded end, outlined, the
  // row curving back from the big toe to the little one.
  const double widths[5] = {0.3, 0.2, 0.18, 0.16, 0.14};
  double x = tip.x + in * w * 0.5;
  for (int i = 0; i < 5; ++i) {
    double tw = widths[i] * w, cxt = x - in * tw / 2;
    double cyt = tip.y - len * 0.1 - i * len * 0.025, th = (i == 0 ? 0.2 : 0.15) * len;
    ellipse(cr, cxt, cyt, tw / 2, th / 2);
    set_rgb(cr, mix(fl.light, fl.mid, 0.3 + 0.12 * i));
    cairo_fill_preserve(cr);
    set_rgb(cr, fl.shade, 0.8);
    cairo_set_line_width(cr, lw * 0.45);
    cairo_stroke(cr);
    x -= in * tw * 0.95;
  }
}

// The long tunic without sleeves below the elbow, from the neck to above
// the ankles, its two gold stripes (clavi) from the shoulders, a belt.
void colobium(cairo_t* cr, double cx, double top, double h, double sh_y, Rgb robe) {
  auto X = [&](double u) { return cx + u * h; };
  auto Y = [&](double v) { return top + v * h; };
  const Rgb gold{0.93, 0.72, 0.30}, line = paint::kOutline;
  const double lw = std::max(0.5, 0.007 * h);
  const double belt = 0.42, hem_y = 0.86;
  // The long tunic without sleeves but for short ones: the cloth blouses
  // over the belt, the skirt flares a little to a hem that waves with
  // its folds.
  cairo_move_to(cr, X(-0.03), Y(sh_y - 0.012));
  cairo_curve_to(cr, X(-0.07), Y(sh_y - 0.012), X(-0.1), Y(sh_y - 0.01), X(-0.16), Y(sh_y - 0.012));
  cairo_line_to(cr, X(-0.17), Y(sh_y + 0.05));
  cairo_curve_to(cr, X(-0.14), Y(sh_y + 0.06), X(-0.12), Y(sh_y + 0.06), X(-0.1), Y(sh_y + 0.065));
  cairo_curve_to(cr, X(-0.115), Y(0.33), X(-0.118), Y(0.39), X(-0.106), Y(belt));
  cairo_curve_to(cr, X(-0.118), Y(0.55), X(-0.13), Y(0.72), X(-0.145), Y(hem_y));
  // The hem: up over each fold's ridge and down into its trough.
  const double hem_pts[][2] = {{-0.1, 0.872}, {-0.055, 0.862}, {-0.01, 0.876}, {0.035, 0.864},
                               {0.08, 0.874}, {0.125, 0.862},  {0.145, 0.858}};
  double px = -0.145, py = hem_y;
  for (auto& p : hem_pts) {
    cairo_curve_to(cr, X(px + 0.015), Y(py + 0.008), X(p[0] - 0.015), Y(p[1] + 0.004), X(p[0]), Y(p[1]));
    px = p[0], py = p[1];
  }
  cairo_curve_to(cr, X(0.13), Y(0.72), X(0.118), Y(0.55), X(0.106), Y(belt));
  cairo_curve_to(cr, X(0.118), Y(0.39), X(0.115), Y(0.33), X(0.1), Y(sh_y + 0.065));
  cairo_curve_to(cr, X(0.12), Y(sh_y + 0.06), X(0.14), Y(sh_y + 0.06), X(0.17), Y(sh_y + 0.05));
  cairo_line_to(cr, X(0.16), Y(sh_y - 0.012));
  cairo_curve_to(cr, X(0.1), Y(sh_y - 0.01), X(0.07), Y(sh_y - 0.012), X(0.03), Y(sh_y - 0.012));
  cairo_curve_to(cr, X(0.01), Y(sh_y + 0.02), X(-0.01), Y(sh_y + 0.02), X(-0.03), Y(sh_y - 0.012));
  cairo_close_path(cr);
  fill_cloth(cr, robe, X(-0.14), X(0.15));
  cairo_path_t* outline = cairo_copy_path(cr);
  set_rgb(cr, line);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
  // The skirt hangs in deep vertical folds: bands of shade across it, the
  // troughs narrow and dark, the ridges broad, each ridge catching a gold
  // line as the icon painters hatched Christ's robe.
  const double troughs[] = {-0.1, -0.055, -0.01, 0.035, 0.08, 0.125};
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, outline);
  cairo_clip(cr);
  cairo_pattern_t* bands = cairo_pattern_create_linear(X(-0.16), 0, X(0.16), 0);
  auto stop = [&](double u, double a) {
    cairo_pattern_add_color_stop_rgba(bands, (u + 0.16) / 0.32, robe.r * 0.3, robe.g * 0.3, robe.b * 0.3, a);
  };
  stop(-0.16, 0.2);
  for (double t : troughs) {
    stop(t - 0.02, 0);
    stop(t, 0.6);
    stop(t + 0.012, 0);
  }
  stop(0.16, 0.3);
  cairo_set_source(cr, bands);
  cairo_rectangle(cr, X(-0.2), Y(belt + 0.01), 0.4 * h, (hem_y - belt + 0.05) * h);
  cairo_fill(cr);
  cairo_pattern_destroy(bands);
  for (double t : troughs)
    assist(cr, {X(t - 0.022), Y(belt + 0.06), X(t - 0.022), Y(0.6), X(t - 0.024), Y(0.72), X(t - 0.024), Y(hem_y - 0.02)},
           std::max(0.3, 0.005 * h));
  cairo_restore(cr);
  cairo_path_destroy(outline);
  // On the breast the cloth is drawn in to the belt in shallow curves;
  // the sleeves crease at the armpit.
  for (int s : {-1, 1}) {
    fold(cr, {X(s * 0.085), Y(sh_y + 0.03), X(s * 0.08), Y(0.3), X(s * 0.06), Y(0.37), X(s * 0.035), Y(belt - 0.01)},
         robe, lw * 0.9, -0.5 * lw, 0);
    fold(cr, {X(s * 0.1), Y(0.3), X(s * 0.1), Y(0.36), X(s * 0.09), Y(0.39), X(s * 0.075), Y(belt - 0.008)}, robe,
         lw * 0.8, -0.5 * lw, 0);
    fold(cr,
         {X(s * 0.16), Y(sh_y + 0.04), X(s * 0.14), Y(sh_y + 0.03), X(s * 0.12), Y(sh_y + 0.03), X(s * 0.105),
          Y(sh_y + 0.05)},
         robe, lw * 0.8, 0, -0.5 * lw);
  }
  // The skirt's folds fan out from the belt to the troughs of the hem.
  for (auto [u0, u1] :
       {std::pair{-0.085, -0.12}, {-0.06, -0.08}, {-0.035, -0.055}, {-0.012, -0.03}, {0.0, -0.01}, {0.02, 0.012},
        {0.035, 0.035}, {0.055, 0.058}, {0.07, 0.08}, {0.095, 0.125}})
    fold(cr,
         {X(u0), Y(belt + 0.02), X(u0 + 0.2 * (u1 - u0)), Y(0.58), X(u1 - 0.15 * (u1 - u0)), Y(0.74), X(u1),
          Y(hem_y + 0.005)},
         robe, lw * 1.2, -0.7 * lw, 0);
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

void crucified(cairo_t* cr, double cx, double top, double h, double span, bool robed, Rgb robe) {
  auto P = [&](double u, double v) { return Point{cx + u * h, top + v * h}; };
  const Flesh& fl = robed ? kIconFlesh : kWarmFlesh;
  const double lw = std::max(0.5, 0.006 * h);
  // The head upright, looking out.
  const CrossHead head{.manner = robed ? CrossHeadManner::Byzantine : CrossHeadManner::Romanesque,
                       .cx = cx,
                       .cy = top + 0.075 * h,
                       .size = (robed ? 0.148 : 0.13) * h};  // the Holy Face is large, as on the carved crosses
  halo(cr, cx, top + 0.07 * h, (robed ? 0.14 : 0.12) * h, true);
  cross_head_back(cr, head);
  // Arms: from the shoulders out to the nailed hands along the beam.
  const double sh_y = 0.175, hand_y = robed ? 0.178 : 0.165;
  const double reach = span / 2 / h;
  for (int s : {-1, 1}) {
    Point shoulder = P(s * 0.085, sh_y + 0.005);
    Point elbow = P(s * (0.085 + (reach - 0.085) * 0.48), (sh_y + hand_y) / 2 + 0.014);
    Point wrist = P(s * (reach - 0.07), hand_y);
    // The living Christ's arms are held out full and strong.
    const double k = robed ? 1.4 : 1.2;
    arm_path(cr, shoulder, elbow, wrist, h, k);
    fill_flesh(cr, fl, 0, top + (hand_y - 0.04) * h, 0, top + (sh_y + 0.04) * h);
    // The shadow under the biceps and along the underside of the
    // forearm, the crease on the inside of the elbow.
    soft_line(cr, fl,
              {shoulder.x + s * 0.03 * h, shoulder.y + 0.022 * h, elbow.x - s * 0.05 * h, elbow.y + 0.02 * h,
               elbow.x - s * 0.02 * h, elbow.y + 0.02 * h, elbow.x, elbow.y + 0.016 * h},
              lw, 0.45);
    soft_line(cr, fl,
              {elbow.x + s * 0.01 * h, elbow.y + 0.018 * h, elbow.x + s * 0.05 * h, elbow.y + 0.02 * h,
               wrist.x - s * 0.05 * h, wrist.y + 0.016 * h, wrist.x, wrist.y + 0.012 * h},
              lw, 0.4);
    soft_line(cr, fl,
              {elbow.x - s * 0.008 * h, elbow.y - 0.004 * h, elbow.x, elbow.y + 0.002 * h, elbow.x + s * 0.004 * h,
               elbow.y + 0.004 * h, elbow.x + s * 0.01 * h, elbow.y + 0.004 * h},
              lw * 0.8, 0.5);
    const double dir = std::atan2(wrist.y - elbow.y, wrist.x - elbow.x);
    nailed_hand(cr, wrist, dir, 0.1 * h, s, robed ? 0.8 : 1.1, fl.mid, fl.shade);
    // The nail through the palm, a little blood below it.
    Point palm{wrist.x + std::cos(dir) * 0.028 * h, wrist.y + std::sin(dir) * 0.028 * h};
    nail(cr, palm.x, palm.y, std::max(0.4, 0.0085 * h), 0.018 * h);
  }
  // Legs: knees bent a little to the left, the feet side by side on the
  // footrest, which the painting supplies at about 0.99 of the height.
  const double hip_y = 0.5, knee_y = 0.72, ankle_y = 0.915;
  for (int s : {-1, 1}) {
    Point hip = P(s * 0.035, hip_y);
    Point knee = P(s * 0.026, knee_y);
    Point ankle = P(s * 0.02, ankle_y);
    leg_path(cr, hip, knee, ankle, h);
    fill_flesh(cr, fl, hip.x - 0.05 * h, 0, hip.x + 0.05 * h, 0);
    // The kneecap catches the light; a shade runs down the shin.
    set_rgb(cr, fl.light, 0.45);
    ellipse(cr, knee.x - 0.006 * h, knee.y - 0.008 * h, 0.011 * h, 0.014 * h);
    cairo_fill(cr);
    soft_line(cr, fl,
              {knee.x + 0.015 * h, knee.y + 0.03 * h, knee.x + 0.018 * h, knee.y + 0.1 * h, ankle.x + 0.014 * h,
               ankle.y - 0.08 * h, ankle.x + 0.01 * h, ankle.y - 0.02 * h},
              lw, 0.4);
    foot(cr, fl, ankle, P(s * 0.034, 0.99), 0.042 * h, s, lw);
    nail(cr, ankle.x + s * 0.006 * h, ankle.y + 0.028 * h, std::max(0.25, (0.004) * h), 0.004 * h);
  }
  // Torso: broad chest narrowing to the waist, the hips carried right.
  Point ls = P(-0.095, sh_y), rs = P(0.095, sh_y);
  cairo_move_to(cr, ls.x, ls.y);
  cairo_curve_to(cr, cx - 0.11 * h, top + (sh_y + 0.1) * h, cx - 0.07 * h, top + 0.38 * h,
                 cx - 0.07 * h, top + hip_y * h);
  cairo_line_to(cr, cx + 0.07 * h, top + hip_y * h);
  cairo_curve_to(cr, cx + 0.075 * h, top + 0.38 * h, cx + 0.11 * h, top + (sh_y + 0.1) * h, rs.x,
                 rs.y);
  // The shoulders slope up to the neck, not a square block.
  cairo_curve_to(cr, cx + 0.075 * h, top + (sh_y - 0.018) * h, cx + 0.05 * h, top + (sh_y - 0.03) * h, cx + 0.03 * h,
                 top + (sh_y - 0.04) * h);
  cairo_line_to(cr, cx - 0.03 * h, top + (sh_y - 0.04) * h);
  cairo_curve_to(cr, cx - 0.05 * h, top + (sh_y - 0.03) * h, cx - 0.075 * h, top + (sh_y - 0.018) * h, ls.x, ls.y);
  cairo_close_path(cr);
  fill_flesh(cr, fl, cx - 0.1 * h, 0, cx + 0.11 * h, 0);
  // The collarbones from the pit of the neck out to the shoulders.
  for (int s : {-1, 1})
    soft_line(cr, fl,
              {cx + s * 0.012 * h, top + (sh_y + 0.004) * h, cx + s * 0.035 * h, top + (sh_y - 0.006) * h,
               cx + s * 0.06 * h, top + (sh_y - 0.004) * h, cx + s * 0.082 * h, top + (sh_y - 0.008) * h},
              lw * 0.9, 0.55);
  // Chest and belly: the line under the breast, three ribs on each side,
  // the curve of the belly and the navel.
  const double chest = top + (sh_y + 0.075) * h;
  for (int s : {-1, 1}) {
    soft_line(cr, fl,
              {cx + s * 0.08 * h, chest - 0.01 * h, cx + s * 0.06 * h, chest + 0.012 * h, cx + s * 0.02 * h,
               chest + 0.012 * h, cx, chest - 0.004 * h},
              lw * 1.2, 0.75);
    for (int i = 0; i < 3; ++i) {
      double y = chest + (0.03 + 0.028 * i) * h;
      soft_line(cr, fl,
                {cx + s * 0.075 * h, y - 0.012 * h, cx + s * 0.06 * h, y, cx + s * 0.04 * h,
                 y + 0.004 * h, cx + s * 0.028 * h, y},
                lw * 0.8, 0.45);
    }
  }
  soft_line(cr, fl,
            {cx, chest, cx + 0.002 * h, chest + 0.06 * h, cx, top + 0.38 * h, cx,
             top + 0.43 * h},
            lw * 0.8, 0.4);
  soft_line(cr, fl,
            {cx - 0.055 * h, top + 0.4 * h, cx - 0.03 * h, top + 0.47 * h,
             cx + 0.03 * h, top + 0.47 * h, cx + 0.055 * h, top + 0.41 * h},
            lw, 0.5);
  set_rgb(cr, fl.shade * 0.8, 0.8);
  cairo_arc(cr, cx, top + 0.435 * h, std::max(0.4, 0.006 * h), 0, 2 * M_PI);
  cairo_fill(cr);

  // Loincloth wound round the hips, knotted at the side, an end falling.
  const double lx = cx, ly0 = top + 0.46 * h, ly1 = top + 0.64 * h;
  Rgb cloth{0.97, 0.96, 0.92};
  cairo_move_to(cr, lx - 0.085 * h, ly0);
  cairo_curve_to(cr, lx - 0.03 * h, ly0 + 0.02 * h, lx + 0.03 * h, ly0 + 0.02 * h, lx + 0.085 * h, ly0);
  cairo_line_to(cr, lx + 0.095 * h, ly1 - 0.02 * h);
  cairo_curve_to(cr, lx + 0.04 * h, ly1 + 0.01 * h, lx - 0.02 * h, ly1 + 0.02 * h, lx - 0.09 * h, ly1);
  cairo_close_path(cr);
  fill_cloth(cr, cloth, lx - 0.09 * h, lx + 0.1 * h);
  set_rgb(cr, {0.55, 0.56, 0.6});
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
  // A gold border along the lower edge, as the painted crosses have it.
  hem(cr, {lx - 0.088 * h, ly1 - 0.012 * h, lx - 0.02 * h, ly1 + 0.008 * h, lx + 0.04 * h, ly1 - 0.002 * h,
           lx + 0.093 * h, ly1 - 0.03 * h},
      {0.90, 0.70, 0.30}, std::max(0.6, 0.012 * h));
  // The knot and the hanging end, then folds drawn diagonally across.
  const double kx = lx + 0.085 * h, ky = ly0 + 0.03 * h;
  cairo_move_to(cr, kx - 0.01 * h, ky);
  cairo_curve_to(cr, kx + 0.03 * h, ky + 0.04 * h, kx + 0.02 * h, ky + 0.1 * h, kx + 0.035 * h, ky + 0.14 * h);
  cairo_line_to(cr, kx + 0.005 * h, ky + 0.13 * h);
  cairo_curve_to(cr, kx, ky + 0.08 * h, kx - 0.015 * h, ky + 0.05 * h, kx - 0.02 * h, ky + 0.02 * h);
  cairo_close_path(cr);
  fill_cloth(cr, cloth, kx - 0.02 * h, kx + 0.04 * h);
  set_rgb(cr, {0.55, 0.56, 0.6});
  cairo_stroke(cr);
  // Swags of cloth hang from the knot across the hips.
  set_rgb(cr, {0.58, 0.60, 0.66}, 0.7);
  cairo_set_line_width(cr, lw);
  for (int i = 0; i < 2; ++i) {
    double y = ly0 + (0.035 + 0.05 * i) * h;
    cairo_move_to(cr, lx - 0.075 * h, y - 0.01 * h);
    cairo_curve_to(cr, lx - 0.03 * h, y + 0.03 * h, lx + 0.03 * h, y + 0.02 * h, lx + 0.075 * h, y - 0.025 * h);
  }
  cairo_stroke(cr);
  if (robed) colobium(cr, cx, top, h, sh_y, robe);
  cross_head_front(cr, head);
}

}  // namespace artgen
