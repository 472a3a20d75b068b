// The head is drawn in its own frame: one unit is the face's height,
// the face turned to +x (mirrored for the other side), tilted about its
// centre. Feature strokes keep a least width in picture units so that
// the eyes and the mouth still read when the face is five pixels high.
#include "panel_head.hpp"

#include <algorithm>
#include <cmath>

#include "body_field.hpp"
#include "canvas.hpp"
#include "ornament.hpp"

namespace artgen {
namespace {

constexpr Rgb kSkinLight{0.95, 0.80, 0.66};
constexpr Rgb kSkinMid{0.84, 0.64, 0.50};
constexpr Rgb kSkinCool{0.56, 0.44, 0.38};  // the greenish half-tone of the panel painters
// The dead face hangs forward out of the light: warm flesh going down
// into a brown shade, not a grey mask.
constexpr Rgb kDeadLight{0.90, 0.75, 0.58};
constexpr Rgb kDeadCool{0.46, 0.33, 0.23};
constexpr Rgb kDeadSocket{0.30, 0.19, 0.12};
// Features in warm thin brown, as the painters drew them over the flesh,
// never black.
constexpr Rgb kFeature{0.38, 0.20, 0.12};
constexpr Rgb kSocket{0.42, 0.27, 0.20};

struct Frame {
  double t;    // how far the face is turned, 0 .. 1
  double lit;  // local x of the side the light comes from
  double px;   // one picture unit in local units
};

Frame enter(cairo_t* cr, const PanelHead& h) {
  cairo_save(cr);
  cairo_translate(cr, h.cx, h.cy);
  cairo_rotate(cr, h.tilt);
  const double sgn = h.facing < 0 ? -1 : 1;
  cairo_scale(cr, sgn * h.size, h.size);
  // The light falls from the picture's upper left.
  return {std::fabs(h.facing), -sgn, 1 / h.size};
}

void face_path(cairo_t* cr, double t) {
  cairo_move_to(cr, -0.02, -0.55);
  cairo_curve_to(cr, -0.26, -0.55, -0.38, -0.32, -0.37, -0.05);
  cairo_curve_to(cr, -0.36, 0.22, -0.24, 0.44, 0.02 + 0.06 * t, 0.52);
  cairo_curve_to(cr, 0.2, 0.5, 0.3, 0.34, 0.33, 0.2);
  cairo_curve_to(cr, 0.36 + 0.04 * t, 0.08, 0.37 + 0.05 * t, -0.02, 0.35 + 0.03 * t, -0.16);
  cairo_curve_to(cr, 0.33, -0.4, 0.2, -0.55, -0.02, -0.55);
  cairo_close_path(cr);
}

void fill_gradient(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb a, Rgb b) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void stroke(cairo_t* cr, Rgb c, double w, double alpha = 1) {
  set_rgb(cr, c, alpha);
  cairo_set_line_width(cr, w);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void neck(cairo_t* cr, const PanelHead& h, const Frame& f) {
  cairo_move_to(cr, -0.2, 0.25);
  cairo_curve_to(cr, -0.2, 0.55, -0.22, 0.75, -0.26, 0.95);
  cairo_line_to(cr, 0.24, 0.95);
  cairo_curve_to(cr, 0.2, 0.7, 0.2, 0.5, 0.22, 0.25);
  cairo_close_path(cr);
  const bool dead = h.kind == PanelHeadKind::DeadChrist;
  fill_gradient(cr, 0.3 * f.lit, 0, -0.3 * f.lit, 0, dead ? kDeadLight : kSkinMid, dead ? kDeadCool : kSkinCool);
  cairo_new_path(cr);
}

// A lock of hair: a tapering stroke with a lit line along it.
void lock(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double w, Rgb c) {
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, x1, y1, x1, y1, x2, y2);
  stroke(cr, c * 0.55, w);
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, x1, y1, x1, y1, x2, y2);
  stroke(cr, mix(c, {1, 0.85, 0.6}, 0.25), w * 0.4, 0.8);
}

void eyes(cairo_t* cr, const PanelHead& h, const Frame& f) {
  const double a = 0.12 * f.t, w = std::max(0.07, 0.5 * f.px);
  // Brows, their inner ends drawn up in grief.
  for (auto [x, half] : {std::pair{a - 0.17, 0.11}, {a + 0.15, 0.07}}) {
    cairo_move_to(cr, x - half, -0.15);
    cairo_curve_to(cr, x - half * 0.3, -0.21, x + half * 0.4, -0.23, x + half, -0.24 + (x < a ? 0.0 : 0.03));
    stroke(cr, h.kind == PanelHeadKind::VeiledWoman ? kFeature * 1.6 : h.hair * 0.6, w * 0.8, 0.9);
  }
  for (auto [x, half] : {std::pair{a - 0.17, 0.1}, {a + 0.15, 0.065}}) {
    const double y = -0.05;
    // The socket in shade under the brow: at the smallest size this dark
    // row between the lit brow and the cheek is what makes it a face.
    ellipse(cr, x, y - 0.02, half * 1.25, 0.07);
    set_rgb(cr, kSocket,
            h.kind == PanelHeadKind::DeadChrist ? 0.3 : 0.4);  // over the modelled socket, which carries the rest
    cairo_fill(cr);
    switch (h.gaze) {
      case PanelGaze::Up:
        ellipse(cr, x, y, half, 0.045);
        set_rgb(cr, {0.86, 0.80, 0.72});
        cairo_fill(cr);
        cairo_arc(cr, x + 0.015, y - 0.012, std::max(0.035, 0.42 * f.px), 0, 2 * M_PI);
        set_rgb(cr, {0.30, 0.17, 0.09});
        cairo_fill(cr);
        cairo_move_to(cr, x - half, y);
        cairo_curve_to(cr, x - half * 0.4, y - 0.06, x + half * 0.4, y - 0.06, x + half, y - 0.01);
        stroke(cr, kFeature, w * 0.8);
        break;
      case PanelGaze::Down:
        // Heavy upper lids, the eyes nearly closed in sorrow.
        cairo_move_to(cr, x - half, y - 0.01);
        cairo_curve_to(cr, x - half * 0.4, y + 0.035, x + half * 0.4, y + 0.04, x + half, y + 0.005);
        stroke(cr, kFeature, w);
        break;
      case PanelGaze::Shut:
        // The sunken socket under the brow ridge, deep enough to read
        // as a dark row at the smallest size, the lid closed across it.
        ellipse(cr, x, y + 0.005, half * 1.15, 0.055);
        set_rgb(cr, kDeadSocket, 0.35);
        cairo_fill(cr);
        cairo_move_to(cr, x - half, y);
        cairo_curve_to(cr, x - half * 0.4, y + 0.04, x + half * 0.4, y + 0.04, x + half, y + 0.01);
        stroke(cr, kFeature * 0.8, w * 0.8);
        break;
    }
  }
}

void features(cairo_t* cr, const PanelHead& h, const Frame& f) {
  const double a = 0.12 * f.t, w = std::max(0.06, 0.45 * f.px);
  eyes(cr, h, f);
  // The nose: the lit ridge of the bridge, its shaded side and the tip,
  // the nostril under it.
  if (h.kind == PanelHeadKind::DeadChrist) {
    cairo_move_to(cr, a - 0.035, -0.1);
    cairo_curve_to(cr, a - 0.0, 0.0, a + 0.03, 0.08, a + 0.05, 0.13);
    stroke(cr, {0.98, 0.88, 0.72}, w * 0.9, 0.75);
    ellipse(cr, a + 0.07, 0.185, 0.035, 0.02);
    set_rgb(cr, kDeadSocket, 0.8);
    cairo_fill(cr);
  }
  cairo_move_to(cr, a - 0.02, -0.12);
  cairo_curve_to(cr, a + 0.03, 0.0, a + 0.08, 0.1, a + 0.1, 0.16);
  cairo_curve_to(cr, a + 0.06, 0.2, a + 0.01, 0.2, a - 0.03, 0.18);
  stroke(cr, kSkinCool * 0.8, w * 0.8, 0.8);
  // The mouth: a dark parting between the lips, the lower lip lit.
  const bool dead = h.kind == PanelHeadKind::DeadChrist;
  const double my = dead ? 0.31 : 0.3;
  ellipse(cr, a + 0.01, my + 0.035, 0.08, 0.03);
  set_rgb(cr, dead ? Rgb{0.56, 0.34, 0.28} : Rgb{0.76, 0.44, 0.38}, 0.75);
  cairo_fill(cr);
  cairo_move_to(cr, a - 0.09, my + 0.01);
  cairo_curve_to(cr, a - 0.03, my - 0.01, a + 0.04, my - 0.005, a + 0.1, my + 0.015);
  stroke(cr, {0.48, 0.20, 0.14}, w * 0.75, 0.85);
  if (h.kind != PanelHeadKind::DeadChrist) {
    ellipse(cr, a - 0.2, 0.14, 0.09, 0.07);
    set_rgb(cr, {0.88, 0.5, 0.42}, 0.3);
    cairo_fill(cr);
  }
}

// The face modelled per pixel: brow, cheekbones, the sockets under the
// brow, the nose standing out towards the turn, the chin; a turned form
// lit from the picture's upper left, the terminator soft.
BodyField face_form(const PanelHead& h, const Frame& f) {
  BodyField b;
  b.blend = 0.08 * h.size;
  const double sgn = h.facing < 0 ? -1 : 1, cs = std::cos(h.tilt), sn = std::sin(h.tilt);
  auto X = [&](double u, double v) { return h.cx + (sgn * u * cs - v * sn) * h.size; };
  auto Y = [&](double u, double v) { return h.cy + (sgn * u * sn + v * cs) * h.size; };
  auto mass = [&](double u0, double v0, double r0, double u1, double v1, double r1, double lift, double depth) {
    b.masses.push_back({X(u0, v0), Y(u0, v0), r0 * h.size, X(u1, v1), Y(u1, v1), r1 * h.size, lift * h.size, depth});
  };
  auto groove = [&](double u0, double v0, double u1, double v1, double r, double amp) {
    b.reliefs.push_back({X(u0, v0), Y(u0, v0), X(u1, v1), Y(u1, v1), r * h.size, amp * h.size});
  };
  const double a = 0.12 * f.t;
  mass(a * 0.3 - 0.01, -0.3, 0.35, a * 0.3, -0.05, 0.36, 0, 0.75);
  mass(a * 0.3, -0.05, 0.35, a * 0.5 + 0.02, 0.32, 0.2, 0, 0.75);
  mass(a - 0.18, 0.08, 0.14, a - 0.18, 0.1, 0.13, 0.02, 0.75);
  mass(a + 0.15, 0.08, 0.1, a + 0.15, 0.1, 0.09, 0.015, 0.75);
  mass(a - 0.28, -0.13, 0.05, a + 0.22, -0.14, 0.045, 0.03, 0.75);
  groove(a - 0.22, -0.05, a - 0.12, -0.05, 0.09, -0.04);
  groove(a + 0.11, -0.05, a + 0.19, -0.05, 0.07, -0.035);
  mass(a - 0.02, -0.1, 0.04, a + 0.08, 0.16, 0.06, 0.1, 0.6);
  groove(a - 0.08, 0.32, a + 0.1, 0.33, 0.035, -0.015);
  mass(a + 0.03, 0.42, 0.1, a + 0.03, 0.44, 0.09, 0.02, 0.75);
  return b;
}

void skin(cairo_t* cr, const PanelHead& h, const Frame& f) {
  face_path(cr, f.t);
  const bool dead = h.kind == PanelHeadKind::DeadChrist;
  const Rgb light = dead ? kDeadLight : kSkinLight, cool = dead ? kDeadCool : kSkinCool;
  FleshTones t;
  t.deep = cool * 0.7;
  t.shade = cool;
  t.mid = dead ? mix(cool, light, 0.6) : kSkinMid;
  t.light = light;
  t.high = mix(light, {1, 0.95, 0.86}, dead ? 0.3 : 0.55);
  t.lx = -0.55, t.ly = -0.5, t.lz = 0.67, t.wrap = 0.25, t.cavity = dead ? 0.45 : 0.7;
  const BodyField form = face_form(h, f);
  cairo_surface_t* target = cairo_get_target(cr);
  double sx = 1, sy = 1;
  cairo_surface_get_device_scale(target, &sx, &sy);
  const double reach = 0.8 * h.size;
  Texture tex(int(std::lround(cairo_image_surface_get_width(target) / sx)),
              int(std::lround(cairo_image_surface_get_height(target) / sy)), [&](double x, double y) {
                if (std::hypot(x - h.cx, y - h.cy) > reach) return t.mid;
                return body_tone(form, t, x, y);
              });
  cairo_save(cr);
  cairo_identity_matrix(cr);
  tex.use(cr);
  cairo_fill_preserve(cr);
  cairo_restore(cr);
  stroke(cr, cool * (dead ? 0.6 : 0.75), std::max(0.04, 0.3 * f.px), 0.5);
}

void veil_back(cairo_t* cr, const PanelHead& h) {
  cairo_move_to(cr, -0.05, -0.82);
  cairo_curve_to(cr, -0.5, -0.82, -0.62, -0.4, -0.6, 0.05);
  cairo_curve_to(cr, -0.6, 0.45, -0.66, 0.8, -0.8, 1.15);
  cairo_line_to(cr, 0.55, 1.15);
  cairo_curve_to(cr, 0.5, 0.8, 0.5, 0.4, 0.5, 0.0);
  cairo_curve_to(cr, 0.52, -0.45, 0.36, -0.82, -0.05, -0.82);
  cairo_close_path(cr);
  fill_gradient(cr, -0.6, -0.6, 0.5, 0.6, mix(h.veil, {0.9, 0.92, 1}, 0.2), h.veil * 0.55);
  stroke(cr, h.veil * 0.35, 0.05);
}

void veil_front(cairo_t* cr, const PanelHead& h, const Frame& f) {
  // The white kerchief edging the face, then the blue mantle drawn low
  // over the brow and round the cheeks, its edge hemmed in gold.
  cairo_move_to(cr, -0.36, 0.45);
  cairo_curve_to(cr, -0.42, 0.0, -0.38, -0.45, -0.02, -0.5);
  cairo_curve_to(cr, 0.26, -0.5, 0.38, -0.3, 0.38, -0.08);
  stroke(cr, {0.94, 0.92, 0.86}, std::max(0.1, 0.7 * f.px));
  cairo_move_to(cr, -0.62, 0.6);
  cairo_curve_to(cr, -0.5, 0.2, -0.58, -0.42, -0.08, -0.5);
  cairo_curve_to(cr, 0.28, -0.55, 0.42, -0.3, 0.44, 0.05);
  cairo_line_to(cr, 0.56, 0.05);
  cairo_curve_to(cr, 0.56, -0.5, 0.3, -0.86, -0.05, -0.84);
  cairo_curve_to(cr, -0.52, -0.84, -0.68, -0.4, -0.66, 0.1);
  cairo_close_path(cr);
  fill_gradient(cr, -0.6, -0.7, 0.5, 0.4, mix(h.veil, {0.9, 0.92, 1}, 0.25), h.veil * 0.6);
  cairo_new_path(cr);
  cairo_move_to(cr, -0.6, 0.5);
  cairo_curve_to(cr, -0.5, 0.2, -0.58, -0.42, -0.08, -0.5);
  cairo_curve_to(cr, 0.28, -0.55, 0.42, -0.3, 0.44, 0.05);
  stroke(cr, {0.93, 0.74, 0.36}, std::max(0.04, 0.3 * f.px), 0.9);
  // A fold of the hood over the crown.
  cairo_move_to(cr, -0.3, -0.7);
  cairo_curve_to(cr, -0.1, -0.62, 0.15, -0.64, 0.35, -0.55);
  stroke(cr, h.veil * 0.4, std::max(0.05, 0.35 * f.px), 0.7);
}

void young_hair_back(cairo_t* cr, const PanelHead& h) {
  cairo_move_to(cr, 0.3, -0.45);
  cairo_curve_to(cr, 0.2, -0.85, -0.55, -0.85, -0.5, -0.3);
  cairo_curve_to(cr, -0.52, 0.1, -0.5, 0.45, -0.38, 0.72);
  cairo_curve_to(cr, -0.25, 0.74, -0.15, 0.6, -0.12, 0.45);
  cairo_line_to(cr, 0.3, 0.2);
  cairo_close_path(cr);
  fill_gradient(cr, -0.4, -0.7, 0.2, 0.5, mix(h.hair, {1, 0.8, 0.5}, 0.2), h.hair * 0.6);
  cairo_new_path(cr);
  for (double k : {-0.45, -0.38, -0.3}) lock(cr, k + 0.05, -0.3, k - 0.06, 0.2, k + 0.06, 0.68, 0.06, h.hair);
}

void young_hair_front(cairo_t* cr, const PanelHead& h, const Frame& f) {
  // Curls over the brow, parted a little off the middle, and a lock at
  // the far temple.
  cairo_move_to(cr, -0.4, -0.15);
  cairo_curve_to(cr, -0.45, -0.62, 0.0, -0.78, 0.3, -0.5);
  cairo_curve_to(cr, 0.36, -0.4, 0.38, -0.3, 0.36, -0.22);
  cairo_curve_to(cr, 0.25, -0.38, 0.1, -0.42, 0.02, -0.4);
  cairo_curve_to(cr, -0.1, -0.45, -0.28, -0.4, -0.4, -0.15);
  cairo_close_path(cr);
  fill_gradient(cr, -0.3, -0.7, 0.3, -0.2, mix(h.hair, {1, 0.8, 0.5}, 0.3), h.hair * 0.7);
  stroke(cr, h.hair * 0.45, std::max(0.04, 0.3 * f.px));
  for (double k : {-0.25, -0.05, 0.15}) lock(cr, k - 0.05, -0.62, k + 0.05, -0.52, k + 0.12, -0.42, 0.05, h.hair);
}

void christ_hair_back(cairo_t* cr, const PanelHead& h) {
  cairo_move_to(cr, 0.34, -0.4);
  cairo_curve_to(cr, 0.25, -0.85, -0.55, -0.85, -0.5, -0.3);
  cairo_curve_to(cr, -0.55, 0.2, -0.5, 0.7, -0.42, 1.15);
  cairo_curve_to(cr, -0.3, 1.2, -0.2, 1.0, -0.2, 0.7);
  cairo_line_to(cr, 0.3, 0.6);
  cairo_curve_to(cr, 0.42, 0.9, 0.48, 1.05, 0.55, 1.2);
  cairo_curve_to(cr, 0.6, 0.8, 0.5, 0.2, 0.34, -0.4);
  cairo_close_path(cr);
  fill_gradient(cr, -0.4, -0.6, 0.4, 0.8, mix(h.hair, {1, 0.8, 0.5}, 0.15), h.hair * 0.5);
  cairo_new_path(cr);
  // Long locks falling in waves to the shoulder, so the hair reads as
  // hair and not as one flat mass.
  for (double k : {-0.5, -0.42, -0.34, -0.27})
    lock(cr, k + 0.04, -0.3, k - 0.07 - 0.1 * (k + 0.4), 0.45, k + 0.06, 1.1, 0.06, h.hair);
  lock(cr, 0.38, 0.1, 0.46, 0.6, 0.5, 1.1, 0.07, h.hair);
}

void christ_front(cairo_t* cr, const PanelHead& h, const Frame& f) {
  // The beard from the ears round the jaw to a parted point, the
  // moustache falling to it.
  cairo_move_to(cr, -0.36, 0.05);
  cairo_curve_to(cr, -0.36, 0.4, -0.2, 0.62, 0.02, 0.72);
  cairo_line_to(cr, 0.08, 0.66);
  cairo_line_to(cr, 0.15, 0.72);
  cairo_curve_to(cr, 0.3, 0.6, 0.36, 0.4, 0.36, 0.1);
  cairo_curve_to(cr, 0.3, 0.3, 0.2, 0.36, 0.06, 0.24);
  cairo_curve_to(cr, -0.06, 0.3, -0.22, 0.28, -0.36, 0.05);
  cairo_close_path(cr);
  fill_gradient(cr, -0.3, 0.0, 0.3, 0.7, mix(h.hair, {1, 0.8, 0.5}, 0.1), h.hair * 0.55);
  cairo_new_path(cr);
  lock(cr, -0.2, 0.35, -0.12, 0.55, 0.0, 0.66, 0.04, h.hair);
  lock(cr, 0.24, 0.36, 0.2, 0.55, 0.12, 0.66, 0.04, h.hair);
  // Hair over the brow and falling forward past the cheek.
  cairo_move_to(cr, -0.42, 0.4);
  cairo_curve_to(cr, -0.5, -0.1, -0.45, -0.72, 0.0, -0.72);
  cairo_curve_to(cr, 0.3, -0.72, 0.42, -0.45, 0.4, -0.2);
  cairo_curve_to(cr, 0.3, -0.4, 0.1, -0.48, 0.0, -0.45);
  cairo_curve_to(cr, -0.2, -0.4, -0.3, -0.2, -0.3, 0.05);
  cairo_close_path(cr);
  fill_gradient(cr, -0.3, -0.7, 0.3, 0.2, mix(h.hair, {1, 0.8, 0.5}, 0.2), h.hair * 0.6);
  cairo_new_path(cr);
  // The crown of thorns: two twisted withies on the hair above the brow,
  // thorns standing out of them; kept off the face, whose few pixels
  // must stay brow, eyes, nose and beard.
  const double w = std::max(0.06, 0.45 * f.px);
  for (int strand = 0; strand < 2; ++strand) {
    cairo_new_path(cr);
    for (int i = 0; i <= 24; ++i) {
      const double a = M_PI * (1.05 + 0.9 * i / 24.0);  // the front half, left to right
      const double wob = 0.035 * std::sin(i * 1.9 + strand * M_PI);
      const double x = 0.5 * std::cos(a), y = -0.56 - 0.12 * std::sin(a) + wob;
      if (i == 0)
        cairo_move_to(cr, x, y);
      else
        cairo_line_to(cr, x, y);
    }
    stroke(cr, strand ? Rgb{0.36, 0.30, 0.14} : Rgb{0.22, 0.17, 0.08}, w * 1.4);
  }
  for (int i = 0; i < 9; ++i) {
    const double a = M_PI * (1.1 + 0.8 * i / 8.0), x = 0.5 * std::cos(a), y = -0.56 - 0.12 * std::sin(a);
    const double d = (i % 2 ? 1 : -1) * 0.12;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + d * 0.6, y + (i % 3 - 1) * 0.09 - 0.05);
    stroke(cr, {0.2, 0.15, 0.07}, w * 0.6);
  }
}

}  // namespace

void panel_head_back(cairo_t* cr, const PanelHead& h) {
  const Frame f = enter(cr, h);
  neck(cr, h, f);
  switch (h.kind) {
    case PanelHeadKind::VeiledWoman: veil_back(cr, h); break;
    case PanelHeadKind::YoungMan: young_hair_back(cr, h); break;
    case PanelHeadKind::DeadChrist: christ_hair_back(cr, h); break;
  }
  cairo_restore(cr);
}

void panel_head_front(cairo_t* cr, const PanelHead& h) {
  const Frame f = enter(cr, h);
  skin(cr, h, f);
  features(cr, h, f);
  switch (h.kind) {
    case PanelHeadKind::VeiledWoman: veil_front(cr, h, f); break;
    case PanelHeadKind::YoungMan: young_hair_front(cr, h, f); break;
    case PanelHeadKind::DeadChrist: christ_front(cr, h, f); break;
  }
  cairo_restore(cr);
}

}  // namespace artgen
