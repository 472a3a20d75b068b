// Heads are drawn in a frame of their own: origin at the face's centre,
// one unit the face's height, turned by the tilt. Strokes keep a minimum
// width in picture units so small faces still show their features.
#include "face.hpp"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

constexpr Rgb kLine{0.22, 0.10, 0.05};  // brows, lids, the nose's shadow side
constexpr Rgb kLips{0.66, 0.22, 0.16};

class Frame {
 public:
  Frame(cairo_t* cr, const Head& h) : cr_(cr), size_(h.size) {
    cairo_save(cr);
    cairo_translate(cr, h.cx, h.cy);
    cairo_rotate(cr, h.tilt);
    cairo_scale(cr, h.size, h.size);
  }
  ~Frame() { cairo_restore(cr_); }
  // A stroke width: share of the face's height, never thinner than min_px.
  double width(double share, double min_px) const { return std::max(share * size_, min_px) / size_; }

 private:
  cairo_t* cr_;
  double size_;
};

// Where the features sit: the middle line moves towards the turn.
double mid(const Head& h) { return 0.09 * h.turn; }

void face_path(cairo_t* cr, const Head& h) {
  double m = mid(h), chin = 0.8 * m;
  cairo_move_to(cr, 0, -0.53);
  cairo_curve_to(cr, -0.30, -0.52, -0.37, -0.26, -0.35, -0.04);
  cairo_curve_to(cr, -0.34, 0.18, -0.24, 0.37, chin - 0.10, 0.47);
  cairo_curve_to(cr, chin - 0.05, 0.51, chin + 0.05, 0.51, chin + 0.10, 0.47);
  cairo_curve_to(cr, 0.24, 0.37, 0.34, 0.18, 0.35, -0.04);
  cairo_curve_to(cr, 0.37, -0.26, 0.30, -0.52, 0, -0.53);
  cairo_close_path(cr);
}

// The side turned away lies in shadow: colour deepening from start (a
// share of the face's height from the middle) to the edge, up to depth.
void shade_turned_side(cairo_t* cr, const Head& h, Rgb colour, double start, double depth) {
  if (std::fabs(h.turn) <= 0.05) return;
  double s = h.turn > 0 ? 1 : -1;
  cairo_pattern_t* g = cairo_pattern_create_linear(s * start, 0, s * 0.36, 0);
  cairo_pattern_add_color_stop_rgba(g, 0, colour.r, colour.g, colour.b, 0);
  cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, depth);
  face_path(cr, h);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// The sankir and its ochre layers: each layer a smaller face shape drawn
// towards the lit side, lighter and more transparent, so the flesh steps up
// from olive shadow to warm light as the painters built it.
void fill_icon_face(cairo_t* cr, const Head& h, const Frame& f) {
  double m = mid(h);
  const Rgb sankir{0.36, 0.30, 0.15};
  face_path(cr, h);
  set_rgb(cr, sankir);
  cairo_fill(cr);
  const Rgb ochre = h.skin;
  const Rgb light = mix(h.skin, {1.0, 0.92, 0.74}, 0.5);
  for (int i = 0; i < 4; ++i) {
    double k = 0.9 - 0.14 * i;
    cairo_save(cr);
    cairo_translate(cr, m * 0.6 - 0.02 * i, -0.02 - 0.015 * i);
    cairo_scale(cr, k, k * 1.02);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, -0.08, 0.02, 0, 0.0, 0.52);
    Rgb c = mix(ochre, light, i / 3.0);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 0.75, c.r, c.g, c.b, 0.75);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0.0);
    face_path(cr, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
  }
  face_path(cr, h);
  set_rgb(cr, kLine);
  cairo_set_line_width(cr, f.width(0.03, 0.35));
  cairo_stroke(cr);
  shade_turned_side(cr, h, sankir, 0.08, 0.7 * std::fabs(h.turn) + 0.2);
  set_rgb(cr, {0.80, 0.40, 0.28}, 0.18);
  ellipse(cr, m - 0.18, 0.15, 0.08, 0.05);
  ellipse(cr, m + 0.18, 0.15, 0.08, 0.05);
  cairo_fill(cr);
}

