// Each finger is a stroke of two joints, outlined and then filled, so the
// fingers part from one another by their outlines. The hand is drawn in a
// frame of its own: wrist at the origin, one unit its length, fingers
// towards +y, thumb towards +x (mirrored for the other side).
#include "hands.hpp"

#include <algorithm>
#include <cmath>

#include "sheen.hpp"

namespace artgen {
namespace {

struct Finger {
  double x, y;    // base on the knuckle line
  double lean;    // radians from straight on, towards the thumb when positive
  double length;  // share of the hand's length
  double curl;    // bend at the middle joint, radians
};

struct Pose {
  Finger fingers[4];  // index, middle, ring, little
  Finger thumb;
};

Pose pose_for(Gesture g) {
  switch (g) {
    case Gesture::Open:
      return {{{0.15, 0.46, 0.17, 0.42, 0.15},
               {0.05, 0.48, 0.05, 0.48, 0.15},
               {-0.05, 0.47, -0.07, 0.45, 0.15},
               {-0.15, 0.44, -0.2, 0.36, 0.15}},
              {0.19, 0.16, 0.95, 0.36, 0.25}};
    case Gesture::Blessing:
      // Index straight up, the middle finger bowed a little, the ring
      // finger bent down to meet the thumb, the little finger half raised.
      return {{{0.14, 0.46, 0.12, 0.5, 0.0},
               {0.05, 0.48, 0.02, 0.52, 0.18},
               {-0.05, 0.47, -0.05, 0.28, 2.1},
               {-0.14, 0.44, -0.22, 0.32, 0.9}},
              {0.19, 0.18, -0.62, 0.42, -0.35}};
    case Gesture::Holding:
      // Fingers closed round a stem: each bends at its joint, so the rolled
      // fingers lie side by side with their tips turned back in.
      return {{{0.15, 0.45, 0.08, 0.36, 0.9},
               {0.05, 0.47, 0.02, 0.38, 0.9},
               {-0.05, 0.46, -0.03, 0.36, 0.9},
               {-0.14, 0.43, -0.08, 0.3, 0.9}},
              {0.19, 0.16, 0.55, 0.38, -0.7}};
    case Gesture::Speaking:
      return {{{0.14, 0.46, 0.08, 0.45, 0.05},
               {0.05, 0.48, 0.0, 0.48, 0.05},
               {-0.05, 0.47, -0.08, 0.3, 1.5},
               {-0.14, 0.44, -0.15, 0.26, 1.5}},
              {0.19, 0.16, 0.9, 0.34, 0.2}};
    case Gesture::Flat:
    case Gesture::Grasp:
    case Gesture::Cradle:
    case Gesture::Clasp:
    case Gesture::NameBlessing: break;
  }
  return {{{0.14, 0.46, 0.03, 0.42, 0.05},
           {0.045, 0.48, 0.0, 0.47, 0.05},
           {-0.045, 0.47, -0.02, 0.45, 0.05},
           {-0.14, 0.44, -0.04, 0.36, 0.05}},
          {0.19, 0.16, 0.35, 0.34, 0.05}};
}

void finger_path(cairo_t* cr, const Finger& f) {
  double half = f.length / 2;
  double dx = std::sin(f.lean), dy = std::cos(f.lean);
  double jx = f.x + dx * half, jy = f.y + dy * half;
  double a2 = f.lean + f.curl;
  cairo_move_to(cr, f.x, f.y);
  cairo_line_to(cr, jx, jy);
  cairo_line_to(cr, jx + std::sin(a2) * half, jy + std::cos(a2) * half);
}

void palm_path(cairo_t* cr) {
  cairo_move_to(cr, -0.16, 0.0);
  cairo_curve_to(cr, -0.2, 0.15, -0.23, 0.32, -0.2, 0.48);
  cairo_curve_to(cr, -0.1, 0.53, 0.1, 0.53, 0.2, 0.48);
  cairo_curve_to(cr, 0.24, 0.32, 0.22, 0.12, 0.17, 0.0);
  cairo_close_path(cr);
}

// The closed and bearing hands are drawn as one outlined silhouette
// with the fingers parted by fine lines inside it, as the painters
// abbreviate a hand seen from the side, so at a few pixels it reads as
// a hand holding something rather than as a bundle of outlined tubes.
void fill_silhouette(cairo_t* cr, Rgb skin, Rgb shade, double outline) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0.25, 0, -0.25, 0);
  Rgb dark = mix(skin, shade, 0.4);
  cairo_pattern_add_color_stop_rgb(p, 0, skin.r, skin.g, skin.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  // The back of the hand rounds towards the light.
  sheen(cr, 0.06, 0.3, 0.16, 0.32, mix(skin, {1, 0.95, 0.85}, 0.5), 0.6);
  set_rgb(cr, mix(shade * 0.75, skin, 0.2));
  cairo_set_line_width(cr, 2 * outline);
  cairo_stroke(cr);
}

void crease(cairo_t* cr, Rgb shade, double width, double x0, double y0, double x1, double y1, double x2, double y2) {
  set_rgb(cr, shade * 0.8, 0.85);
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, x1, y1, x1, y1, x2, y2);
  cairo_stroke(cr);
}

