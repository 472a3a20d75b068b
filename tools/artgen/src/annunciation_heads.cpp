// Every head is drawn in a frame of its own: origin at the face's centre,
// ten units from hairline to chin, turned to the right (the left-facing
// head is the mirror), bowed by its angle. Strokes keep a least width in
// picture units so that the features still read at the smallest scale.
#include "annunciation_heads.hpp"

#include <algorithm>
#include <cmath>

#include "limb.hpp"
#include "ornament.hpp"
#include "smooth_path.hpp"

namespace artgen {
namespace {

constexpr Rgb kLine{0.36, 0.16, 0.09};  // the red-brown of the drawing
constexpr Rgb kLips{0.72, 0.24, 0.20};
constexpr Rgb kVerdaccio{0.55, 0.56, 0.38};  // green earth under the flesh
constexpr Rgb kRose{0.86, 0.42, 0.36};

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
  Rgb dark = mix(skin, kVerdaccio, 0.6) * 0.9;
  cairo_pattern_add_color_stop_rgb(p, 0, dark.r, dark.g, dark.b);
  cairo_pattern_add_color_stop_rgb(p, 1, skin.r, skin.g, skin.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set_rgb(cr, kLine, 0.7);
  cairo_set_line_width(cr, l.width(0.35, 0.3));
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
  face_outline(cr);
  set_rgb(cr, kVerdaccio);
  cairo_fill_preserve(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(0.9, -1.2, 0.5, 0.5, 0.0, 5.8);
  Rgb lit = mix(skin, {1, 0.95, 0.86}, 0.38);
  cairo_pattern_add_color_stop_rgba(p, 0, lit.r, lit.g, lit.b, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.55, skin.r, skin.g, skin.b, 0.95);
  cairo_pattern_add_color_stop_rgba(p, 1, skin.r, skin.g, skin.b, 0.55);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set_rgb(cr, kLine, 0.8);
  cairo_set_line_width(cr, l.width(0.3, 0.26));
  cairo_stroke(cr);
  auto glaze = [&](double x, double y, double rx, double ry, Rgb c, double a) {
    cairo_save(cr);
    face_outline(cr);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, a);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
  };
  // Green in the sockets and beside the nose, rose on the cheeks.
  glaze(-1.4, -1.2, 1.8, 1.0, kVerdaccio, 0.45);
  glaze(2.0, -1.2, 1.0, 0.9, kVerdaccio, 0.35);
  glaze(0.3, 0.8, 0.7, 1.6, kVerdaccio, 0.4);
  glaze(0.6, 4.9, 1.6, 0.7, kVerdaccio, 0.3);
  glaze(-1.4, 1.7, 1.6, 1.2, kRose, 0.4);
  glaze(2.2, 1.3, 0.7, 0.8, kRose, 0.3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The near brow in one line with the ridge of the nose, long and
  // straight down to the tip near the far cheek; the far brow apart.
  cairo_move_to(cr, -2.7, -1.9);
  cairo_curve_to(cr, -2.0, -2.7, -0.6, -2.8, 0.3, -2.2);
  cairo_curve_to(cr, 0.8, -1.2, 1.3, 0.4, 1.9, 1.9);
  cairo_curve_to(cr, 1.7, 2.3, 1.2, 2.3, 0.8, 2.1);
  set_rgb(cr, kLine, 0.85);
  cairo_set_line_width(cr, l.width(0.32, 0.3));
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
      set_rgb(cr, kLine);
      cairo_set_line_width(cr, l.width(0.4, 0.45));
      cairo_stroke(cr);
      cairo_move_to(cr, x - 0.8 * w, y - 0.75);
      cairo_curve_to(cr, x - 0.3 * w, y - 1.2, x + 0.4 * w, y - 1.15, x + 0.85 * w, y - 0.6);
      set_rgb(cr, kLine, 0.45);
      cairo_set_line_width(cr, l.width(0.22, 0.2));
      cairo_stroke(cr);
    } else {
      // The lowered lid: a heavy curve over a dark line of lashes.
      cairo_move_to(cr, x - w, y - 0.1);
      cairo_curve_to(cr, x - 0.4 * w, y + 0.5, x + 0.4 * w, y + 0.5, x + w, y + 0.05);
      set_rgb(cr, kLine);
      cairo_set_line_width(cr, l.width(0.45, 0.42));
      cairo_stroke(cr);
      cairo_move_to(cr, x - 0.85 * w, y - 0.6);
      cairo_curve_to(cr, x - 0.3 * w, y - 0.95, x + 0.35 * w, y - 0.9, x + 0.85 * w, y - 0.5);
      set_rgb(cr, kLine, 0.45);
      cairo_set_line_width(cr, l.width(0.25, 0.22));
      cairo_stroke(cr);
    }
  };
  eye(-1.25, 1.15);
  eye(2.05, 0.62);
  // The lit ridge of the nose in lead white, and lights on the brow,
  // the cheekbone and the chin.
  cairo_move_to(cr, 0.75, -1.4);
  cairo_curve_to(cr, 1.0, -0.3, 1.3, 0.6, 1.6, 1.3);
  set_rgb(cr, {1, 0.97, 0.9}, 0.75);
  cairo_set_line_width(cr, l.width(0.3, 0.22));
  cairo_stroke(cr);
  glaze(0.3, -3.6, 1.8, 0.7, {1, 0.97, 0.9}, 0.5);
  glaze(-1.3, 0.6, 0.9, 0.45, {1, 0.97, 0.9}, 0.45);
  glaze(0.8, 4.4, 0.6, 0.35, {1, 0.97, 0.9}, 0.35);
  // A small mouth, the upper lip drawn as a bow, the lower full.
  cairo_move_to(cr, 0.3, 3.3);
  cairo_curve_to(cr, 0.7, 3.0, 1.1, 3.05, 1.3, 3.15);
  cairo_curve_to(cr, 1.5, 3.05, 1.7, 3.1, 1.9, 3.25);
  cairo_curve_to(cr, 1.6, 3.85, 0.8, 3.85, 0.3, 3.3);
  set_rgb(cr, kLips);
  cairo_fill(cr);
  cairo_move_to(cr, 0.3, 3.3);
  cairo_curve_to(cr, 0.9, 3.4, 1.4, 3.4, 1.9, 3.25);
  set_rgb(cr, kLine, 0.75);
  cairo_set_line_width(cr, l.width(0.24, 0.22));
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
    case HandPose::Holding:
      // The fingers curled round as one rounded mass, the thumb over them.
      parts.push_back({{-1.4, 5.6, 2.8}, {0.2, 6.0, 3.0}, {1.5, 5.6, 2.6}});
      parts.push_back({{-1.9, 2.2, 1.4}, {-1.6, 4.4, 1.2}, {-0.4, 5.4, 1.0}});
      break;
  }
  for (const auto& part : parts) {
    cairo_new_path(cr);
    limb_path(cr, part);
    set_rgb(cr, skin);
    cairo_fill_preserve(cr);
    set_rgb(cr, kLine, 0.7);
    cairo_set_line_width(cr, lw);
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
  // The palm's shade on the side away from the light.
  cairo_new_path(cr);
  ellipse(cr, 1.0, 3.0, 0.8, 1.8);
  set_rgb(cr, skin * 0.75, 0.35);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace artgen