// The white lights (ozhivki) laid last: short fine strokes on the brow,
// the cheekbones, the nose's ridge and above the lip.
void icon_lights(cairo_t* cr, const Head& h, const Frame& f) {
  double m = mid(h), t = h.turn;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set_rgb(cr, {1.0, 0.96, 0.84}, 0.4);
  cairo_set_line_width(cr, f.width(0.016, 0.22));
  for (int side : {-1, 1}) {
    double far = (t * side > 0) ? 1 - 0.35 * std::fabs(t) : 1;
    double ex = m + side * 0.16 * far;
    for (int j = 0; j < 2; ++j) {
      double y = -0.27 - 0.05 * j;
      cairo_move_to(cr, m + side * 0.03, y + 0.02);
      cairo_curve_to(cr, m + side * 0.08, y - 0.01, ex, y - 0.005, ex + side * 0.06 * far, y + 0.03);
    }
    for (int j = 0; j < 1; ++j) {
      double o = 0.03 * j;
      cairo_move_to(cr, ex - side * 0.02 * far, 0.08 + o);
      cairo_curve_to(cr, ex + side * 0.04 * far, 0.06 + o, ex + side * 0.08 * far, 0.03 + o, ex + side * 0.1 * far, -0.01 + o);
    }
  }
  cairo_move_to(cr, m - 0.01, -0.11);
  cairo_line_to(cr, m + 0.03 * t, 0.12);
  cairo_move_to(cr, m - 0.03, 0.225);
  cairo_line_to(cr, m + 0.03, 0.225);
  cairo_stroke(cr);
}

void fill_face(cairo_t* cr, const Head& h, const Frame& f) {
  if (h.icon) {
    fill_icon_face(cr, h, f);
    return;
  }
  double m = mid(h);
  Rgb light = mix(h.skin, {1.0, 0.93, 0.78}, 0.45);
  cairo_pattern_t* p = cairo_pattern_create_radial(m - 0.07, -0.12, 0.04, m * 0.5, 0.02, 0.56);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  // A small face keeps its light to the edge; shade would grey it all.
  Rgb edge = h.size < 9 ? mix(h.skin, h.shade, 0.4) : h.shade;
  cairo_pattern_add_color_stop_rgb(p, h.size < 9 ? 0.7 : 0.5, h.skin.r, h.skin.g, h.skin.b);
  cairo_pattern_add_color_stop_rgb(p, 1, edge.r, edge.g, edge.b);
  face_path(cr, h);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set_rgb(cr, h.shade * 0.75);
  cairo_set_line_width(cr, f.width(0.03, 0.35));
  cairo_stroke(cr);
  shade_turned_side(cr, h, h.shade, 0.05, (h.size < 9 ? 0.3 : 0.6) * std::fabs(h.turn));
  // Warm cheeks.
  set_rgb(cr, {0.85, 0.42, 0.32}, 0.22);
  ellipse(cr, m - 0.19, 0.14, 0.09, 0.06);
  ellipse(cr, m + 0.19, 0.14, 0.09, 0.06);
  cairo_fill(cr);
}

