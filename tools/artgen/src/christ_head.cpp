// The head is drawn in its own frame: origin at the face's centre, one unit
// the face's height (hairline -0.5, chin +0.5). Paint goes on in the
// painters' order: underpaint, flesh layers, lights, then the drawing of
// the features, the beard and the hair over it.
#include "christ_head.hpp"

#include <algorithm>
#include <cmath>

#include "christ_flesh.hpp"
#include "christ_hair.hpp"
#include "drapery.hpp"

namespace artgen {
namespace {

class HeadFrame {
 public:
  HeadFrame(cairo_t* cr, const ChristHead& h) : cr_(cr), size_(h.size) {
    cairo_save(cr);
    cairo_translate(cr, h.cx, h.cy);
    cairo_scale(cr, h.size, h.size);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  }
  ~HeadFrame() { cairo_restore(cr_); }
  // A stroke width of `share` face heights, never thinner than min_px.
  void width(double share, double min_px) const { cairo_set_line_width(cr_, std::max(share * size_, min_px) / size_); }

 private:
  cairo_t* cr_;
  double size_;
};

void face_path(cairo_t* cr, const ChristHead& h) {
  const double hw = h.width / 2, c = 0.8 * mid(h);
  cairo_move_to(cr, 0, -0.55);
  cairo_curve_to(cr, -0.9 * hw, -0.55, -1.05 * hw, -0.3, -hw, -0.05);
  cairo_curve_to(cr, -0.97 * hw, 0.2, -0.7 * hw, 0.42, c - 0.08, 0.5);
  cairo_curve_to(cr, c - 0.03, 0.53, c + 0.03, 0.53, c + 0.08, 0.5);
  cairo_curve_to(cr, 0.7 * hw, 0.42, 0.97 * hw, 0.2, hw, -0.05);
  cairo_curve_to(cr, 1.05 * hw, -0.3, 0.9 * hw, -0.55, 0, -0.55);
  cairo_close_path(cr);
}

// A form the light rises on: a pool of colour, full at its centre and
// fading smoothly to nothing at its rim, so the layers melt into one
// another instead of leaving the edges of shapes.
void soft_form(cairo_t* cr, double x, double y, double rx, double ry, double angle, Rgb c, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  for (double t = 0; t <= 1.001; t += 0.125) {
    double fall = 1 - t * t;
    cairo_pattern_add_color_stop_rgba(p, t, c.r, c.g, c.b, alpha * fall * fall);
  }
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

// A fine warm contour round the painted face, not a dark rim: the form
// is made by the light.
void contour(cairo_t* cr, const ChristHead& h, const HeadFrame& f) {
  face_path(cr, h);
  set_rgb(cr, mix(h.line, h.sankir, 0.35), 0.55);
  f.width(0.012, 0.22);
  cairo_stroke(cr);
}

// The white lights (ozhivki), laid last on the highest points.
void lights(cairo_t* cr, const ChristHead& h, const HeadFrame& f) {
  const double m = mid(h);
  const bool hatched = h.lights == FleshLights::Hatched;
  set_rgb(cr, {1.0, 0.97, 0.88}, hatched ? 0.45 : 0.4);
  f.width(0.014, 0.22);
  for (int s : {-1, 1}) {
    double fs = far_scale(h, s), ex = eye_x(h, s);
    // Over the brow: short arcs, one above the other.
    for (int j = 0; j < (hatched && s < 0 ? 3 : 1); ++j) {
      double y = -0.24 - 0.04 * j, x0 = ex - s * (0.06 - 0.015 * j) * fs, x1 = ex + s * (0.04 - 0.01 * j) * fs;
      cairo_move_to(cr, x0, y + 0.02);
      cairo_curve_to(cr, (x0 + x1) / 2, y - 0.015, x1, y - 0.01, x1 + s * 0.03 * fs, y + 0.02);
    }
    // On the cheekbone under the eye, slanting down and out.
    for (int j = 0; j < (s < 0 ? (hatched ? 2 : 1) : 0); ++j) {
      double x = ex - s * 0.02 * fs + s * 0.03 * j * fs, y = 0.04 + 0.02 * j;
      cairo_move_to(cr, x, y);
      cairo_curve_to(cr, x + s * 0.03 * fs, y - 0.005, x + s * 0.05 * fs, y + 0.005, x + s * 0.06 * fs, y + 0.025);
    }
    // The upper lid's light.
    cairo_move_to(cr, ex - s * 0.04 * fs, -0.112);
    cairo_line_to(cr, ex + s * 0.03 * fs, -0.118);
  }
  cairo_stroke(cr);
  // The nose's ridge and its tip, brightest.
  set_rgb(cr, {1.0, 0.98, 0.92}, hatched ? 0.5 : 0.4);
  f.width(0.012, 0.2);
  cairo_move_to(cr, m - 0.005, -0.13);
  cairo_curve_to(cr, m, -0.03, m + 0.01 + 0.02 * h.turn, 0.06, m + 0.01 + 0.03 * h.turn, 0.125);
  cairo_stroke(cr);
  if (hatched) {
    // The little lines between the brows.
    f.width(0.01, 0.18);
    for (int s : {-1, 1}) {
      cairo_move_to(cr, m + s * 0.015, -0.19);
      cairo_line_to(cr, m + s * 0.025, -0.15);
    }
    cairo_stroke(cr);
  }
}

void eye(cairo_t* cr, const ChristHead& h, const HeadFrame& f, int s) {
  const double fs = far_scale(h, s), ex = eye_x(h, s), ey = kEyeY, ew = 0.11 * fs;
  const bool lowered = h.eyes == Eyes::Lowered;
  const double top = lowered ? ey - 0.028 : ey - 0.055;  // the upper lid's highest point
  auto almond = [&] {
    cairo_move_to(cr, ex - s * ew, ey + 0.005);
    cairo_curve_to(cr, ex - s * ew * 0.55, top, ex + s * ew * 0.45, top, ex + s * ew, ey + 0.012);
    cairo_curve_to(cr, ex + s * ew * 0.4, ey + 0.045, ex - s * ew * 0.5, ey + 0.04, ex - s * ew, ey + 0.005);
    cairo_close_path(cr);
  };
  // The socket in shadow round the eye, and the lid's fold above it.
  soft_form(cr, ex + s * 0.01, ey - 0.012, ew * 1.45, 0.075, 0, h.sankir * 0.85, 0.6);
  almond();
  set_rgb(cr, lowered ? mix(h.ochre, {0.9, 0.85, 0.75}, 0.3) : mix(h.ochre, {0.9, 0.87, 0.8}, 0.55));
  cairo_fill(cr);
  // The large dark iris under the lid, the pupil in it.
  cairo_save(cr);
  almond();
  cairo_clip(cr);
  double px = ex + s * 0.005 + h.gaze * 0.025 * fs, py = lowered ? ey + 0.018 : ey - 0.004;
  set_rgb(cr, {0.24, 0.13, 0.06});
  cairo_arc(cr, px, py, 0.052 * std::max(fs, 0.8), 0, 2 * M_PI);
  cairo_fill(cr);
  set_rgb(cr, {0.05, 0.03, 0.02});
  cairo_arc(cr, px, py, 0.026 * std::max(fs, 0.8), 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_restore(cr);
  // The heavy upper lid, its fold, and the fine lower lid.
  set_rgb(cr, h.line, 0.9);
  f.width(0.021, 0.4);
  cairo_move_to(cr, ex - s * ew * 1.05, ey + 0.008);
  cairo_curve_to(cr, ex - s * ew * 0.55, top - 0.004, ex + s * ew * 0.45, top - 0.004, ex + s * ew * 1.08, ey + 0.018);
  cairo_stroke(cr);
  set_rgb(cr, mix(h.line, h.sankir, 0.4), 0.9);
  f.width(0.014, 0.22);
  cairo_move_to(cr, ex - s * ew * 0.7, top - 0.028);
  cairo_curve_to(cr, ex - s * ew * 0.2, top - 0.05, ex + s * ew * 0.5, top - 0.045, ex + s * ew * 1.0, ey - 0.02);
  cairo_move_to(cr, ex - s * ew * 0.6, ey + 0.04);
  cairo_curve_to(cr, ex - s * ew * 0.1, ey + 0.052, ex + s * ew * 0.5, ey + 0.045, ex + s * ew * 0.95, ey + 0.02);
  cairo_stroke(cr);
}

// Brows joined to the nose, the nose long and thin, and the small mouth.
void features(cairo_t* cr, const ChristHead& h, const HeadFrame& f) {
  const double m = mid(h), t = h.turn;
  for (int s : {-1, 1}) {
    double fs = far_scale(h, s), ex = eye_x(h, s), lift = s < 0 ? h.brow_lift : 0;
    set_rgb(cr, mix(h.line, h.hair, 0.3), 0.85);
    f.width(0.022, 0.45);
    cairo_move_to(cr, m + s * 0.03, -0.14);
    cairo_curve_to(cr, m + s * 0.07, -0.185 - lift, ex + s * 0.02 * fs, -0.2 - lift, ex + s * 0.13 * fs,
                   -0.125 - lift * 0.5);
    cairo_stroke(cr);
    eye(cr, h, f, s);
  }
  // The nose: its shadow side one line with the brow, the wings and the
  // nostrils at its foot, the shadow it throws on the lip.
  const double ns = t >= 0 ? 1 : -1, tip = m + 0.03 * t;
  for (double y = -0.08; y < 0.15; y += 0.03)
    soft_form(cr, m + ns * (0.05 + 0.05 * (y + 0.08)), y, 0.03, 0.03, 0, h.sankir * 0.9, 0.09);
  set_rgb(cr, mix(h.line, h.sankir, 0.4), 0.6);
  f.width(0.011, 0.24);
  cairo_move_to(cr, m + ns * 0.03, -0.14);
  cairo_curve_to(cr, m + ns * 0.03, -0.03, tip + ns * 0.035, 0.08, tip + ns * 0.04, 0.15);
  cairo_curve_to(cr, tip + ns * 0.075, 0.16, tip + ns * 0.07, 0.195, tip + ns * 0.03, 0.19);
  cairo_curve_to(cr, tip + ns * 0.01, 0.2, tip - ns * 0.02, 0.2, tip - ns * 0.035, 0.19);
  cairo_move_to(cr, tip - ns * 0.035, 0.19);
  cairo_curve_to(cr, tip - ns * 0.07, 0.19, tip - ns * 0.065, 0.16, tip - ns * 0.04, 0.155);
  cairo_stroke(cr);
  set_rgb(cr, h.line * 0.7);
  for (int s : {-1, 1}) ellipse(cr, tip + s * 0.03, 0.188, 0.013, 0.007);
  cairo_fill(cr);
  soft_form(cr, tip + ns * 0.01, 0.215, 0.06, 0.02, 0, h.sankir * 0.8, 0.55);
}

void mouth(cairo_t* cr, const ChristHead& h, const HeadFrame& f) {
  const double m = mid(h) + 0.02 * h.turn, my = 0.285;
  // The full lower lip, lit in the middle, and the dark parting line.
  set_rgb(cr, {0.62, 0.2, 0.14});
  ellipse(cr, m, my + 0.022, 0.045, 0.02);
  cairo_fill(cr);
  set_rgb(cr, {0.85, 0.5, 0.38}, 0.8);
  ellipse(cr, m - 0.005, my + 0.018, 0.018, 0.007);
  cairo_fill(cr);
  set_rgb(cr, h.line, 0.85);
  f.width(0.016, 0.32);
  cairo_move_to(cr, m - 0.055, my + 0.006);
  cairo_curve_to(cr, m - 0.025, my - 0.004, m - 0.01, my + 0.004, m, my + 0.002);
  cairo_curve_to(cr, m + 0.01, my + 0.004, m + 0.025, my - 0.004, m + 0.055, my + 0.006);
  cairo_stroke(cr);
}

// Strands over a mass of hair: dark grooves and light lines between them.
void strands(cairo_t* cr, const ChristHead& h, const HeadFrame& f, const Curve* c, int n, double light_share,
             double groove_share) {
  set_rgb(cr, h.hair * 0.55, groove_share);
  f.width(0.02, 0.28);
  for (int i = 0; i < n; i += 2) {
    cairo_move_to(cr, c[i].x0, c[i].y0);
    cairo_curve_to(cr, c[i].x1, c[i].y1, c[i].x2, c[i].y2, c[i].x3, c[i].y3);
  }
  cairo_stroke(cr);
  set_rgb(cr, h.hair_light, light_share);
  f.width(0.016, 0.24);
  for (int i = 1; i < n; i += 2) {
    cairo_move_to(cr, c[i].x0, c[i].y0);
    cairo_curve_to(cr, c[i].x1, c[i].y1, c[i].x2, c[i].y2, c[i].x3, c[i].y3);
  }
  cairo_stroke(cr);
}

void beard_path(cairo_t* cr, const ChristHead& h) {
  const double m = mid(h), hw = h.width / 2, end = 0.5 + h.beard_length;
  cairo_move_to(cr, -0.98 * hw, 0.0);
  if (h.beard == BeardCut::Forked) {
    cairo_curve_to(cr, -0.98 * hw, 0.35, -0.5 * hw, 0.5, m - 0.12, end - 0.02);
    cairo_curve_to(cr, m - 0.1, end + 0.01, m - 0.07, end + 0.02, m - 0.05, end);
    cairo_curve_to(cr, m - 0.025, end - 0.035, m + 0.025, end - 0.035, m + 0.05, end);
    cairo_curve_to(cr, m + 0.07, end + 0.02, m + 0.1, end + 0.01, m + 0.12, end - 0.02);
    cairo_curve_to(cr, 0.5 * hw, 0.5, 0.98 * hw, 0.35, 0.98 * hw, 0.0);
  } else {
    // A full round under the chin, parted a little at its foot.
    cairo_curve_to(cr, -1.04 * hw, 0.42, -0.85 * hw, end, m - 0.13, end + 0.005);
    cairo_curve_to(cr, m - 0.07, end + 0.02, m - 0.03, end + 0.012, m, end - 0.018);
    cairo_curve_to(cr, m + 0.03, end + 0.012, m + 0.07, end + 0.02, m + 0.13, end + 0.005);
    cairo_curve_to(cr, 0.85 * hw, end, 1.04 * hw, 0.42, 0.98 * hw, 0.0);
  }
  // Up the cheek and under the lower lip, leaving the mouth bare.
  cairo_curve_to(cr, 0.9 * hw, 0.22, 0.6 * hw, 0.36, m + 0.1, 0.35);
  cairo_curve_to(cr, m + 0.06, 0.345, m + 0.03, 0.33, m, 0.335);
  cairo_curve_to(cr, m - 0.03, 0.33, m - 0.06, 0.345, m - 0.1, 0.35);
  cairo_curve_to(cr, -0.6 * hw, 0.36, -0.9 * hw, 0.22, -0.98 * hw, 0.0);
  cairo_close_path(cr);
}

void beard(cairo_t* cr, const ChristHead& h, const HeadFrame& f) {
  const double m = mid(h), hw = h.width / 2, end = 0.5 + h.beard_length;
  // The beard grows out of the cheeks: thin where it starts on them, so
  // the flesh shows through, thick and a little lighter over the chin,
  // darker at its ends.
  const Rgb top = mix(h.hair, h.hair_light, 0.3), low = h.hair * 0.85;
  beard_path(cr, h);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0.0, 0, end);
  cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.3 / end, top.r, top.g, top.b, 0.75);
  cairo_pattern_add_color_stop_rgba(g, 0.42 / end, top.r, top.g, top.b, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, low.r, low.g, low.b, 1);
  fill_with_hair(cr, h, HairMass::Beard, g);
  cairo_new_path(cr);
  cairo_pattern_destroy(g);
  if (h.beard == BeardCut::Rounded) {
    // Modelled as a mass: lit where it swells under the chin on the
    // light's side, turning into shade towards its far edge and its foot.
    cairo_save(cr);
    beard_path(cr, h);
    cairo_clip(cr);
    soft_form(cr, m - 0.05, end - 0.16, 0.2, 0.13, 0.3, h.hair_light, 0.5);
    soft_form(cr, m + 0.2, end - 0.08, 0.16, 0.2, -0.3, h.hair * 0.55, 0.45);
    soft_form(cr, m, end + 0.02, 0.3, 0.07, 0, h.hair * 0.6, 0.4);
    cairo_restore(cr);
    // Its rim below the mouth in the hair's dark, so the beard stands
    // off the locks falling beside it.
    cairo_save(cr);
    cairo_rectangle(cr, -1, 0.4, 2, 1);
    cairo_clip(cr);
    beard_path(cr, h);
    set_rgb(cr, h.hair * 0.45, 0.6);
    f.width(0.018, 0.3);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // Strands in the beard's own curl: they start among the cheek's hairs,
  // so its edge is a fringe of strands, and run past its end in points.
  const int kStrands = 15;
  Curve c[kStrands];
  for (int i = 0; i < kStrands; ++i) {
    double u = double(i) / (kStrands - 1) * 2 - 1, x = u * hw * 0.92;
    double y0 = 0.22 + 0.13 * (1 - std::fabs(u)) * (1 - std::fabs(u)) + 0.04 * std::sin(5.3 * i);
    if (std::fabs(u) < 0.35) y0 = 0.345;
    const bool forked = h.beard == BeardCut::Forked;
    double to = forked ? m + (u < 0 ? -1 : 1) * 0.07 + u * 0.06 : m + (u < 0 ? -1 : 1) * 0.035 + u * 0.2;
    double ye = end - 0.02 - (forked ? 0.14 : 0.09) * u * u + 0.015 * std::sin(3.1 * i);
    c[i] = {m + x, y0, m + x * 1.02, y0 + 0.12, to + u * 0.12, ye - 0.1, to + 0.01 * std::sin(2.3 * i), ye + 0.03};
  }
  for (int pass = 0; pass < 2; ++pass) {
    set_rgb(cr, pass == 0 ? h.hair * 0.5 : h.hair_light, pass == 0 ? 0.6 : 0.55);
    f.width(pass == 0 ? 0.016 : 0.012, pass == 0 ? 0.24 : 0.2);
    for (int i = pass; i < kStrands; i += 2) {
      double o = pass == 0 ? 0 : 0.012;
      cairo_move_to(cr, c[i].x0 + o, c[i].y0 + 0.02);
      cairo_curve_to(cr, c[i].x1 + o, c[i].y1, c[i].x2 + o, c[i].y2, c[i].x3 + o, c[i].y3 - 0.02 * pass);
    }
    cairo_stroke(cr);
  }
  // The moustache droops from under the nose round the mouth's corners
  // and runs into the beard, parted under the nose.
  for (int s : {-1, 1}) {
    cairo_move_to(cr, m + s * 0.012, 0.222);
    cairo_curve_to(cr, m + s * 0.07, 0.212, m + s * 0.125, 0.25, m + s * 0.15, 0.4);
    cairo_curve_to(cr, m + s * 0.1, 0.32, m + s * 0.075, 0.272, m + s * 0.01, 0.262);
    cairo_close_path(cr);
  }
  set_rgb(cr, mix(h.hair, h.hair_light, 0.3));
  cairo_fill_preserve(cr);
  set_rgb(cr, h.hair * 0.5, 0.45);
  f.width(0.01, 0.18);
  cairo_stroke(cr);
  set_rgb(cr, h.hair_light, 0.7);
  f.width(0.012, 0.2);
  for (int s : {-1, 1}) {
    cairo_move_to(cr, m + s * 0.03, 0.232);
    cairo_curve_to(cr, m + s * 0.07, 0.232, m + s * 0.1, 0.26, m + s * 0.12, 0.33);
  }
  cairo_stroke(cr);
}

// One mass of hair from the parting over the temple and the ear, down
// beside the beard to the shoulder.
void hair_side(cairo_t* cr, const ChristHead& h, int s) {
  const double part = mid(h) * 0.5, hw = h.width / 2;
  cairo_move_to(cr, part, -0.52);
  cairo_curve_to(cr, part + s * 0.2, -0.5, s * (hw - 0.02), -0.38, s * (hw - 0.005), -0.1);
  cairo_curve_to(cr, s * hw, 0.1, s * (hw - 0.02), 0.3, s * (hw - 0.04), 0.52);
  cairo_line_to(cr, s * (hw + 0.1), 0.62);
  cairo_curve_to(cr, s * (hw + 0.09), 0.2, s * (hw + 0.1), -0.4, s * 0.2, -0.64);
  cairo_curve_to(cr, s * 0.12, -0.68, part + s * 0.03, -0.66, part, -0.62);
  cairo_close_path(cr);
}

void hair_front(cairo_t* cr, const ChristHead& h, const HeadFrame& f) {
  const double part = mid(h) * 0.5, hw = h.width / 2;
  for (int s : {-1, 1}) hair_side(cr, h, s);
  fill_with_hair(cr, h, HairMass::Head);
  cairo_new_path(cr);
  Curve c[14];
  int n = 0;
  for (int s : {-1, 1})
    for (double k : {0.08, 0.2, 0.33, 0.45, 0.6, 0.74, 0.9}) {
      double x_top = part + s * (0.02 + 0.16 * k), y_top = -0.54 - 0.1 * k;
      double x_out = s * (hw + 0.095 * k);
      // Each strand swings over the temple and back at the ear, no two
      // alike, and ends at its own length.
      double wave = s * 0.05 * std::sin(11 * k + (s > 0 ? 0.7 : 0));
      double end = 0.52 + 0.08 * std::sin(7 * k + s);
      c[n++] = {x_top, y_top, s * (hw * 0.75 + 0.06 * k), -0.52, x_out + wave, -0.05, x_out - s * 0.01, end};
    }
  strands(cr, h, f, c, n, h.lights == FleshLights::Hatched ? 0.35 : 0.45, 0.35);
  set_rgb(cr, h.hair * 0.45);
  f.width(0.02, 0.28);
  cairo_move_to(cr, part, -0.67);
  cairo_line_to(cr, part, -0.52);
  cairo_stroke(cr);
}

// The hair behind falls in one mass on both sides of the neck and
// spreads over the shoulders, where the robe covers it.
void back_hair_path(cairo_t* cr, const ChristHead& h) {
  const double hw = h.width / 2;
  cairo_move_to(cr, 0, -0.7);
  cairo_curve_to(cr, -0.7 * hw - 0.1, -0.7, -hw - 0.1, -0.35, -hw - 0.09, 0.1);
  cairo_curve_to(cr, -hw - 0.1, 0.55, -hw - 0.2, 0.95, -hw - 0.36, 1.35);
  cairo_line_to(cr, -hw - 0.5, 1.6);
  cairo_line_to(cr, hw + 0.5, 1.6);
  cairo_line_to(cr, hw + 0.36, 1.35);
  cairo_curve_to(cr, hw + 0.2, 0.95, hw + 0.1, 0.55, hw + 0.09, 0.1);
  cairo_curve_to(cr, hw + 0.1, -0.35, 0.7 * hw + 0.1, -0.7, 0, -0.7);
  cairo_close_path(cr);
}

// The lock that falls in front over one shoulder, in three strands.
void lock(cairo_t* cr, const ChristHead& h, const HeadFrame& f) {
  const int s = h.lock == Shoulder::Right ? 1 : -1;
  const double hw = h.width / 2, x = s * (hw + 0.02);
  // It stays within the hair's outline, so it never crosses the halo.
  cairo_save(cr);
  back_hair_path(cr, h);
  cairo_clip(cr);
  // It comes out from under the hair at the ear, pointed, and widens.
  cairo_move_to(cr, x + s * 0.03, 0.3);
  cairo_curve_to(cr, x - s * 0.04, 0.45, x - s * 0.02, 0.7, x + s * 0.08, 0.95);
  cairo_curve_to(cr, x + s * 0.12, 1.05, x + s * 0.16, 1.12, x + s * 0.2, 1.2);
  cairo_curve_to(cr, x + s * 0.22, 1.0, x + s * 0.16, 0.7, x + s * 0.08, 0.45);
  cairo_close_path(cr);
  fill_with_hair(cr, h, HairMass::Head);
  set_rgb(cr, h.hair * 0.5, 0.6);
  f.width(0.015, 0.25);
  cairo_stroke(cr);
  Curve c[3];
  for (int i = 0; i < 3; ++i) {
    double o = s * (-0.01 + 0.045 * i);
    c[i] = {x + o, 0.46, x + o + s * 0.01, 0.7, x + o + s * 0.08, 0.92, x + s * (0.15 + 0.02 * i), 1.15};
  }
  strands(cr, h, f, c, 3, 0.5, 0.5);
  cairo_restore(cr);
}

}  // namespace

void christ_head_back(Canvas& canvas, const ChristHead& h) {
  cairo_t* cr = canvas.cr();
  HeadFrame f(cr, h);
  const double hw = h.width / 2;
  back_hair_path(cr, h);
  fill_with_hair(cr, h, HairMass::Head);
  // Behind the neck the hair lies in the head's shadow.
  set_rgb(cr, h.hair * 0.3, 0.35);
  cairo_fill(cr);
  // Its strands, each side falling and spreading outwards.
  Curve c[12];
  int n = 0;
  for (int s : {-1, 1})
    for (double k : {0.1, 0.3, 0.5, 0.7, 0.85, 1.0}) {
      double x0 = s * (hw + 0.02 + 0.06 * k), x1 = s * (hw + 0.04 + 0.3 * k);
      c[n++] = {x0, 0.0, x0 + s * 0.02, 0.45, x1 - s * 0.08, 0.9, x1, 1.35};
    }
  strands(cr, h, f, c, n, 0.35, 0.35);
  paint_christ_neck(canvas, h);
}

void christ_head_front(Canvas& canvas, const ChristHead& h) {
  paint_christ_face(canvas, h);
  cairo_t* cr = canvas.cr();
  HeadFrame f(cr, h);
  contour(cr, h, f);
  lights(cr, h, f);
  features(cr, h, f);
  beard(cr, h, f);
  mouth(cr, h, f);
  hair_front(cr, h, f);
  if (h.front_lock) lock(cr, h, f);
}

}  // namespace artgen