// The light on a finger's rounded back, from its root to its tip, so each
// finger of a closed hand reads as its own form and not as a mitten.
void finger_light(cairo_t* cr, Rgb skin, double width, double x0, double y0, double x1, double y1) {
  set_rgb(cr, mix(skin, {1, 0.96, 0.86}, 0.55), 0.85);
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

// Fist round a stem: the back of the hand, four bent fingers whose
// middle joints line up across the stem, the thumb laid over the index.
void grasp(cairo_t* cr, Rgb skin, Rgb shade, double outline) {
  cairo_move_to(cr, -0.16, 0.0);
  cairo_curve_to(cr, -0.2, 0.15, -0.22, 0.3, -0.2, 0.44);
  // Finger ends, little finger to index, each a rounded knuckle.
  const double xs[4] = {-0.145, -0.05, 0.045, 0.14}, ys[4] = {0.64, 0.72, 0.73, 0.69};
  const double r = 0.05;
  cairo_line_to(cr, -0.195, ys[0] - 0.02);
  for (int i = 0; i < 4; ++i) cairo_arc_negative(cr, xs[i], ys[i], r, M_PI, 0);
  cairo_line_to(cr, 0.2, 0.44);
  cairo_curve_to(cr, 0.22, 0.28, 0.21, 0.12, 0.17, 0.0);
  cairo_close_path(cr);
  fill_silhouette(cr, skin, shade, outline);
  // Partings between the fingers, the row of the middle joints.
  const double fine = outline * 1.6;
  for (int i = 0; i < 3; ++i) {
    double x = (xs[i] + xs[i + 1]) / 2;
    crease(cr, shade, fine, x, 0.46, x, 0.6, x, std::min(ys[i], ys[i + 1]) + 0.04);
  }
  crease(cr, shade, outline, -0.19, 0.46, 0.0, 0.5, 0.19, 0.46);
  for (int i = 0; i < 4; ++i) finger_light(cr, skin, 0.028, xs[i] + 0.01, 0.5, xs[i] + 0.01, ys[i] + 0.01);
  // The thumb over the index finger, its tip towards the little finger.
  cairo_move_to(cr, 0.18, 0.14);
  cairo_curve_to(cr, 0.25, 0.3, 0.21, 0.5, 0.07, 0.57);
  cairo_curve_to(cr, 0.01, 0.59, -0.01, 0.53, 0.03, 0.5);
  cairo_curve_to(cr, 0.13, 0.45, 0.16, 0.34, 0.13, 0.22);
  cairo_close_path(cr);
  fill_silhouette(cr, skin, shade, outline);
}

// Palm up under a load, seen from the thumb's side: the fingers lie
// together and straight, their tips turned up a little, the thumb raised.
void cradle(cairo_t* cr, Rgb skin, Rgb shade, double outline) {
  // Fingertips little to index, each a rounded end, the row curving up
  // towards the thumb as the fingers bend a little round their load.
  const double xs[4] = {-0.13, -0.045, 0.04, 0.125}, ys[4] = {0.8, 0.9, 0.92, 0.86};
  const double r = 0.048;
  cairo_move_to(cr, -0.15, 0.0);
  cairo_curve_to(cr, -0.2, 0.2, -0.2, 0.45, -0.18, 0.6);
  cairo_line_to(cr, xs[0] - r, ys[0]);
  for (int i = 0; i < 4; ++i) {
    cairo_arc_negative(cr, xs[i], ys[i], r, M_PI, 0);
    if (i < 3) cairo_line_to(cr, xs[i] + r, ys[i + 1] - 0.03);
  }
  cairo_curve_to(cr, 0.18, 0.72, 0.2, 0.6, 0.2, 0.48);
  cairo_curve_to(cr, 0.2, 0.3, 0.2, 0.15, 0.16, 0.0);
  cairo_close_path(cr);
  fill_silhouette(cr, skin, shade, outline);
  const double fine = outline * 1.1;
  // The partings of the four fingers, down from the knuckles.
  for (int i = 0; i < 3; ++i) {
    double x = (xs[i] + xs[i + 1]) / 2 + r * 0.0;
    crease(cr, shade, fine * 1.5, x, 0.52, x + 0.005, 0.7, x + 0.005, std::min(ys[i], ys[i + 1]) + 0.01);
  }
  for (int i = 0; i < 4; ++i) finger_light(cr, skin, 0.026, xs[i] + 0.012, 0.56, xs[i] + 0.012, ys[i] - 0.01);
  crease(cr, shade, fine, -0.18, 0.5, 0.0, 0.54, 0.19, 0.5);
  // The thumb, raised from the heel of the palm.
  cairo_move_to(cr, 0.14, 0.08);
  cairo_curve_to(cr, 0.28, 0.16, 0.36, 0.3, 0.4, 0.44);
  cairo_curve_to(cr, 0.43, 0.52, 0.36, 0.55, 0.32, 0.49);
  cairo_curve_to(cr, 0.27, 0.38, 0.2, 0.3, 0.16, 0.3);
  cairo_close_path(cr);
  fill_silhouette(cr, skin, shade, outline);
}

// A finger seen from the palm's side: a tapering stroke through its
// joints, outlined, lit along one side, the joints creased.
void digit(cairo_t* cr, const double (&p)[3][2], double w, Rgb skin, Rgb shade, double outline) {
  auto path = [&] {
    cairo_move_to(cr, p[0][0], p[0][1]);
    cairo_curve_to(cr, p[1][0], p[1][1], p[1][0], p[1][1], p[2][0], p[2][1]);
  };
  path();
  set_rgb(cr, shade * 0.7);
  cairo_set_line_width(cr, w + 2 * outline);
  cairo_stroke(cr);
  path();
  set_rgb(cr, skin);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
  // The light along the finger's ridge.
  path();
  set_rgb(cr, mix(skin, {1, 0.95, 0.85}, 0.5), 0.8);
  cairo_set_line_width(cr, w * 0.3);
  cairo_stroke(cr);
  double jx = (p[0][0] + 2 * p[1][0]) / 3, jy = (p[0][1] + 2 * p[1][1]) / 3;
  double dx = p[1][0] - p[0][0], dy = p[1][1] - p[0][1], len = std::hypot(dx, dy);
  if (len > 1e-6) {
    set_rgb(cr, shade * 0.8, 0.8);
    cairo_set_line_width(cr, outline * 0.9);
    cairo_move_to(cr, jx - dy / len * w * 0.4, jy + dx / len * w * 0.4);
    cairo_line_to(cr, jx + dy / len * w * 0.4, jy - dx / len * w * 0.4);
    cairo_stroke(cr);
  }
}

// The blessing with the fingers spelling Christ's name: the index straight
// (I), the middle finger bowed (C), the thumb laid across the bent ring
// finger (X), the little finger bowed (C). Palm towards the viewer.
void name_blessing(cairo_t* cr, Rgb skin, Rgb shade, double outline) {
  const double w = 0.095;
  const double index[3][2] = {{0.11, 0.42}, {0.13, 0.7}, {0.14, 0.98}};
  const double middle[3][2] = {{0.015, 0.44}, {0.0, 0.72}, {0.07, 0.86}};
  const double little[3][2] = {{-0.13, 0.4}, {-0.21, 0.62}, {-0.14, 0.74}};
  digit(cr, little, w * 0.85, skin, shade, outline);
  digit(cr, middle, w, skin, shade, outline);
  digit(cr, index, w, skin, shade, outline);
  // The palm, its heel rounded, the thumb's mound on its side.
  cairo_move_to(cr, -0.12, 0.0);
  cairo_curve_to(cr, -0.18, 0.12, -0.19, 0.3, -0.17, 0.44);
  cairo_curve_to(cr, -0.06, 0.48, 0.08, 0.47, 0.16, 0.44);
  cairo_curve_to(cr, 0.2, 0.3, 0.2, 0.12, 0.13, 0.0);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0.2, 0, -0.2, 0);
  Rgb dark = mix(skin, shade, 0.4);
  cairo_pattern_add_color_stop_rgb(p, 0, skin.r, skin.g, skin.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set_rgb(cr, shade * 0.7);
  cairo_set_line_width(cr, 2 * outline);
  cairo_stroke(cr);
  // The palm's crease round the thumb's mound.
  crease(cr, shade, outline, 0.1, 0.06, 0.02, 0.25, -0.1, 0.38);
  // The ring finger bent down over the palm, the thumb across to meet it.
  const double ring[3][2] = {{-0.07, 0.43}, {-0.08, 0.6}, {-0.02, 0.36}};
  digit(cr, ring, w, skin, shade, outline);
  const double thumb[3][2] = {{0.18, 0.08}, {0.12, 0.3}, {-0.1, 0.44}};
  digit(cr, thumb, w * 1.15, skin, shade, outline);
}

// Under the lower edge of a book: the palm and the heel of the hand
// below the edge (towards -x), the four fingers bent up over the face of
// the book (towards +x) with their tips turned to the little finger.
void clasp(cairo_t* cr, Rgb skin, Rgb shade, double outline) {
  cairo_move_to(cr, -0.13, 0.0);
  cairo_curve_to(cr, -0.23, 0.18, -0.22, 0.52, -0.09, 0.72);
  cairo_curve_to(cr, -0.0, 0.78, 0.1, 0.76, 0.13, 0.7);
  cairo_line_to(cr, 0.14, 0.1);
  cairo_curve_to(cr, 0.13, 0.05, 0.11, 0.0, 0.09, -0.02);
  cairo_close_path(cr);
  fill_silhouette(cr, skin, shade, outline);
  crease(cr, shade, outline, -0.1, 0.12, -0.05, 0.4, -0.08, 0.64);
  const double w = 0.1;
  for (int i = 3; i >= 0; --i) {
    double y = 0.28 + 0.14 * i, len = i == 0 ? 0.7 : 1.0;  // the little finger shortest
    const double f[3][2] = {{0.08, y}, {0.26 * len + 0.06, y + 0.02}, {0.34 * len + 0.04, y + 0.12}};
    digit(cr, f, w, skin, shade, outline);
  }
}

}  // namespace

