// Both heads are drawn frontal in a frame one face-height tall, the chin
// at +0.5. Feature strokes keep a least width in picture units, so the
// eyes still read at 1x where the face is eight or ten pixels high.
#include "cross_heads.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "body_field.hpp"
#include "canvas.hpp"
#include "ornament.hpp"

namespace artgen {
namespace {

struct Look {
  Rgb light, mid, shade, contour, hair, beard;
};

Look look(CrossHeadManner m) {
  if (m == CrossHeadManner::Romanesque)
    return {{0.96, 0.84, 0.68}, {0.88, 0.70, 0.52}, {0.60, 0.50, 0.34},
            {0.26, 0.13, 0.06}, {0.24, 0.13, 0.06}, {0.28, 0.15, 0.07}};
  return {{0.86, 0.67, 0.45}, {0.74, 0.54, 0.33}, {0.44, 0.33, 0.19},
          {0.36, 0.19, 0.09}, {0.19, 0.11, 0.06}, {0.21, 0.12, 0.06}};
}

double enter(cairo_t* cr, const CrossHead& h) {
  cairo_save(cr);
  cairo_translate(cr, h.cx, h.cy);
  cairo_rotate(cr, h.tilt);
  cairo_scale(cr, h.size, h.size);
  return 1 / h.size;  // one picture unit
}

void stroke(cairo_t* cr, Rgb c, double w, double alpha = 1) {
  set_rgb(cr, c, alpha);
  cairo_set_line_width(cr, w);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void radial_fill(cairo_t* cr, double x, double y, double r, Rgb in, Rgb mid, Rgb out) {
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
  cairo_pattern_add_color_stop_rgb(p, 0, in.r, in.g, in.b);
  cairo_pattern_add_color_stop_rgb(p, 0.55, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(p, 1, out.r, out.g, out.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void face_path(cairo_t* cr, double narrow) {
  cairo_move_to(cr, 0, -0.56);
  cairo_curve_to(cr, 0.28 * narrow, -0.56, 0.38 * narrow, -0.35, 0.37 * narrow, -0.08);
  cairo_curve_to(cr, 0.36 * narrow, 0.2, 0.22, 0.46, 0, 0.52);
  cairo_curve_to(cr, -0.22, 0.46, -0.36 * narrow, 0.2, -0.37 * narrow, -0.08);
  cairo_curve_to(cr, -0.38 * narrow, -0.35, -0.28 * narrow, -0.56, 0, -0.56);
  cairo_close_path(cr);
}

// Fills the current path (keeping it) with the face modelled per pixel:
// the brow, the cheeks, the long nose and the chin as round masses in
// the head's own frame, lit from the upper left; laid in the painter's
// layers (steps) so the light rises in tones with soft seams, as the
// tempera and icon painters built a face.
void modelled_face(cairo_t* cr, const CrossHead& h, const Look& k, double narrow, int steps) {
  BodyField f;
  f.blend = 0.08 * h.size;
  const double cs = std::cos(h.tilt), sn = std::sin(h.tilt), a = 0.1 * h.turn;
  auto X = [&](double u, double v) { return h.cx + (u * cs - v * sn) * h.size; };
  auto Y = [&](double u, double v) { return h.cy + (u * sn + v * cs) * h.size; };
  auto mass = [&](double u0, double v0, double r0, double u1, double v1, double r1, double lift, double depth) {
    f.masses.push_back({X(u0, v0), Y(u0, v0), r0 * h.size, X(u1, v1), Y(u1, v1), r1 * h.size, lift * h.size, depth});
  };
  auto groove = [&](double u0, double v0, double u1, double v1, double r, double amp) {
    f.reliefs.push_back({X(u0, v0), Y(u0, v0), X(u1, v1), Y(u1, v1), r * h.size, amp * h.size});
  };
  mass(0, -0.3, 0.36 * narrow, 0, -0.05, 0.37 * narrow, 0, 0.45);  // the brow and the temples
  mass(0, -0.05, 0.36 * narrow, 0, 0.3, 0.22, 0, 0.45);            // the cheeks narrowing to the jaw
  for (int s : {-1, 1}) {
    mass(a + s * 0.17, 0.1, 0.14, a + s * 0.17, 0.12, 0.13, 0.02, 0.45);     // the cheekbones
    mass(a + s * 0.05, -0.14, 0.06, a + s * 0.27, -0.12, 0.05, 0.025, 0.5);  // the brow ridge
    groove(a + s * 0.11, -0.03, a + s * 0.23, -0.03, 0.1, -0.045);           // the eye's socket
  }
  mass(a + 0.01, -0.06, 0.04, a + 0.02, 0.19, 0.06, 0.09, 0.6);  // the nose
  mass(a, 0.38, 0.12, a, 0.42, 0.11, 0.02, 0.45);                // the chin
  groove(a - 0.1, 0.2, a - 0.03, 0.2, 0.05, -0.02);              // beside the nose's wing, in shade
  FleshTones t;
  t.deep = k.shade * 0.75;
  t.shade = k.shade;
  t.mid = k.mid;
  t.light = k.light;
  t.high = mix(k.light, {1, 0.97, 0.9}, 0.5);
  t.steps = steps;
  // A light nearly from the front: the face stays open and pale, the
  // shade gathering only at its edges, under the brow and beside the nose.
  t.lx = -0.35, t.ly = -0.3, t.lz = 0.88, t.wrap = 0.45, t.cavity = 0.8;
  const double R = 0.9 * h.size;
  cairo_surface_t* target = cairo_get_target(cr);
  double sx = 1, sy = 1;
  cairo_surface_get_device_scale(target, &sx, &sy);
  const int w = int(std::lround(cairo_image_surface_get_width(target) / sx));
  const int ht = int(std::lround(cairo_image_surface_get_height(target) / sy));
  Texture tex(w, ht, [&](double x, double y) {
    if (std::hypot(x - h.cx, y - h.cy) > R) return k.mid;
    return body_tone(f, t, x, y);
  });
  cairo_save(cr);
  cairo_identity_matrix(cr);
  tex.use(cr);
  cairo_fill_preserve(cr);
  cairo_restore(cr);
}

// A lock of hair as a tapered ribbon with a lit line down it.
void lock(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double w, Rgb c) {
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, x1, y1, x1, y1, x2, y2);
  stroke(cr, c, w);
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, x1, y1, x1, y1, x2, y2);
  stroke(cr, mix(c, {0.9, 0.7, 0.45}, 0.35), w * 0.3, 0.8);
}

void hair_back(cairo_t* cr, const Look& k, bool romanesque) {
  // The hair's mass behind the face and down to the shoulders, parted in
  // the middle; on the Romanesque cross three locks lie on each shoulder.
  cairo_move_to(cr, 0, -0.78);
  cairo_curve_to(cr, 0.42, -0.78, 0.55, -0.4, 0.5, 0.1);
  cairo_curve_to(cr, 0.5, 0.5, 0.58, 0.8, 0.66, 1.1);
  cairo_line_to(cr, 0.3, 1.05);
  cairo_line_to(cr, -0.3, 1.05);
  cairo_line_to(cr, -0.66, 1.1);
  cairo_curve_to(cr, -0.58, 0.8, -0.5, 0.5, -0.5, 0.1);
  cairo_curve_to(cr, -0.55, -0.4, -0.42, -0.78, 0, -0.78);
  cairo_close_path(cr);
  set_rgb(cr, k.hair);
  cairo_fill(cr);
  if (romanesque)
    for (int s : {-1, 1})
      for (int i = 0; i < 3; ++i)
        lock(cr, s * (0.42 + 0.03 * i), 0.1, s * (0.5 + 0.07 * i), 0.6, s * (0.56 + 0.1 * i), 1.1 + 0.04 * i, 0.11,
             k.hair * 1.1);
  else
    lock(cr, -0.45, 0.1, -0.55, 0.6, -0.62, 1.15, 0.13, k.hair * 1.2);
}

void neck(cairo_t* cr, const Look& k) {
  cairo_move_to(cr, -0.2, 0.3);
  cairo_curve_to(cr, -0.2, 0.6, -0.24, 0.8, -0.3, 1.0);
  cairo_line_to(cr, 0.3, 1.0);
  cairo_curve_to(cr, 0.24, 0.8, 0.2, 0.6, 0.2, 0.3);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(-0.25, 0, 0.25, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, k.mid.r, k.mid.g, k.mid.b);
  cairo_pattern_add_color_stop_rgb(p, 1, k.shade.r, k.shade.g, k.shade.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// The Romanesque face: warm flesh, shaded green at its edges, outlined
// dark; wide almond eyes with large dark irises looking out, brows
// arched high and running into the long straight nose.
void romanesque_face(cairo_t* cr, const CrossHead& h, const Look& k, double px, double turn, bool lowered,
                     bool christ = false) {
  // Small faces get finer strokes, or the brows and lids run together.
  const double w = std::max(0.045, (px > 0.15 ? 0.36 : 0.55) * px);
  // Christ's face is long and narrow, the eyes long almonds under high
  // brows, no colour laid on the cheeks: the Tuscan painters' manner.
  const double narrow = christ ? 0.84 : 0.96, eh = christ ? 0.75 : 1.0;
  // Faces are bounded and drawn in a warm brown rather than the dark
  // line, the small mourners' warmest: at their size a dark rim makes
  // a comic mask.
  const Rgb line = mix(k.contour, k.shade, christ ? 0.2 : 0.35);
  face_path(cr, narrow);
  modelled_face(cr, h, k, narrow, 3);
  stroke(cr, line, w, christ ? 1.0 : 0.8);
  const double a = 0.1 * turn;  // the features' axis, shifted as the head turns
  for (int s : {-1, 1}) {
    // The eye on the far side is narrower.
    const double q = 1 - 0.35 * std::max(0.0, s * turn);
    // Brow from the root of the nose up over the eye.
    cairo_move_to(cr, a + s * 0.04, -0.02);
    cairo_curve_to(cr, a + s * 0.05, -0.2, a + s * 0.2 * q, -0.26, a + s * 0.33 * q, -0.14);
    stroke(cr, line, w, 0.85);
    // The eye: white, the iris, a heavy upper lid, a fine lower one.
    const double ex = a + s * 0.17 * q, ey = -0.03;
    if (lowered) {
      // Lids lowered in grief: only the heavy upper lid and lashes.
      cairo_move_to(cr, ex - 0.12 * q, ey - 0.01);
      cairo_curve_to(cr, ex - 0.05 * q, ey + 0.04, ex + 0.05 * q, ey + 0.04, ex + 0.12 * q, ey - 0.005);
      stroke(cr, line, w);
      continue;
    }
    if (!christ) {
      // The Romanesque mourner's eye: a large dark almond under a warm
      // lid, a touch of white only at its inner corner.
      cairo_move_to(cr, ex - 0.12 * q, ey);
      cairo_curve_to(cr, ex - 0.05 * q, ey - 0.075, ex + 0.05 * q, ey - 0.075, ex + 0.12 * q, ey + 0.005);
      cairo_curve_to(cr, ex + 0.05 * q, ey + 0.055, ex - 0.05 * q, ey + 0.055, ex - 0.12 * q, ey);
      cairo_close_path(cr);
      set_rgb(cr, {0.86, 0.80, 0.68});
      cairo_fill(cr);
      ellipse(cr, ex + 0.04 * turn, ey - 0.004, 0.075 * q, 0.05);
      set_rgb(cr, {0.20, 0.11, 0.06});
      cairo_fill(cr);
      ellipse(cr, a + s * 0.2 * q, 0.2, 0.08 * q, 0.06);
      set_rgb(cr, {0.85, 0.4, 0.32}, 0.15);
      cairo_fill(cr);
      continue;
    }
    cairo_move_to(cr, ex - 0.12 * q, ey);
    cairo_curve_to(cr, ex - 0.05 * q, ey - 0.08 * eh, ex + 0.05 * q, ey - 0.08 * eh, ex + 0.12 * q, ey + 0.005);
    cairo_curve_to(cr, ex + 0.05 * q, ey + 0.06 * eh, ex - 0.05 * q, ey + 0.06 * eh, ex - 0.12 * q, ey);
    cairo_close_path(cr);
    set_rgb(cr, {0.97, 0.94, 0.86});
    cairo_fill(cr);
    cairo_arc(cr, ex + 0.05 * turn, ey - 0.005, std::max(christ ? 0.035 : 0.045, (christ ? 0.4 : 0.5) * px), 0,
              2 * M_PI);
    set_rgb(cr, {0.16, 0.09, 0.05});
    cairo_fill(cr);
    cairo_move_to(cr, ex - 0.13 * q, ey + 0.005);
    cairo_curve_to(cr, ex - 0.05 * q, ey - 0.085 * eh, ex + 0.05 * q, ey - 0.085 * eh, ex + 0.13 * q, ey + 0.01);
    stroke(cr, k.contour, w * 1.1);
    // The green shade under the eye and the red on the cheek.
    ellipse(cr, ex, ey + 0.1, 0.1, 0.035);
    set_rgb(cr, k.shade, 0.25);  // the socket's own modelling carries most of it
    cairo_fill(cr);
    if (christ) {
      // A green shade under the cheekbone in place of the red.
      ellipse(cr, a + s * 0.22 * q, 0.17, 0.06 * q, 0.08);
      set_rgb(cr, k.shade, 0.35);
    } else {
      ellipse(cr, a + s * 0.2 * q, 0.2, 0.08 * q, 0.06);
      set_rgb(cr, {0.85, 0.4, 0.32}, 0.15);  // a faint warmth, not a doll's paint
    }
    cairo_fill(cr);
  }
  // The nose, long and straight, its shaded side on the right, the wings
  // and the tip.
  const double tip = christ ? 0.23 : 0.19;
  cairo_move_to(cr, a + 0.04, -0.02);
  cairo_line_to(cr, a + 0.05 + 0.04 * turn, tip);
  cairo_curve_to(cr, a + 0.03, tip + 0.04, a - 0.05, tip + 0.04, a - 0.08, tip);
  stroke(cr, line, w * 0.85, christ ? 1.0 : 0.7);
}

// A mouth without a beard round it: the lips and their parting.
void lips(cairo_t* cr, const Look& k, double px, double turn) {
  const double w = std::max(0.04, 0.45 * px), a = 0.1 * turn;
  ellipse(cr, a, 0.33, 0.07, 0.028);
  set_rgb(cr, {0.74, 0.26, 0.2});
  cairo_fill(cr);
  cairo_move_to(cr, a - 0.075, 0.32);
  cairo_curve_to(cr, a - 0.03, 0.312, a + 0.03, 0.312, a + 0.075, 0.32);
  stroke(cr, k.contour, w * 0.75);
}

// The woman's mantle drawn over the head: behind, its fall to the
// shoulders; in front, its edge framing the face, a fold over the crown.
void veil_back(cairo_t* cr, const CrossHead& h, const Look& k) {
  cairo_move_to(cr, 0, -0.86);
  cairo_curve_to(cr, 0.46, -0.86, 0.6, -0.45, 0.58, 0.05);
  cairo_curve_to(cr, 0.58, 0.45, 0.66, 0.8, 0.8, 1.1);
  cairo_line_to(cr, -0.8, 1.1);
  cairo_curve_to(cr, -0.66, 0.8, -0.58, 0.45, -0.58, 0.05);
  cairo_curve_to(cr, -0.6, -0.45, -0.46, -0.86, 0, -0.86);
  cairo_close_path(cr);
  radial_fill(cr, -0.15, -0.4, 1.2, h.veil, h.veil * 0.9, h.veil * 0.62);
  stroke(cr, k.contour, 0.05);
}

void veil_front(cairo_t* cr, const CrossHead& h, const Look& k, double px) {
  const double w = std::max(0.04, 0.5 * px);
  for (int s : {-1, 1}) {
    cairo_move_to(cr, 0, -0.86);
    cairo_curve_to(cr, s * 0.46, -0.86, s * 0.6, -0.45, s * 0.58, 0.05);
    cairo_curve_to(cr, s * 0.58, 0.3, s * 0.56, 0.45, s * 0.52, 0.6);
    cairo_line_to(cr, s * 0.36, 0.45);
    cairo_curve_to(cr, s * 0.4, 0.1, s * 0.4, -0.3, s * 0.3, -0.42);
    cairo_curve_to(cr, s * 0.2, -0.52, s * 0.1, -0.5, 0, -0.5);
    cairo_close_path(cr);
    radial_fill(cr, -0.15, -0.4, 1.1, h.veil, h.veil * 0.9, h.veil * 0.66);
    stroke(cr, k.contour, w);
  }
  // A border on the veil's edge, and a fold over the crown.
  cairo_move_to(cr, -0.37, 0.45);
  cairo_curve_to(cr, -0.42, -0.2, -0.3, -0.5, 0, -0.5);
  cairo_curve_to(cr, 0.3, -0.5, 0.42, -0.2, 0.37, 0.45);
  stroke(cr, {0.90, 0.70, 0.32}, w * 0.8, 0.9);
  cairo_move_to(cr, -0.2, -0.78);
  cairo_curve_to(cr, -0.05, -0.68, 0.1, -0.7, 0.25, -0.74);
  stroke(cr, h.veil * 0.55, w * 0.8, 0.8);
}

// The youth's short hair: a cap of curls round the brow and the ears.
void youth_hair(cairo_t* cr, const Look& k, double px, bool back) {
  const double w = std::max(0.04, 0.45 * px);
  if (back) {
    ellipse(cr, 0, -0.28, 0.47, 0.5);
    set_rgb(cr, k.hair);
    cairo_fill(cr);
    return;
  }
  cairo_move_to(cr, -0.4, 0.05);
  cairo_curve_to(cr, -0.5, -0.6, 0.5, -0.6, 0.4, 0.05);
  cairo_curve_to(cr, 0.38, -0.2, 0.3, -0.36, 0.15, -0.38);
  cairo_curve_to(cr, 0.05, -0.34, -0.05, -0.34, -0.15, -0.38);
  cairo_curve_to(cr, -0.3, -0.36, -0.38, -0.2, -0.4, 0.05);
  cairo_close_path(cr);
  set_rgb(cr, k.hair);
  cairo_fill(cr);
  // The curls: small arcs in a lighter brown along the brow.
  for (double x = -0.3; x <= 0.31; x += 0.15) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, -0.42 - 0.1 * (1 - std::fabs(x) * 2), 0.06, M_PI * 0.1, M_PI * 1.1);
  }
  stroke(cr, mix(k.hair, {0.9, 0.7, 0.45}, 0.35), w * 0.7, 0.85);
}

// The icon's face: an olive underpaint, ochre laid over it where the
// light falls, white strokes on the brow, the nose and the cheekbones;
// smaller almond eyes under heavy lids, the gaze out at the beholder.
void byzantine_face(cairo_t* cr, const CrossHead& h, const Look& k, double px) {
  const double w = std::max(0.04, 0.45 * px);
  // The ochre raised over the olive sankir in four layers.
  face_path(cr, 0.88);
  modelled_face(cr, h, k, 0.88, 4);
  // Soft warm lines over the modelling, so the face reads painted and
  // not drawn: the features come from the layers, the lines only close them.
  const Rgb soft = mix(k.contour, k.shade, 0.45);
  stroke(cr, soft, w * 0.6, 0.6);
  for (int s : {-1, 1}) {
    cairo_move_to(cr, s * 0.05, -0.12);
    cairo_curve_to(cr, s * 0.1, -0.19, s * 0.22, -0.2, s * 0.3, -0.13);
    stroke(cr, soft, w * 0.65, 0.6);
    // Calm eyes: the heavy upper lid drawn down over the top of the iris,
    // the gaze a little lowered; warm lines, no black rims.
    const double ex = s * 0.15, ey = -0.035;
    cairo_move_to(cr, ex - 0.1, ey);
    cairo_curve_to(cr, ex - 0.04, ey - 0.055, ex + 0.05, ey - 0.055, ex + 0.1, ey + 0.005);
    cairo_curve_to(cr, ex + 0.04, ey + 0.04, ex - 0.04, ey + 0.04, ex - 0.1, ey);
    cairo_close_path(cr);
    set_rgb(cr, {0.86, 0.80, 0.66});
    cairo_fill(cr);
    cairo_arc(cr, ex, ey + 0.008, std::max(0.033, 0.4 * px), 0, 2 * M_PI);
    set_rgb(cr, {0.26, 0.16, 0.09});
    cairo_fill(cr);
    cairo_move_to(cr, ex - 0.11, ey + 0.005);
    cairo_curve_to(cr, ex - 0.04, ey - 0.04, ex + 0.05, ey - 0.04, ex + 0.11, ey + 0.01);
    cairo_curve_to(cr, ex + 0.05, ey - 0.02, ex - 0.04, ey - 0.02, ex - 0.11, ey + 0.005);
    set_rgb(cr, mix(k.mid, k.shade, 0.5));
    cairo_fill_preserve(cr);
    stroke(cr, soft, w * 0.65, 0.75);
    // The shadow of the socket below, and a white light on the cheekbone.
    cairo_move_to(cr, ex - 0.08, ey + 0.07);
    cairo_curve_to(cr, ex - 0.03, ey + 0.1, ex + 0.03, ey + 0.1, ex + 0.08, ey + 0.07);
    stroke(cr, k.shade, w * 0.7, 0.35);
    cairo_move_to(cr, s * 0.12, 0.14);
    cairo_line_to(cr, s * 0.2, 0.12);
    stroke(cr, {1, 0.95, 0.84}, w * 0.6, 0.5);
  }
  // The long thin nose with its white light down the bridge.
  cairo_move_to(cr, 0.035, -0.1);
  cairo_line_to(cr, 0.04, 0.18);
  cairo_curve_to(cr, 0.02, 0.22, -0.04, 0.22, -0.065, 0.18);
  stroke(cr, soft, w * 0.6, 0.6);
  cairo_move_to(cr, -0.015, -0.08);
  cairo_line_to(cr, -0.01, 0.12);
  stroke(cr, {1, 0.95, 0.84}, w * 0.5, 0.55);
  // Three white strokes on the brow.
  for (double x : {-0.08, 0.0, 0.08}) {
    cairo_move_to(cr, x - 0.03, -0.33 + std::fabs(x) * 0.3);
    cairo_line_to(cr, x + 0.03, -0.34 + std::fabs(x) * 0.3);
  }
  stroke(cr, {1, 0.95, 0.84}, w * 0.5, 0.4);
}

void beard(cairo_t* cr, const Look& k, double px, bool forked) {
  const double w = std::max(0.04, 0.45 * px);
  // The forked beard of the icon is narrower, leaving the cheeks clear.
  const double q = forked ? 0.85 : 1.0;
  cairo_save(cr);
  cairo_scale(cr, q, 1);
  // From the cheeks round the jaw; forked or rounded at the chin; the
  // moustache falling into it round the small mouth.
  cairo_move_to(cr, -0.35, 0.05);
  cairo_curve_to(cr, -0.34, 0.35, -0.22, 0.6, forked ? -0.06 : -0.02, forked ? 0.75 : 0.68);
  if (forked) {
    cairo_line_to(cr, 0.0, 0.66);
    cairo_line_to(cr, 0.06, 0.75);
  } else {
    cairo_curve_to(cr, 0.0, 0.7, 0.0, 0.7, 0.02, 0.68);
  }
  cairo_curve_to(cr, 0.22, 0.6, 0.34, 0.35, 0.35, 0.05);
  cairo_curve_to(cr, 0.3, 0.3, 0.2, 0.26, 0.1, 0.27);
  cairo_curve_to(cr, 0.05, 0.25, -0.05, 0.25, -0.1, 0.27);
  cairo_curve_to(cr, -0.2, 0.26, -0.3, 0.3, -0.35, 0.05);
  cairo_close_path(cr);
  set_rgb(cr, k.beard);
  cairo_fill(cr);
  cairo_restore(cr);
  for (int s : {-1, 1}) {
    cairo_move_to(cr, s * 0.22 * q, 0.32);
    cairo_curve_to(cr, s * 0.18 * q, 0.45, s * 0.1 * q, 0.55, s * 0.03, 0.66);
    stroke(cr, mix(k.beard, {0.9, 0.7, 0.45}, 0.3), w * 0.6, 0.8);
  }
  // The lips.
  ellipse(cr, 0, 0.34, 0.075, 0.03);
  set_rgb(cr, {0.70, 0.20, 0.15});
  cairo_fill(cr);
  cairo_move_to(cr, -0.08, 0.325);
  cairo_curve_to(cr, -0.03, 0.315, 0.03, 0.315, 0.08, 0.325);
  stroke(cr, k.contour, w * 0.8);
}

void hair_front(cairo_t* cr, const Look& k, double px) {
  // The hair parted in the middle, falling past the temples and the ears.
  for (int s : {-1, 1}) {
    cairo_move_to(cr, 0, -0.56);
    cairo_curve_to(cr, s * 0.2, -0.58, s * 0.34, -0.48, s * 0.38, -0.28);
    cairo_curve_to(cr, s * 0.4, -0.1, s * 0.39, 0.05, s * 0.4, 0.2);
    cairo_line_to(cr, s * 0.5, 0.2);
    cairo_curve_to(cr, s * 0.52, -0.2, s * 0.46, -0.72, 0, -0.76);
    cairo_close_path(cr);
    set_rgb(cr, k.hair);
    cairo_fill(cr);
    for (double t : {0.0, 0.5}) {
      cairo_move_to(cr, s * 0.02, -0.66 + 0.05 * t);
      cairo_curve_to(cr, s * (0.3 + 0.05 * t), -0.6, s * (0.42 + 0.03 * t), -0.3, s * (0.44 + 0.02 * t), 0.1);
      stroke(cr, mix(k.hair, {0.9, 0.7, 0.45}, 0.35), std::max(0.03, 0.35 * px), 0.8);
    }
  }
}

}  // namespace

void cross_head_back(cairo_t* cr, const CrossHead& h) {
  const Look k = look(h.manner);
  const double px = enter(cr, h);
  switch (h.kind) {
    case CrossHeadKind::Christ: hair_back(cr, k, h.manner == CrossHeadManner::Romanesque); break;
    case CrossHeadKind::Woman: veil_back(cr, h, k); break;
    case CrossHeadKind::Youth: youth_hair(cr, k, px, true); break;
  }
  neck(cr, k);
  cairo_restore(cr);
}

void cross_head_front(cairo_t* cr, const CrossHead& h) {
  const Look k = look(h.manner);
  const double px = enter(cr, h);
  if (h.kind != CrossHeadKind::Christ) {
    romanesque_face(cr, h, k, px, h.turn, h.eyes_lowered);
    lips(cr, k, px, h.turn);
    if (h.kind == CrossHeadKind::Woman)
      veil_front(cr, h, k, px);
    else
      youth_hair(cr, k, px, false);
  } else if (h.manner == CrossHeadManner::Romanesque) {
    romanesque_face(cr, h, k, px, 0, false, true);
    beard(cr, k, px, false);
    hair_front(cr, k, px);
  } else {
    byzantine_face(cr, h, k, px);
    beard(cr, k, px, true);
    hair_front(cr, k, px);
  }
  cairo_restore(cr);
}

}  // namespace artgen
