// Every head is drawn in a frame of its own: origin at the face's centre,
// ten units from hairline to chin, turned to the right (the left-facing
// head is the mirror), bowed by its angle. Strokes keep a least width in
// picture units so that the features still read at the smallest scale.
#include "annunciation_heads.hpp"

#include <algorithm>
#include <cmath>

#include "annunciation_flesh.hpp"
#include "canvas.hpp"
#include "limb.hpp"
#include "noise.hpp"
#include "ornament.hpp"
#include "smooth_path.hpp"

namespace artgen {
namespace {

constexpr Rgb kLine{0.36, 0.16, 0.09};  // the red-brown of the contours
// The features are drawn with a thin warm sinopia, lighter than the
// contour, so they model rather than outline.
constexpr Rgb kFeature{0.52, 0.24, 0.15};
constexpr Rgb kLips{0.72, 0.24, 0.20};
constexpr Rgb kVerdaccio{0.55, 0.56, 0.38};  // green earth under the flesh

// Sets a texture made in picture coordinates as the source, whatever
// frame the path is drawn in.
void use_in_picture(cairo_t* cr, Texture& t) {
  cairo_matrix_t frame;
  cairo_get_matrix(cr, &frame);
  cairo_identity_matrix(cr);
  t.use(cr);
  cairo_set_matrix(cr, &frame);
}

// A point of the picture in a head's own frame, and the panel's light
// turned into that frame.
Point to_local(const FaceFrame& f, double x, double y) {
  double qx = (x - f.centre.x) * f.facing, qy = y - f.centre.y;
  double c = std::cos(f.bow), s = std::sin(f.bow), unit = f.size / 10;
  return {(qx * c + qy * s) / unit, (-qx * s + qy * c) / unit};
}
Vec3 light_local(const FaceFrame& f) {
  double lx = kPanelLight.x * f.facing, ly = kPanelLight.y, c = std::cos(f.bow), s = std::sin(f.bow);
  return {lx * c + ly * s, -lx * s + ly * c, kPanelLight.z};
}

double bump(double u, double v, double cu, double cv, double ru, double rv) {
  double a = (u - cu) / ru, b = (v - cv) / rv;
  return std::exp(-(a * a + b * b));
}

// The relief of a three-quarter face in its frame (ten units hairline to
// chin): the skull's long ovoid, set back from the face so that the far
// cheek turns away, with the brow, the sockets, the long nose, the
// cheekbone, the lips and the chin on it. Also how deep inside the ovoid
// the point lies (0 at its edge).
double face_relief(double u, double v, double& depth) {
  double a = (u + 0.6) / 3.75, b = (v - 0.2) / 6.0;
  depth = std::max(0.0, 1 - a * a - b * b);
  double h = 3.4 * std::sqrt(depth);
  // The nose: a ridge from between the brows to the tip, rising towards it.
  double ax = 0.55, ay = -1.9, bx = 1.75, by = 1.65, dx = bx - ax, dy = by - ay;
  double t = std::clamp(((u - ax) * dx + (v - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  double dn = std::hypot(u - (ax + t * dx), v - (ay + t * dy));
  h += (0.25 + 0.5 * t) * std::exp(-std::pow(dn / 0.5, 2));
  h += 0.25 * bump(u, v, 1.55, 1.75, 0.55, 0.45) + 0.15 * bump(u, v, 1.0, 1.95, 0.5, 0.4);
  h -= 0.5 * bump(u, v, -1.25, -0.95, 1.35, 0.8) + 0.35 * bump(u, v, 2.05, -0.95, 0.75, 0.7);
  h += 0.22 * std::exp(-std::pow((v + 2.35) / 0.6, 2)) * std::exp(-std::pow((u - 0.3) / 2.6, 2));
  h += 0.28 * bump(u, v, -1.5, 0.9, 1.3, 1.1);
  h += 0.12 * bump(u, v, 1.0, 3.1, 0.9, 0.35) - 0.14 * bump(u, v, 0.9, 4.0, 0.9, 0.3);
  h += 0.3 * bump(u, v, 0.65, 4.75, 1.2, 0.7);
  h -= 0.2 * bump(u, v, 1.85, 0.9, 0.7, 0.9);  // beside the nostril, under the far cheekbone
  return h;
}

// The face's colour at a picture point: the relief lit by the panel's
// light and laid in the flesh layers, rose on the near cheek and the chin.
Rgb face_flesh(const FaceFrame& f, Rgb skin, double x, double y) {
  Point p = to_local(f, x, y);
  const double e = 0.08;
  double d0, d1;
  double hx = (face_relief(p.x + e, p.y, d1) - face_relief(p.x - e, p.y, d0)) / (2 * e);
  double hy = (face_relief(p.x, p.y + e, d1) - face_relief(p.x, p.y - e, d0)) / (2 * e);
  double depth;
  face_relief(p.x, p.y, depth);
  double n = std::sqrt(hx * hx + hy * hy + 1);
  Vec3 l = light_local(f);
  double lam = (-hx * l.x - hy * l.y + l.z) / n;
  // The brush's hatching follows the form, faint enough to read as grain.
  double hatch = 0.035 * noise2(p.x * 2.6 + p.y * 0.6, p.y * 0.9, 311);
  double light = clamp01((lam + 0.2) / 1.2 + hatch);
  double rose = 0.5 * bump(p.x, p.y, -1.35, 1.7, 1.5, 1.1) + 0.25 * bump(p.x, p.y, 2.25, 1.3, 0.6, 0.8) +
                0.2 * bump(p.x, p.y, 0.7, 4.7, 0.9, 0.5);
  return tempera_flesh(skin, light, 1 - smoothstep(0.0, 0.35, depth), rose);
}

class Local {
 public:
  Local(cairo_t* cr, const FaceFrame& f) : cr_(cr), unit_(f.size / 10) {
    cairo_save(cr);
    cairo_translate(cr, f.centre.x, f.centre.y);
    cairo_scale(cr, f.facing, 1);
    cairo_rotate(cr, f.bow);
    cairo_scale(cr, unit_, unit_);
  }
  ~Local() { cairo_restore(cr_); }
  // A line width in local units, never under min_px picture units.
  double width(double local, double min_px) const { return std::max(local * unit_, min_px) / unit_; }

 private:
  cairo_t* cr_;
  double unit_;
};

// The face's edge: a long oval, the far cheek narrow under the
// cheekbone, the chin small and a little pointed.
void face_outline(cairo_t* cr) {
  smooth_closed(cr, {{0.6, -5.2},
                     {2.4, -4.6},
                     {3.0, -2.6},
                     {2.8, -0.9},
                     {3.1, 0.4},
                     {2.6, 2.6},
                     {1.7, 4.6},
                     {0.6, 5.7},
                     {-0.9, 5.3},
                     {-2.4, 3.5},
                     {-3.0, 0.9},
                     {-3.1, -2.2},
                     {-2.0, -4.6}});
}

}  // namespace

void neck(cairo_t* cr, const FaceFrame& f, Rgb skin) {
  Local l(cr, f);
  cairo_move_to(cr, -2.4, 2.5);
  cairo_curve_to(cr, -2.3, 5.5, -2.6, 7.5, -3.2, 10);
  cairo_line_to(cr, 2.2, 10);
  cairo_curve_to(cr, 1.6, 8, 1.4, 6.5, 1.6, 4.2);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(-3, 0, 2, 0);
  Rgb dark = mix(skin * 0.78, kVerdaccio, 0.35);  // the shade under the jaw, warm
  cairo_pattern_add_color_stop_rgb(p, 0, dark.r, dark.g, dark.b);
  cairo_pattern_add_color_stop_rgb(p, 1, skin.r, skin.g, skin.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set_rgb(cr, kFeature, 0.45);
  cairo_set_line_width(cr, l.width(0.25, 0.2));
  cairo_stroke(cr);
}

void angel_hair_back(cairo_t* cr, const FaceFrame& f, Rgb hair) {
  Local l(cr, f);
  smooth_closed(cr, {{3.2, -4.8},
                     {1.4, -6.8},
                     {-1.8, -7.3},
                     {-4.8, -6.0},
                     {-6.3, -3.0},
                     {-6.4, 0.6},
                     {-5.8, 3.6},
                     {-6.6, 6.4},
                     {-4.8, 8.0},
                     {-2.6, 6.8},
                     {-2.2, 3.0},
                     {-3.2, -0.5},
                     {0.0, -4.0}});
  cairo_pattern_t* p = cairo_pattern_create_radial(-1.5, -4.5, 0.5, -2, -1, 8);
  Rgb lit = mix(hair, {1, 0.9, 0.6}, 0.45), dark = hair * 0.6;
  cairo_pattern_add_color_stop_rgb(p, 0, lit.r, lit.g, lit.b);
  cairo_pattern_add_color_stop_rgb(p, 0.55, hair.r, hair.g, hair.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set_rgb(cr, kLine, 0.8);
  cairo_set_line_width(cr, l.width(0.4, 0.35));
  cairo_stroke(cr);
  // Curls as little hooked strokes, light over dark, down to the nape.
  const Point curls[] = {{-4.8, -4.0}, {-5.4, -1.2}, {-5.2, 1.8}, {-5.4, 5.2},  {-3.6, 6.4},
                         {-3.2, -5.6}, {-0.6, -6.3}, {-3.8, 3.8}, {-4.0, -2.0}, {-4.2, 0.8}};
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (const Point& c : curls) {
    cairo_arc(cr, c.x, c.y, 0.9, M_PI * 0.9, M_PI * 2.2);
    set_rgb(cr, hair * 0.55);
    cairo_set_line_width(cr, l.width(0.45, 0.3));
    cairo_stroke(cr);
    cairo_arc(cr, c.x + 0.25, c.y - 0.25, 0.6, M_PI * 1.0, M_PI * 1.8);
    set_rgb(cr, lit, 0.9);
    cairo_set_line_width(cr, l.width(0.35, 0.25));
    cairo_stroke(cr);
  }
}

void face(cairo_t* cr, const FaceFrame& f, Look look, Rgb skin) {
  Local l(cr, f);
  // The Sienese way: green earth laid under the whole face, the flesh
  // painted over it thinning towards the edges, so the green stays in
  // the shadows at the temple, the jaw and round the eyes.
  Texture flesh(kPanelW, kPanelH, [&](double x, double y) { return face_flesh(f, skin, x, y); });
  face_outline(cr);
  use_in_picture(cr, flesh);
  cairo_fill_preserve(cr);
  set_rgb(cr, kFeature, 0.45);
  cairo_set_line_width(cr, l.width(0.2, 0.16));
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The near brow in one line with the ridge of the nose, long and
  // straight down to the tip near the far cheek; the far brow apart.
  cairo_move_to(cr, -2.7, -1.9);
  cairo_curve_to(cr, -2.0, -2.7, -0.6, -2.8, 0.3, -2.2);
  cairo_curve_to(cr, 0.8, -1.2, 1.3, 0.4, 1.9, 1.9);
  cairo_curve_to(cr, 1.7, 2.3, 1.2, 2.3, 0.8, 2.1);
  set_rgb(cr, kFeature, 0.7);
  cairo_set_line_width(cr, l.width(0.24, 0.24));
  cairo_stroke(cr);
  cairo_move_to(cr, 1.2, -2.25);
  cairo_curve_to(cr, 1.7, -2.65, 2.3, -2.6, 2.75, -2.1);
  cairo_stroke(cr);
  // Eyes: long narrow almonds under a heavy upper lid, the iris cut by
  // the lids and turned the way the head looks; or lids lowered.
  auto eye = [&](double x, double w) {
    const double y = -0.9;
    auto almond = [&] {
      cairo_move_to(cr, x - w, y);
      cairo_curve_to(cr, x - 0.4 * w, y - 0.75, x + 0.45 * w, y - 0.7, x + w, y - 0.1);
      cairo_curve_to(cr, x + 0.4 * w, y + 0.4, x - 0.4 * w, y + 0.35, x - w, y);
    };
    if (look == Look::Open) {
      almond();
      set_rgb(cr, {0.90, 0.86, 0.78});
      cairo_fill(cr);
      cairo_save(cr);
      almond();
      cairo_clip(cr);
      cairo_arc(cr, x + 0.35 * w, y - 0.2, std::max(0.42 * w, 0.42 / (f.size / 10)), 0, 2 * M_PI);
      set_rgb(cr, {0.36, 0.22, 0.10});
      cairo_fill(cr);
      cairo_arc(cr, x + 0.4 * w, y - 0.22, 0.2, 0, 2 * M_PI);
      set_rgb(cr, {0.10, 0.06, 0.03});
      cairo_fill(cr);
      cairo_restore(cr);
      // The upper lid, and its fold in shadow above.
      cairo_move_to(cr, x - w, y);
      cairo_curve_to(cr, x - 0.4 * w, y - 0.8, x + 0.45 * w, y - 0.75, x + w * 1.05, y - 0.1);
      set_rgb(cr, kFeature * 0.7, 0.95);
      cairo_set_line_width(cr, l.width(0.32, 0.38));
      cairo_stroke(cr);
      cairo_move_to(cr, x - 0.8 * w, y - 0.75);
      cairo_curve_to(cr, x - 0.3 * w, y - 1.2, x + 0.4 * w, y - 1.15, x + 0.85 * w, y - 0.6);
      set_rgb(cr, kFeature, 0.3);
      cairo_set_line_width(cr, l.width(0.18, 0.15));
      cairo_stroke(cr);
    } else {
      // The lowered lid: a heavy curve over a dark line of lashes.
      cairo_move_to(cr, x - w, y - 0.1);
      cairo_curve_to(cr, x - 0.4 * w, y + 0.5, x + 0.4 * w, y + 0.5, x + w, y + 0.05);
      set_rgb(cr, kFeature * 0.7, 0.95);
      cairo_set_line_width(cr, l.width(0.34, 0.38));
      cairo_stroke(cr);
      cairo_move_to(cr, x - 0.85 * w, y - 0.6);
      cairo_curve_to(cr, x - 0.3 * w, y - 0.95, x + 0.35 * w, y - 0.9, x + 0.85 * w, y - 0.5);
      set_rgb(cr, kFeature, 0.3);
      cairo_set_line_width(cr, l.width(0.2, 0.16));
      cairo_stroke(cr);
    }
  };
  eye(-1.25, 1.15);
  eye(2.05, 0.62);
  // A small mouth, the upper lip drawn as a bow, the lower full.
  cairo_move_to(cr, 0.55, 3.3);
  cairo_curve_to(cr, 0.85, 3.05, 1.15, 3.1, 1.3, 3.18);
  cairo_curve_to(cr, 1.45, 3.1, 1.6, 3.12, 1.75, 3.25);
  cairo_curve_to(cr, 1.5, 3.75, 0.85, 3.75, 0.55, 3.3);
  set_rgb(cr, kLips, 0.85);
  cairo_fill(cr);
  cairo_move_to(cr, 0.55, 3.3);
  cairo_curve_to(cr, 1.0, 3.4, 1.35, 3.4, 1.75, 3.25);
  set_rgb(cr, kFeature, 0.6);
  cairo_set_line_width(cr, l.width(0.2, 0.16));
  cairo_stroke(cr);
}

void angel_hair_front(cairo_t* cr, const FaceFrame& f, Rgb hair) {
  Local l(cr, f);
  // A cap of curls over the crown and down over the near temple, its
  // lower edge scalloped along the hairline.
  cairo_move_to(cr, 3.1, -3.8);
  cairo_curve_to(cr, 2.6, -6.4, -1.0, -7.4, -3.8, -6.0);
  cairo_curve_to(cr, -5.0, -5.0, -5.2, -2.5, -4.2, -0.6);
  for (int k = 0; k < 5; ++k) {
    double x0 = -4.2 + k * 1.46, y0 = -0.6 - k * 0.72, x1 = x0 + 1.46, y1 = y0 - 0.72 - (k == 4 ? 0.3 : 0);
    cairo_curve_to(cr, x0 + 0.2, y0 - 1.3, x1 - 0.3, y1 - 1.1, x1, y1);
  }
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, -5.5, 0.3, 0, -4, 4.5);
  Rgb lit = mix(hair, {1, 0.9, 0.6}, 0.5);
  cairo_pattern_add_color_stop_rgb(p, 0, lit.r, lit.g, lit.b);
  cairo_pattern_add_color_stop_rgb(p, 1, hair.r, hair.g, hair.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set_rgb(cr, kLine, 0.8);
  cairo_set_line_width(cr, l.width(0.4, 0.35));
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (Point c : {Point{-3.3, -3.2}, {-1.5, -4.6}, {0.6, -5.4}, {-3.6, -1.2}, {2.2, -5.0}}) {
    cairo_arc(cr, c.x, c.y, 0.75, M_PI * 0.8, M_PI * 2.1);
    set_rgb(cr, hair * 0.55);
    cairo_set_line_width(cr, l.width(0.4, 0.3));
    cairo_stroke(cr);
  }
  // The diadem: a gold band over the curls with a small cross at the brow.
  cairo_move_to(cr, -5.0, -3.2);
  cairo_curve_to(cr, -3.0, -5.2, 0.5, -6.2, 2.9, -5.0);
  set_rgb(cr, {0.98, 0.84, 0.42});
  cairo_set_line_width(cr, l.width(0.7, 0.55));
  cairo_stroke(cr);
  cairo_move_to(cr, 1.2, -6.9);
  cairo_line_to(cr, 1.2, -5.0);
  cairo_move_to(cr, 0.4, -6.1);
  cairo_line_to(cr, 2.0, -6.1);
  cairo_set_line_width(cr, l.width(0.55, 0.4));
  cairo_stroke(cr);
}

void hand(cairo_t* cr, Point wrist, double length, double angle, HandPose pose, bool mirror, Rgb skin) {
  cairo_save(cr);
  cairo_translate(cr, wrist.x, wrist.y);
  cairo_rotate(cr, angle);
  double unit = length / 10;
  cairo_scale(cr, mirror ? -unit : unit, unit);
  const double lw = std::max(0.3 * unit, 0.22) / unit;
  std::vector<std::vector<Joint>> parts;
  // The palm, then fingers and thumb for the pose (fingers along +y).
  parts.push_back({{0, 0.5, 3.0}, {0.1, 3.0, 3.9}, {0.1, 5.0, 3.6}});
  switch (pose) {
    case HandPose::Address:
      parts.push_back({{-0.9, 5.0, 1.15}, {-0.9, 7.8, 1.05}, {-0.8, 10.0, 0.9}});
      parts.push_back({{0.3, 5.0, 1.15}, {0.4, 7.6, 1.05}, {0.5, 9.6, 0.9}});
      parts.push_back({{1.3, 5.2, 1.1}, {1.8, 6.4, 1.0}, {1.2, 6.8, 0.9}});
      parts.push_back({{-1.8, 2.5, 1.2}, {-2.9, 4.0, 1.0}, {-3.2, 5.6, 0.85}});
      break;
    case HandPose::Flat:
      parts.push_back({{-0.9, 4.5, 1.2}, {-1.1, 7.5, 1.1}, {-1.1, 9.6, 0.9}});
      parts.push_back({{0.2, 4.8, 1.2}, {0.2, 7.8, 1.1}, {0.2, 10.0, 0.9}});
      parts.push_back({{1.2, 4.6, 1.1}, {1.3, 7.4, 1.0}, {1.3, 9.2, 0.85}});
      parts.push_back({{-1.8, 2.0, 1.2}, {-2.3, 4.0, 1.0}, {-2.3, 6.0, 0.85}});
      break;
    case HandPose::Spread:
      parts.push_back({{-1.5, 4.6, 1.1}, {-2.2, 7.4, 1.0}, {-2.6, 9.2, 0.85}});
      parts.push_back({{-0.2, 4.9, 1.15}, {-0.4, 8.0, 1.05}, {-0.5, 10.0, 0.9}});
      parts.push_back({{1.1, 4.8, 1.1}, {1.5, 7.7, 1.0}, {1.7, 9.5, 0.85}});
      parts.push_back({{2.2, 4.3, 1.0}, {3.0, 6.5, 0.9}, {3.4, 7.9, 0.8}});
      parts.push_back({{-1.9, 2.0, 1.25}, {-3.2, 3.6, 1.05}, {-3.9, 5.0, 0.9}});
      break;
    case HandPose::Holding:
      // The fingers curled round as one rounded mass, the thumb over them.
      parts.push_back({{-1.4, 5.6, 2.8}, {0.2, 6.0, 3.0}, {1.5, 5.6, 2.6}});
      parts.push_back({{-1.9, 2.2, 1.4}, {-1.6, 4.4, 1.2}, {-0.4, 5.4, 1.0}});
      break;
  }
  // Each finger and the palm a rounded form under the panel's light,
  // the later parts lying over the earlier ones.
  const double c = std::cos(angle), s = std::sin(angle), k = mirror ? -1 : 1;
  const Vec3 light{k * (kPanelLight.x * c + kPanelLight.y * s), -kPanelLight.x * s + kPanelLight.y * c, kPanelLight.z};
  Texture flesh(kPanelW, kPanelH, [&](double x, double y) {
    double qx = x - wrist.x, qy = y - wrist.y;
    double u = k * (qx * c + qy * s) / unit, v = (-qx * s + qy * c) / unit, shade = 0.6, rim = 0;
    if (!tube_light(parts, u, v, light, shade, rim)) return skin;
    return tempera_flesh(skin, shade, rim, 0.15);
  });
  // The contour round the whole hand first, then the flesh over it, so
  // only the silhouette is drawn and the fingers part by their shading
  // and a faint line.
  cairo_new_path(cr);
  for (const auto& part : parts) limb_path(cr, part);
  set_rgb(cr, kFeature, 0.8);
  cairo_set_line_width(cr, 2 * lw);
  cairo_stroke(cr);
  for (const auto& part : parts) {
    cairo_new_path(cr);
    limb_path(cr, part);
    use_in_picture(cr, flesh);
    cairo_fill(cr);
  }
  for (size_t i = 1; i < parts.size(); ++i) {
    cairo_new_path(cr);
    limb_path(cr, parts[i]);
    set_rgb(cr, kFeature, 0.45);
    cairo_set_line_width(cr, 0.6 * lw);
    cairo_stroke(cr);
  }
  if (pose == HandPose::Holding) {
    cairo_new_path(cr);
    for (double x : {-0.6, 0.8}) {
      cairo_move_to(cr, x, 4.9);
      cairo_line_to(cr, x + 0.1, 7.0);
    }
    set_rgb(cr, kLine, 0.5);
    cairo_set_line_width(cr, lw * 0.8);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

}  // namespace artgen