void draw_hand(cairo_t* cr, double x, double y, double length, double angle, Gesture gesture, Thumb thumb, Rgb skin,
               Rgb shade) {
  const Pose pose = pose_for(gesture);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, thumb == Thumb::Right ? -length : length, length);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const double outline = std::max(0.035 * length, 0.3) / length;
  if (gesture == Gesture::Clasp) {
    clasp(cr, skin, shade, std::max(0.02 * length, 0.2) / length);
    cairo_restore(cr);
    return;
  }
  if (gesture == Gesture::NameBlessing) {
    name_blessing(cr, skin, shade, std::max(0.02 * length, 0.2) / length);
    cairo_restore(cr);
    return;
  }
  if (gesture == Gesture::Grasp || gesture == Gesture::Cradle) {
    const double thin = std::max(0.022 * length, 0.2) / length;
    if (gesture == Gesture::Grasp)
      grasp(cr, skin, shade, thin);
    else
      cradle(cr, skin, shade, thin);
    cairo_restore(cr);
    return;
  }
  // Blessing fingers are slimmer, so the two raised ones stand apart
  // even when the hand is a few pixels long.
  const double finger_w = gesture == Gesture::Blessing ? 0.088 : 0.105;
  Rgb edge = shade * 0.75;
  auto stroke_finger = [&](const Finger& f, double w) {
    finger_path(cr, f);
    set_rgb(cr, edge);
    cairo_set_line_width(cr, w + 2 * outline);
    cairo_stroke(cr);
    finger_path(cr, f);
    set_rgb(cr, skin);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
  };
  // Fingers behind the palm's outline, so the palm's edge shows at the
  // knuckles; the little finger first, the thumb last and on top.
  for (int i = 3; i >= 0; --i) stroke_finger(pose.fingers[i], finger_w);
  palm_path(cr);
  set_rgb(cr, edge);
  cairo_set_line_width(cr, 2 * outline);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0.2, 0, -0.2, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, skin.r, skin.g, skin.b);
  cairo_pattern_add_color_stop_rgb(p, 1, mix(skin, shade, 0.35).r, mix(skin, shade, 0.35).g, mix(skin, shade, 0.35).b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Fingers that lie over the palm are drawn again in front of it.
  for (int i = 3; i >= 0; --i) {
    const Finger& f = pose.fingers[i];
    if (std::fabs(f.curl) > 1.0 || gesture == Gesture::Holding) {
      Finger front = f;
      front.x *= 0.95;
      stroke_finger(front, finger_w);
    }
  }
  stroke_finger(pose.thumb, finger_w * 1.15);
  cairo_restore(cr);
}

}  // namespace artgen