void features(cairo_t* cr, const Head& h, const Frame& f) {
  double m = mid(h), t = h.turn;
  bool small = h.size < 11;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int side : {-1, 1}) {
    // The eye on the far side of a turned head is foreshortened.
    double far = (t * side > 0) ? 1 - 0.35 * std::fabs(t) : 1;
    double ex = m + side * (h.icon ? 0.165 : 0.155) * far, ew = (h.icon ? 0.118 : 0.095) * far, ey = -0.05;
    // Brow: an arch from the root of the nose outwards.
    set_rgb(cr, small ? kLine : mix(kLine, h.hair_colour, 0.35));
    cairo_set_line_width(cr, f.width(small ? 0.05 : 0.038, 0.5));
    cairo_move_to(cr, m + side * 0.035, -0.135);
    cairo_curve_to(cr, m + side * 0.07, -0.19, ex + side * 0.06 * far, -0.2, ex + side * 0.12 * far, -0.12);
    cairo_stroke(cr);
    // A shadow under the eye, as the painters laid it.
    set_rgb(cr, h.shade, h.size < 9 ? 0.0 : 0.45);
    cairo_set_line_width(cr, f.width(0.04, 0.4));
    cairo_move_to(cr, ex - ew, ey + 0.045);
    cairo_curve_to(cr, ex - ew * 0.3, ey + 0.085, ex + ew * 0.3, ey + 0.085, ex + ew, ey + 0.04);
    cairo_stroke(cr);
    if (h.eyes == Eyes::Closed) {
      set_rgb(cr, kLine);
      cairo_set_line_width(cr, f.width(0.05, 0.6));
      cairo_move_to(cr, ex - ew, ey - 0.005);
      cairo_curve_to(cr, ex - ew * 0.4, ey + 0.035, ex + ew * 0.4, ey + 0.035, ex + ew, ey - 0.005);
      cairo_stroke(cr);
      continue;
    }
    double lid = h.eyes == Eyes::Lowered ? 0.015 : -0.035;  // top of the opening
    double px = ex + h.gaze * 0.03, py = ey + (h.eyes == Eyes::Lowered ? 0.018 : 0.0);
    if (!small && h.eyes == Eyes::Lowered) {
      // Under a lowered lid only the iris shows, looking down.
      set_rgb(cr, {0.18, 0.09, 0.05});
      ellipse(cr, px, ey + 0.02, ew * 0.55, 0.024);
      cairo_fill(cr);
    } else if (!small) {
      // The white, the dark iris, then the lid over them; under a
      // lowered lid the white is in its shadow.
      set_rgb(cr, h.eyes == Eyes::Lowered ? Rgb{0.86, 0.76, 0.64} : Rgb{0.97, 0.93, 0.85});
      cairo_move_to(cr, ex - ew, ey);
      cairo_curve_to(cr, ex - ew * 0.5, ey + lid, ex + ew * 0.5, ey + lid, ex + ew, ey);
      cairo_curve_to(cr, ex + ew * 0.5, ey + 0.04, ex - ew * 0.5, ey + 0.04, ex - ew, ey);
      cairo_fill(cr);
      set_rgb(cr, {0.16, 0.08, 0.04});
      cairo_save(cr);
      cairo_move_to(cr, ex - ew, ey);
      cairo_curve_to(cr, ex - ew * 0.5, ey + lid, ex + ew * 0.5, ey + lid, ex + ew, ey);
      cairo_curve_to(cr, ex + ew * 0.5, ey + 0.04, ex - ew * 0.5, ey + 0.04, ex - ew, ey);
      cairo_clip(cr);
      cairo_arc(cr, px, py, 0.06 * std::max(far, 0.8), 0, 2 * M_PI);
      cairo_fill(cr);
      cairo_restore(cr);
    } else {
      // Too small for a white: a dark almond reads as the eye.
      set_rgb(cr, {0.14, 0.07, 0.03});
      ellipse(cr, px, ey + (h.eyes == Eyes::Lowered ? 0.012 : 0), ew * 0.8, h.eyes == Eyes::Lowered ? 0.026 : 0.04);
      cairo_fill(cr);
    }
    set_rgb(cr, kLine);
    cairo_set_line_width(cr, f.width(0.025, 0.3));
    cairo_move_to(cr, ex - ew * 1.05, ey - 0.005);
    cairo_curve_to(cr, ex - ew * 0.5, ey + lid - 0.02, ex + ew * 0.5, ey + lid - 0.02, ex + ew * 1.05, ey - 0.01);
    cairo_stroke(cr);
  }
  // The long nose: a shadow down the side away from the light, the ridge
  // lit, and the nostrils.
  double ns = t >= 0 ? 1 : -1;
  set_rgb(cr, h.icon ? kLine : h.shade * 0.8);
  cairo_set_line_width(cr, f.width(h.icon ? 0.03 : 0.045, 0.35));
  if (h.icon) {
    // The long thin nose of the icons: from between the brows, narrow,
    // with small wings at its foot.
    cairo_move_to(cr, m + ns * 0.03, -0.15);
    cairo_curve_to(cr, m + ns * 0.03, -0.03, m + ns * 0.045 + 0.03 * t, 0.1, m + ns * 0.045 + 0.03 * t, 0.16);
    cairo_curve_to(cr, m + ns * 0.02, 0.185, m - ns * 0.02, 0.185, m - ns * 0.045, 0.165);
  } else {
    cairo_move_to(cr, m + ns * 0.035, -0.12);
    cairo_curve_to(cr, m + ns * 0.04, -0.02, m + ns * 0.055 + 0.03 * t, 0.08, m + ns * 0.06 + 0.03 * t, 0.14);
    cairo_curve_to(cr, m + ns * 0.03, 0.175, m - ns * 0.03, 0.175, m - ns * 0.06, 0.15);
  }
  cairo_stroke(cr);
  if (!small && !h.icon) {
    set_rgb(cr, {1.0, 0.92, 0.76}, 0.7);
    cairo_set_line_width(cr, f.width(0.035, 0.35));
    cairo_move_to(cr, m - ns * 0.01, -0.09);
    cairo_line_to(cr, m - ns * 0.005 + 0.03 * t, 0.11);
    cairo_stroke(cr);
  }
  // The small closed mouth: the parting line and the full lower lip.
  double my = 0.285;
  set_rgb(cr, kLips);
  ellipse(cr, m + 0.02 * t, my + 0.025, small ? 0.06 : 0.05, small ? 0.028 : 0.024);
  cairo_fill(cr);
  set_rgb(cr, kLine * 1.2);
  cairo_set_line_width(cr, f.width(0.035, 0.4));
  cairo_move_to(cr, m - 0.075 + 0.02 * t, my + 0.005);
  cairo_curve_to(cr, m - 0.03, my - 0.01, m + 0.03, my - 0.01, m + 0.075 + 0.02 * t, my + 0.005);
  cairo_stroke(cr);
  if (small) return;
  if (h.icon) {
    icon_lights(cr, h, f);
    return;
  }
  // The painter's last lights, laid in short pale strokes over the
  // modelling: above the brows, on the cheekbones, under the lip.
  set_rgb(cr, {1.0, 0.94, 0.80}, 0.32);
  cairo_set_line_width(cr, f.width(0.025, 0.3));
  for (int side : {-1, 1}) {
    double far = (t * side > 0) ? 1 - 0.35 * std::fabs(t) : 1;
    double ex = m + side * 0.155 * far;
    cairo_move_to(cr, ex - side * 0.05 * far, -0.25);
    cairo_curve_to(cr, ex, -0.27, ex + side * 0.05 * far, -0.26, ex + side * 0.09 * far, -0.22);
    cairo_move_to(cr, ex + side * 0.06 * far, 0.16);
    cairo_curve_to(cr, ex + side * 0.1 * far, 0.14, ex + side * 0.13 * far, 0.1, ex + side * 0.14 * far, 0.05);
  }
  cairo_move_to(cr, m - 0.04, -0.36);
  cairo_curve_to(cr, m - 0.01, -0.38, m + 0.02, -0.38, m + 0.05, -0.36);
  cairo_stroke(cr);
}

