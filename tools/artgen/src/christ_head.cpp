// The head is drawn in its own frame: origin at the face's centre, one unit
// the face's height (hairline -0.5, chin +0.5). Paint goes on in the
// painters' order: underpaint, flesh layers, lights, then the drawing of
// the features, the beard and the hair over it.
#include "christ_head.hpp"

#include <algorithm>
#include <cmath>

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

// The features' middle line moves towards the turn; the far side of the
// face is foreshortened.
double mid(const ChristHead& h) { return 0.09 * h.turn; }
double far_scale(const ChristHead& h, int side) { return h.turn * side > 0 ? 1 - 0.35 * std::fabs(h.turn) : 1; }
double eye_x(const ChristHead& h, int side) { return mid(h) + side * 0.165 * far_scale(h, side); }
constexpr double kEyeY = -0.05;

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

// The forms the light builds up on: the two lobes of the brow, the upper
// lids, the cheekbones, the nose's ridge, the lip and the lower cheeks.
// k < 1 shrinks each towards its own centre for the later, lighter layers.
void flesh_forms(cairo_t* cr, const ChristHead& h, double k) {
  const double m = mid(h);
  for (int s : {-1, 1}) {
    double f = far_scale(h, s);
    ellipse(cr, m * 0.6 + s * 0.1 * f, -0.33, 0.15 * k * f, 0.12 * k);
    ellipse(cr, eye_x(h, s), -0.115, 0.085 * k * f, 0.03 * k);
    // The cheekbone slants from under the eye's outer corner towards the
    // nose's wing.
    cairo_save(cr);
    cairo_translate(cr, m + s * 0.18 * f, 0.1);
    cairo_rotate(cr, -s * 0.45);
    ellipse(cr, 0, 0, 0.075 * k * f, 0.135 * k);
    cairo_restore(cr);
  }
  ellipse(cr, m + 0.01, -0.01, 0.04 * k + 0.005, 0.17 * k);
  // The lip under the nose and the cheeks beside the mouth, above the beard.
  ellipse(cr, m + 0.02 * h.turn, 0.245, 0.1 * k, 0.045 * k);
  for (int s : {-1, 1}) ellipse(cr, m + s * 0.15 * far_scale(h, s), 0.27, 0.07 * k, 0.07 * k);
}

void fill_layer(cairo_t* cr, Rgb c, double alpha) {
  set_rgb(cr, c, alpha);
  cairo_fill(cr);
}

// Underpaint, ochre in layers, the turned side in shadow, warm cheeks.
void flesh(cairo_t* cr, const ChristHead& h, const HeadFrame& f) {
  const double m = mid(h);
  face_path(cr, h);
  set_rgb(cr, h.sankir);
  cairo_fill(cr);
  cairo_save(cr);
  face_path(cr, h);
  cairo_clip(cr);
  const bool hatched = h.lights == FleshLights::Hatched;
  const int layers = hatched ? 4 : 7;
  for (int i = 0; i < layers; ++i) {
    double t = double(i) / (layers - 1);
    Rgb c = mix(mix(h.sankir, h.ochre, 0.55), h.light, t);
    if (t > 0) c = mix(h.ochre, h.light, t);
    double k = 1.25 - 0.8 * t;
    if (!hatched) {
      flesh_forms(cr, h, k * 1.12);
      fill_layer(cr, c, 0.3);
    }
    flesh_forms(cr, h, k);
    fill_layer(cr, c, hatched ? 0.9 : 0.6);
  }
  // The side turned away keeps its sankir.
  if (std::fabs(h.turn) > 0.05) {
    double s = h.turn > 0 ? 1 : -1;
    cairo_pattern_t* g = cairo_pattern_create_linear(m + s * 0.1, 0, m + s * 0.36, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, h.sankir.r, h.sankir.g, h.sankir.b, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, h.sankir.r, h.sankir.g, h.sankir.b, 0.6 * std::fabs(h.turn) + 0.25);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
  }
  // The cheeks and the nose's foot a little flushed.
  set_rgb(cr, {0.80, 0.36, 0.22}, 0.22);
  for (int s : {-1, 1}) ellipse(cr, m + s * 0.2 * far_scale(h, s), 0.16, 0.08, 0.06);
  cairo_fill(cr);
  cairo_restore(cr);
  face_path(cr, h);
  set_rgb(cr, h.line);
  f.width(0.025, 0.35);
  cairo_stroke(cr);
}