void long_hair_back(cairo_t* cr, const Head& h) {
  // Falls behind both shoulders, one lock longer over the left.
  cairo_move_to(cr, 0, -0.68);
  cairo_curve_to(cr, -0.42, -0.68, -0.5, -0.3, -0.47, 0.1);
  cairo_curve_to(cr, -0.46, 0.45, -0.56, 0.8, -0.62, 1.05);
  cairo_curve_to(cr, -0.4, 1.02, -0.3, 0.9, -0.2, 0.8);
  cairo_line_to(cr, 0.2, 0.8);
  cairo_curve_to(cr, 0.3, 0.9, 0.45, 1.0, 0.58, 0.95);
  cairo_curve_to(cr, 0.52, 0.7, 0.47, 0.45, 0.47, 0.1);
  cairo_curve_to(cr, 0.5, -0.3, 0.42, -0.68, 0, -0.68);
  cairo_close_path(cr);
  set_rgb(cr, h.hair_colour);
  cairo_fill(cr);
}

void curled_hair_back(cairo_t* cr, const Head& h) {
  // A round cap of curls down to the jaw.
  cairo_move_to(cr, 0, -0.7);
  cairo_curve_to(cr, -0.45, -0.7, -0.55, -0.35, -0.5, 0.05);
  cairo_curve_to(cr, -0.5, 0.3, -0.42, 0.45, -0.3, 0.5);
  cairo_line_to(cr, 0.3, 0.5);
  cairo_curve_to(cr, 0.42, 0.45, 0.5, 0.3, 0.5, 0.05);
  cairo_curve_to(cr, 0.55, -0.35, 0.45, -0.7, 0, -0.7);
  cairo_close_path(cr);
  set_rgb(cr, h.hair_colour);
  cairo_fill(cr);
}