// The white lights (ozhivki), laid last on the highest points.
void lights(cairo_t* cr, const ChristHead& h, const HeadFrame& f) {
  const double m = mid(h);
  const bool hatched = h.lights == FleshLights::Hatched;
  set_rgb(cr, {1.0, 0.97, 0.88}, hatched ? 0.6 : 0.45);
  f.width(0.014, 0.22);
  for (int s : {-1, 1}) {
    double fs = far_scale(h, s), ex = eye_x(h, s);
    // Over the brow: short arcs, one above the other.
    for (int j = 0; j < (hatched ? 3 : 1); ++j) {
      double y = -0.24 - 0.04 * j, x0 = ex - s * (0.06 - 0.015 * j) * fs, x1 = ex + s * (0.04 - 0.01 * j) * fs;
      cairo_move_to(cr, x0, y + 0.02);
      cairo_curve_to(cr, (x0 + x1) / 2, y - 0.015, x1, y - 0.01, x1 + s * 0.03 * fs, y + 0.02);
    }
    // On the cheekbone under the eye, slanting down and out.
    for (int j = 0; j < (hatched ? 2 : 1); ++j) {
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
  set_rgb(cr, {1.0, 0.98, 0.92}, hatched ? 0.95 : 0.75);
  f.width(0.018, 0.25);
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
  set_rgb(cr, h.sankir * 0.85, 0.55);
  ellipse(cr, ex + s * 0.01, ey - 0.015, ew * 1.15, 0.055);
  cairo_fill(cr);
  almond();
  set_rgb(cr, lowered ? mix(h.ochre, {0.9, 0.85, 0.75}, 0.3) : mix(h.light, {0.92, 0.9, 0.84}, 0.5));
  cairo_fill(cr);
  // The large dark iris under the lid, the pupil in it.
  cairo_save(cr);
  almond();
  cairo_clip(cr);
  double px = ex + s * 0.005 + h.gaze * 0.025 * fs, py = lowered ? ey + 0.018 : ey - 0.004;
  set_rgb(cr, {0.24, 0.13, 0.06});
  cairo_arc(cr, px, py, 0.047 * std::max(fs, 0.8), 0, 2 * M_PI);
  cairo_fill(cr);
  set_rgb(cr, {0.05, 0.03, 0.02});
  cairo_arc(cr, px, py, 0.026 * std::max(fs, 0.8), 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_restore(cr);
  // The heavy upper lid, its fold, and the fine lower lid.
  set_rgb(cr, h.line);
  f.width(0.03, 0.4);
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
    set_rgb(cr, mix(h.line, h.hair, 0.3));
    f.width(0.032, 0.45);
    cairo_move_to(cr, m + s * 0.03, -0.14);
    cairo_curve_to(cr, m + s * 0.07, -0.185 - lift, ex + s * 0.02 * fs, -0.2 - lift, ex + s * 0.13 * fs,
                   -0.125 - lift * 0.5);
    cairo_stroke(cr);
    eye(cr, h, f, s);
  }
  // The nose: its shadow side one line with the brow, the wings and the
  // nostrils at its foot, the shadow it throws on the lip.
  const double ns = t >= 0 ? 1 : -1, tip = m + 0.03 * t;
  set_rgb(cr, h.sankir * 0.9, 0.7);
  f.width(0.04, 0.3);
  cairo_move_to(cr, m + ns * 0.045, -0.1);
  cairo_curve_to(cr, m + ns * 0.05, 0.0, tip + ns * 0.055, 0.08, tip + ns * 0.06, 0.14);
  cairo_stroke(cr);
  set_rgb(cr, h.line);
  f.width(0.022, 0.3);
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
  set_rgb(cr, h.sankir * 0.8, 0.6);
  ellipse(cr, tip + ns * 0.01, 0.215, 0.05, 0.012);
  cairo_fill(cr);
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
  set_rgb(cr, h.line);
  f.width(0.022, 0.32);
  cairo_move_to(cr, m - 0.055, my + 0.006);
  cairo_curve_to(cr, m - 0.025, my - 0.004, m - 0.01, my + 0.004, m, my + 0.002);
  cairo_curve_to(cr, m + 0.01, my + 0.004, m + 0.025, my - 0.004, m + 0.055, my + 0.006);
  cairo_stroke(cr);
}

// Strands over a mass of hair: dark grooves and light lines between them.
void strands(cairo_t* cr, const ChristHead& h, const HeadFrame& f, const Curve* c, int n, double light_share) {
  set_rgb(cr, h.hair * 0.55);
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
    cairo_curve_to(cr, m - 0.03, end - 0.08, m + 0.03, end - 0.08, m + 0.05, end);
    cairo_curve_to(cr, m + 0.07, end + 0.02, m + 0.1, end + 0.01, m + 0.12, end - 0.02);
    cairo_curve_to(cr, 0.5 * hw, 0.5, 0.98 * hw, 0.35, 0.98 * hw, 0.0);
  } else {
    cairo_curve_to(cr, -1.02 * hw, 0.4, -0.75 * hw, end - 0.02, m - 0.03, end);
    cairo_curve_to(cr, m - 0.015, end - 0.03, m + 0.015, end - 0.03, m + 0.03, end);
    cairo_curve_to(cr, 0.75 * hw, end - 0.02, 1.02 * hw, 0.4, 0.98 * hw, 0.0);
  }
  // Up the cheek and under the lower lip, leaving the mouth bare.
  cairo_curve_to(cr, 0.9 * hw, 0.22, 0.6 * hw, 0.36, m + 0.1, 0.35);
  cairo_curve_to(cr, m + 0.06, 0.345, m + 0.03, 0.33, m, 0.335);
  cairo_curve_to(cr, m - 0.03, 0.33, m - 0.06, 0.345, m - 0.1, 0.35);
  cairo_curve_to(cr, -0.6 * hw, 0.36, -0.9 * hw, 0.22, -0.98 * hw, 0.0);
  cairo_close_path(cr);
}

void beard(cairo_t* cr, const ChristHead& h, const HeadFrame& f) {
  const double m = mid(h), end = 0.5 + h.beard_length;
  // The beard a little lighter than the hair, so the chin keeps its form.
  beard_path(cr, h);
  set_rgb(cr, mix(h.hair, h.hair_light, 0.15));
  cairo_fill_preserve(cr);
  set_rgb(cr, h.hair * 0.6);
  f.width(0.015, 0.25);
  cairo_stroke(cr);
  Curve c[9];
  int n = 0;
  for (double x : {-0.24, -0.17, -0.1, -0.04, 0.03, 0.09, 0.15, 0.21, 0.26}) {
    double to = h.beard == BeardCut::Forked ? (x < 0 ? m - 0.085 : m + 0.085) : m + x * 0.4;
    c[n++] = {m + x,     0.36 + 0.1 * std::fabs(x), m + x * 1.05, 0.45, to + x * 0.3, end - 0.12, to + x * 0.05,
              end - 0.04};
  }
  strands(cr, h, f, c, n, 0.7);
  // The moustache droops from under the nose round the mouth's corners
  // into the beard, parted under the nose.
  for (int s : {-1, 1}) {
    cairo_move_to(cr, m + s * 0.012, 0.222);
    cairo_curve_to(cr, m + s * 0.07, 0.212, m + s * 0.12, 0.25, m + s * 0.135, 0.37);
    cairo_curve_to(cr, m + s * 0.1, 0.31, m + s * 0.075, 0.272, m + s * 0.01, 0.262);
    cairo_close_path(cr);
  }
  set_rgb(cr, mix(h.hair, h.hair_light, 0.3));
  cairo_fill_preserve(cr);
  set_rgb(cr, h.hair * 0.5);
  f.width(0.012, 0.2);
  cairo_stroke(cr);
  set_rgb(cr, h.hair_light, 0.7);
  f.width(0.012, 0.2);
  for (int s : {-1, 1}) {
    cairo_move_to(cr, m + s * 0.03, 0.232);
    cairo_curve_to(cr, m + s * 0.07, 0.232, m + s * 0.1, 0.26, m + s * 0.11, 0.31);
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
  set_rgb(cr, h.hair);
  cairo_fill(cr);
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
  strands(cr, h, f, c, n, h.lights == FleshLights::Hatched ? 0.6 : 0.85);
  set_rgb(cr, h.hair * 0.45);
  f.width(0.02, 0.28);
  cairo_move_to(cr, part, -0.67);
  cairo_line_to(cr, part, -0.52);
  cairo_stroke(cr);
}

// The lock that falls in front over one shoulder, in three strands.
void lock(cairo_t* cr, const ChristHead& h, const HeadFrame& f) {
  const int s = h.lock == Shoulder::Right ? 1 : -1;
  const double hw = h.width / 2, x = s * (hw + 0.04);
  cairo_move_to(cr, x - s * 0.04, 0.42);
  cairo_curve_to(cr, x - s * 0.02, 0.75, x + s * 0.12, 1.05, x + s * 0.3, 1.4);
  cairo_curve_to(cr, x + s * 0.3, 1.15, x + s * 0.2, 0.75, x + s * 0.1, 0.42);
  cairo_close_path(cr);
  set_rgb(cr, h.hair);
  cairo_fill_preserve(cr);
  set_rgb(cr, h.hair * 0.5);
  f.width(0.015, 0.25);
  cairo_stroke(cr);
  Curve c[3];
  for (int i = 0; i < 3; ++i) {
    double o = s * (-0.01 + 0.045 * i);
    c[i] = {x + o, 0.46, x + o + s * 0.01, 0.75, x + o + s * 0.1, 1.0, x + s * (0.24 + 0.02 * i), 1.33};
  }
  strands(cr, h, f, c, 3, 0.8);
}

}  // namespace

void christ_head_back(cairo_t* cr, const ChristHead& h) {
  HeadFrame f(cr, h);
  const double hw = h.width / 2, m = mid(h);
  // The hair behind falls to the shoulders, where the robe covers it.
  cairo_move_to(cr, 0, -0.7);
  cairo_curve_to(cr, -0.7 * hw - 0.1, -0.7, -hw - 0.1, -0.35, -hw - 0.09, 0.1);
  cairo_curve_to(cr, -hw - 0.1, 0.6, -hw - 0.16, 1.0, -hw - 0.24, 1.3);
  cairo_line_to(cr, hw + 0.24, 1.3);
  cairo_curve_to(cr, hw + 0.16, 1.0, hw + 0.1, 0.6, hw + 0.09, 0.1);
  cairo_curve_to(cr, hw + 0.1, -0.35, 0.7 * hw + 0.1, -0.7, 0, -0.7);
  cairo_close_path(cr);
  set_rgb(cr, h.hair * 0.8);
  cairo_fill(cr);
  // The neck: sankir, ochre on the lit side, the shadow under the beard.
  const double n = h.neck, nw = 0.14;
  auto neck_path = [&] {
    cairo_move_to(cr, m - nw, 0.3);
    cairo_curve_to(cr, m - nw, 0.6, m - nw - 0.02, 0.8, m - nw - 0.06, n);
    cairo_line_to(cr, m + nw + 0.06, n);
    cairo_curve_to(cr, m + nw + 0.02, 0.8, m + nw, 0.6, m + nw, 0.3);
    cairo_close_path(cr);
  };
  neck_path();
  set_rgb(cr, h.sankir);
  cairo_fill(cr);
  cairo_save(cr);
  neck_path();
  cairo_clip(cr);
  const double lit = h.turn > 0 ? -1 : 1;  // the side towards the light
  cairo_pattern_t* g = cairo_pattern_create_linear(m - lit * nw, 0, m + lit * nw, 0);
  const Rgb lit_neck = mix(h.ochre, h.light, 0.3);
  cairo_pattern_add_color_stop_rgba(g, 0.15, h.ochre.r, h.ochre.g, h.ochre.b, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.7, lit_neck.r, lit_neck.g, lit_neck.b, 0.85);
  cairo_pattern_add_color_stop_rgba(g, 1, h.ochre.r, h.ochre.g, h.ochre.b, 0.5);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  set_rgb(cr, h.sankir * 0.6, 0.8);
  ellipse(cr, m, 0.68, 0.22, 0.08);
  cairo_fill(cr);
  cairo_restore(cr);
}

void christ_head_front(cairo_t* cr, const ChristHead& h) {
  HeadFrame f(cr, h);
  flesh(cr, h, f);
  lights(cr, h, f);
  features(cr, h, f);
  beard(cr, h, f);
  mouth(cr, h, f);
  hair_front(cr, h, f);
  lock(cr, h, f);
}

}  // namespace artgen