void neck(cairo_t* cr, const Head& h) {
  double m = mid(h);
  cairo_move_to(cr, m - 0.17, 0.25);
  const double n = h.neck;
  cairo_curve_to(cr, m - 0.16, 0.25 + 0.3 * (n - 0.25) / 0.7, m - 0.2, 0.25 + 0.5 * (n - 0.25) / 0.7, m - 0.24, n);
  cairo_line_to(cr, m + 0.24, n);
  cairo_curve_to(cr, m + 0.2, 0.25 + 0.5 * (n - 0.25) / 0.7, m + 0.16, 0.25 + 0.3 * (n - 0.25) / 0.7, m + 0.17, 0.25);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(m - 0.2, 0, m + 0.2, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, h.skin.r, h.skin.g, h.skin.b);
  cairo_pattern_add_color_stop_rgb(p, 1, h.shade.r, h.shade.g, h.shade.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // The shadow the chin throws.
  set_rgb(cr, h.shade * 0.8, 0.7);
  ellipse(cr, m + 0.5 * m, 0.52, 0.16, 0.06);
  cairo_fill(cr);
}

void long_hair_front(cairo_t* cr, const Head& h, const Frame& f) {
  double part = mid(h) * 0.6;
  set_rgb(cr, h.hair_colour);
  // Parted in the middle, swept over the temples down to the cheeks.
  for (int s : {-1, 1}) {
    cairo_move_to(cr, part, -0.5);
    cairo_curve_to(cr, part + s * 0.18, -0.47, s * 0.3, -0.36, s * 0.34, -0.12);
    cairo_curve_to(cr, s * 0.33, 0.05, s * 0.32, 0.15, s * 0.31, 0.3);
    cairo_line_to(cr, s * 0.42, 0.25);
    cairo_curve_to(cr, s * 0.44, -0.2, s * 0.36, -0.58, part, -0.6);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  // Strands: lighter lines following the fall of the hair, darker ones
  // between them, and the parting itself.
  set_rgb(cr, mix(h.hair_colour, {0.75, 0.55, 0.3}, 0.35));
  cairo_set_line_width(cr, f.width(0.03, 0.3));
  for (int s : {-1, 1}) {
    cairo_move_to(cr, part + s * 0.04, -0.56);
    cairo_curve_to(cr, s * 0.3, -0.5, s * 0.4, -0.2, s * 0.38, 0.2);
  }
  cairo_stroke(cr);
  if (h.size < 12) return;
  set_rgb(cr, mix(h.hair_colour, {0.85, 0.65, 0.38}, 0.45), 0.8);
  cairo_set_line_width(cr, f.width(0.022, 0.28));
  for (int s : {-1, 1})
    for (double k : {0.35, 0.7}) {
      cairo_move_to(cr, part + s * 0.06 * k, -0.55 - 0.03 * k);
      cairo_curve_to(cr, s * (0.2 + 0.12 * k), -0.52, s * (0.33 + 0.08 * k), -0.25, s * (0.34 + 0.07 * k), 0.22);
    }
  cairo_stroke(cr);
  set_rgb(cr, h.hair_colour * 0.55);
  cairo_set_line_width(cr, f.width(0.025, 0.3));
  cairo_move_to(cr, part, -0.62);
  cairo_line_to(cr, part, -0.5);
  for (int s : {-1, 1}) {
    cairo_move_to(cr, part + s * 0.1, -0.55);
    cairo_curve_to(cr, s * 0.3, -0.45, s * 0.37, -0.2, s * 0.36, 0.24);
  }
  cairo_stroke(cr);
}

void curled_hair_front(cairo_t* cr, const Head& h, const Frame& f) {
  set_rgb(cr, h.hair_colour);
  // A fringe of curls along the hairline and over the ears.
  cairo_move_to(cr, -0.37, 0.1);
  cairo_curve_to(cr, -0.42, -0.3, -0.3, -0.58, 0, -0.6);
  cairo_curve_to(cr, 0.3, -0.58, 0.42, -0.3, 0.37, 0.1);
  cairo_curve_to(cr, 0.32, -0.05, 0.33, -0.2, 0.27, -0.32);
  cairo_curve_to(cr, 0.2, -0.4, 0.1, -0.4, 0.0, -0.42);
  cairo_curve_to(cr, -0.1, -0.4, -0.2, -0.4, -0.27, -0.32);
  cairo_curve_to(cr, -0.33, -0.2, -0.32, -0.05, -0.37, 0.1);
  cairo_close_path(cr);
  cairo_fill(cr);
  set_rgb(cr, mix(h.hair_colour, {1.0, 0.85, 0.5}, 0.45));
  cairo_set_line_width(cr, f.width(0.035, 0.35));
  for (double a : {-0.3, -0.12, 0.06, 0.24}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, a, -0.5, 0.07, M_PI * 0.9, M_PI * 1.9);
  }
  cairo_stroke(cr);
  if (h.hair != HairStyle::Angel) return;
  // The ribbon of an angel's hair.
  set_rgb(cr, paint::kCinnabar);
  cairo_set_line_width(cr, f.width(0.06, 0.5));
  cairo_move_to(cr, -0.4, -0.25);
  cairo_curve_to(cr, -0.2, -0.5, 0.2, -0.5, 0.4, -0.25);
  cairo_stroke(cr);
}

void beard(cairo_t* cr, const Head& h, const Frame& f) {
  double m = mid(h);
  Rgb c = mix(h.hair_colour, {0.45, 0.3, 0.18}, 0.25);
  cairo_move_to(cr, -0.345, 0.06);
  cairo_curve_to(cr, -0.33, 0.4, -0.22, 0.62, m - 0.07, 0.74);
  cairo_line_to(cr, m, 0.7);
  cairo_line_to(cr, m + 0.07, 0.74);
  cairo_curve_to(cr, 0.22, 0.62, 0.33, 0.4, 0.345, 0.06);
  cairo_curve_to(cr, 0.3, 0.25, 0.22, 0.25, m + 0.12, 0.22);
  cairo_curve_to(cr, m + 0.07, 0.2, m + 0.03, 0.2, m, 0.215);
  cairo_curve_to(cr, m - 0.03, 0.2, m - 0.07, 0.2, m - 0.12, 0.22);
  cairo_curve_to(cr, -0.22, 0.25, -0.3, 0.25, -0.345, 0.06);
  cairo_close_path(cr);
  set_rgb(cr, c);
  cairo_fill(cr);
  // Lips show through the beard.
  set_rgb(cr, kLips * 1.15);
  ellipse(cr, m + 0.02 * h.turn, 0.315, 0.06, 0.032);
  cairo_fill(cr);
  set_rgb(cr, kLine);
  cairo_set_line_width(cr, f.width(0.035, 0.4));
  cairo_move_to(cr, m - 0.07, 0.29);
  cairo_curve_to(cr, m - 0.03, 0.28, m + 0.03, 0.28, m + 0.07, 0.29);
  cairo_stroke(cr);
  if (h.size >= 12) {
    // The moustache falls from under the nose round the mouth's corners
    // into the beard.
    set_rgb(cr, c * 0.9);
    for (int s : {-1, 1}) {
      cairo_move_to(cr, m + s * 0.01, 0.2);
      cairo_curve_to(cr, m + s * 0.08, 0.2, m + s * 0.13, 0.25, m + s * 0.14, 0.34);
      cairo_curve_to(cr, m + s * 0.1, 0.3, m + s * 0.07, 0.27, m + s * 0.01, 0.265);
      cairo_close_path(cr);
    }
    cairo_fill(cr);
    // Strands, dark and light, drawn towards the two points of the beard.
    set_rgb(cr, c * 0.6);
    cairo_set_line_width(cr, f.width(0.025, 0.3));
    for (double x : {-0.24, -0.12, 0.0, 0.12, 0.24}) {
      cairo_move_to(cr, m + x * 1.1, 0.36);
      cairo_curve_to(cr, m + x, 0.5, m + x * 0.6, 0.6, m + x * 0.35 + (x < 0 ? -0.02 : 0.02), 0.71);
    }
    cairo_stroke(cr);
    set_rgb(cr, mix(c, {0.85, 0.65, 0.4}, 0.4), 0.7);
    cairo_set_line_width(cr, f.width(0.02, 0.25));
    for (double x : {-0.18, -0.06, 0.06, 0.18}) {
      cairo_move_to(cr, m + x * 1.1, 0.38);
      cairo_curve_to(cr, m + x, 0.5, m + x * 0.65, 0.58, m + x * 0.4, 0.67);
    }
    cairo_stroke(cr);
  }
}

void veil_outline(cairo_t* cr) {
  cairo_move_to(cr, 0, -0.78);
  cairo_curve_to(cr, -0.5, -0.78, -0.6, -0.35, -0.58, 0.1);
  cairo_curve_to(cr, -0.6, 0.5, -0.75, 0.85, -0.85, 1.1);
  cairo_line_to(cr, 0.85, 1.1);
  cairo_curve_to(cr, 0.75, 0.85, 0.6, 0.5, 0.58, 0.1);
  cairo_curve_to(cr, 0.6, -0.35, 0.5, -0.78, 0, -0.78);
  cairo_close_path(cr);
}

void veil_back(cairo_t* cr, const Head& h) {
  // The mantle drawn over the head falls to the shoulders.
  veil_outline(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(-0.7, 0, 0.7, 0);
  Rgb lit = mix(h.veil, {1, 1, 1}, 0.18), dark = h.veil * 0.6;
  cairo_pattern_add_color_stop_rgb(p, 0, lit.r, lit.g, lit.b);
  cairo_pattern_add_color_stop_rgb(p, 0.5, h.veil.r, h.veil.g, h.veil.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void veil_front(cairo_t* cr, const Head& h, const Frame& f) {
  // The cap under the veil, then the veil's gold hem framing the face.
  set_rgb(cr, h.veil * 0.55);
  cairo_move_to(cr, -0.4, 0.3);
  cairo_curve_to(cr, -0.44, -0.3, -0.3, -0.62, 0, -0.62);
  cairo_curve_to(cr, 0.3, -0.62, 0.44, -0.3, 0.4, 0.3);
  cairo_line_to(cr, 0.33, 0.3);
  cairo_curve_to(cr, 0.37, -0.2, 0.28, -0.47, 0, -0.48);
  cairo_curve_to(cr, -0.28, -0.47, -0.37, -0.2, -0.33, 0.3);
  cairo_close_path(cr);
  cairo_fill(cr);
  set_rgb(cr, {0.95, 0.76, 0.34});
  cairo_set_line_width(cr, f.width(0.055, 0.5));
  cairo_move_to(cr, -0.5, 0.7);
  cairo_curve_to(cr, -0.46, 0.3, -0.5, -0.6, 0, -0.64);
  cairo_curve_to(cr, 0.5, -0.6, 0.46, 0.3, 0.5, 0.7);
  cairo_stroke(cr);
  // A fold of the veil over the brow.
  set_rgb(cr, h.veil * 0.5);
  cairo_set_line_width(cr, f.width(0.04, 0.4));
  cairo_move_to(cr, -0.5, 0.95);
  cairo_curve_to(cr, -0.56, 0.5, -0.56, 0.1, -0.5, -0.2);
  cairo_move_to(cr, 0.5, 0.95);
  cairo_curve_to(cr, 0.56, 0.5, 0.56, 0.1, 0.5, -0.2);
  cairo_stroke(cr);
}

}  // namespace

void head_back(cairo_t* cr, const Head& h) {
  Frame f(cr, h);
  switch (h.hair) {
    case HairStyle::LongParted: long_hair_back(cr, h); break;
    case HairStyle::ShortCurled:
    case HairStyle::Angel: curled_hair_back(cr, h); break;
    case HairStyle::Veiled: break;
  }
  neck(cr, h);
}

void head_front(cairo_t* cr, const Head& h) {
  Frame f(cr, h);
  if (h.hair == HairStyle::Veiled && !h.veil_drawn) veil_back(cr, h);
  fill_face(cr, h, f);
  features(cr, h, f);
  if (h.beard) beard(cr, h, f);
  switch (h.hair) {
    case HairStyle::LongParted: long_hair_front(cr, h, f); break;
    case HairStyle::ShortCurled:
    case HairStyle::Angel: curled_hair_front(cr, h, f); break;
    case HairStyle::Veiled: veil_front(cr, h, f); break;
  }
}

void veil_path(cairo_t* cr, const Head& h) {
  cairo_save(cr);
  cairo_translate(cr, h.cx, h.cy);
  cairo_rotate(cr, h.tilt);
  cairo_scale(cr, h.size, h.size);
  veil_outline(cr);
  cairo_restore(cr);  // the path stays, in picture units
}

void draw_head(cairo_t* cr, const Head& h) {
  head_back(cr, h);
  head_front(cr, h);
}

}  // namespace artgen
