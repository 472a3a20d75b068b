// Outlines in leaf units: the blade is about one unit high, y grows down,
// the stalk joins at the origin and the blade's middle is at (0, -0.5).
// Palmate leaves are outlined in polar form round the joint: each lobe a
// bump of its own length and width, the sinuses where the bumps meet,
// teeth cut into the edge; pinnate ones as a half-width along the midrib.
#include "leaves.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "noise.hpp"
#include "ornament.hpp"

namespace artgen {
namespace {

struct Pt {
  double x, y;
};

Pt polar(double angle, double r) { return {r * std::sin(angle), -r * std::cos(angle)}; }

// Palmate outlines reach about 0.27 below their joint: they are scaled so
// that the tip is at y = -1 and the lowest lobes end near y = 0.
constexpr double kBelow = 0.27, kPalmScale = 1 / (1 + kBelow);
Pt palm(Pt q) { return {q.x * kPalmScale, (q.y - kBelow) * kPalmScale}; }

struct Lobe {
  double dir, len, width;  // radians from the tip, length, half-width in radians
};

struct Palmate {
  std::vector<Lobe> lobes;
  double base;     // the radius the sinuses never cut below
  double pointed;  // 0 rounded lobes, 1 sharp
  int teeth;       // teeth round the whole edge
  double tooth;    // their depth
  double sinus;    // half-angle of the notch where the stalk joins
};

Palmate palmate(LeafKind kind, int variant) {
  const double v = hash01(variant, 3, 91) - 0.5, w = hash01(variant, 5, 92) - 0.5;
  if (kind == LeafKind::kVine)
    return {{{0, 1.0, 0.75},
             {-1.1, 0.86 + 0.06 * v, 0.70},
             {1.1, 0.86 - 0.05 * v, 0.70},
             {-2.1, 0.62, 0.55},
             {2.1, 0.60, 0.55}},
            0.64 + 0.12 * w,
            0.15,
            30,
            0.045,
            0.30};
  // Maple.
  return {{{0, 1.0, 0.50},
           {-1.0, 0.90 + 0.05 * v, 0.50},
           {1.0, 0.88 - 0.05 * v, 0.50},
           {-1.98, 0.55, 0.45},
           {1.98, 0.52, 0.45}},
          0.36 + 0.06 * w,
          0.7,
          20,
          0.09,
          0.40};
}

double palmate_radius(const Palmate& p, double a) {
  double r = 0;
  for (const Lobe& l : p.lobes) {
    double u = std::fabs(a - l.dir) / l.width;
    if (u >= 1) continue;
    double round = std::sqrt(std::max(0.0, 1 - u * u));
    double sharp = 1 - u;
    r = std::max(r, l.len * (p.pointed * sharp + (1 - p.pointed) * round));
  }
  r = std::max(r, p.base);
  // The notch at the stalk.
  double back = M_PI - std::fabs(a);
  if (back < p.sinus) r *= 0.2 + 0.8 * smoothstep(0, p.sinus, back);
  // Teeth: a sawtooth in angle, each tooth leaning towards the tip.
  double f = std::fmod(std::fabs(a) / (2 * M_PI) * p.teeth, 1.0);
  r *= 1 - p.tooth * (1 - f);
  return r;
}

// Half-width along the midrib for the pinnate kinds (t = 0 at the joint).
double pinnate_half(LeafKind kind, double t, int variant) {
  const double v = hash01(variant, 7, 93) - 0.5;
  switch (kind) {
    case LeafKind::kOak: {
      const double lobes = 4.5 + v;
      double envelope = 0.36 * std::pow(std::sin(M_PI * std::pow(t, 0.8)), 0.75) + 0.03;
      double wave = std::fabs(std::sin(M_PI * lobes * t));
      return envelope * (0.45 + 0.55 * std::pow(wave, 0.45));
    }
    case LeafKind::kLime: {
      // A heart: broad near the base, round lobes past the joint, a drawn-out tip.
      double tt = t * 1.08 - 0.08;
      double env = 0.5 * std::pow(std::max(0.0, std::sin(M_PI * std::pow(std::max(0.0, tt + 0.1) / 1.1, 0.6))), 0.8);
      double teeth = 1 - 0.05 * std::fabs(std::sin(M_PI * 16 * t));
      return std::max(0.0, env * teeth);
    }
    default: {  // beech
      double env = 0.30 * std::pow(std::sin(M_PI * std::pow(t, 0.85)), 0.9) + 0.01;
      double wave = 1 - 0.06 * std::fabs(std::sin(M_PI * (8 + v) * t));
      return env * wave;
    }
  }
}

std::vector<Pt> outline(LeafKind kind, int variant) {
  std::vector<Pt> o;
  if (kind == LeafKind::kVine || kind == LeafKind::kMaple) {
    const Palmate p = palmate(kind, variant);
    for (int i = 0; i <= 360; ++i) {
      double a = -M_PI + i * (2 * M_PI / 360);
      o.push_back(palm(polar(a, palmate_radius(p, a))));
    }
    return o;
  }
  const int steps = 120;
  const double start = kind == LeafKind::kLime ? -0.12 : 0.0;
  for (int i = 0; i <= steps; ++i) {
    double t = start + (1 - start) * i / steps;
    o.push_back({-pinnate_half(kind, t, variant), -t});
  }
  for (int i = steps; i >= 0; --i) {
    double t = start + (1 - start) * i / steps;
    double tt = std::min(1.0, std::max(start, t * 1.03));  // the right side a little out of step
    o.push_back({pinnate_half(kind, tt, variant), -t});
  }
  return o;
}

// Where the stalk leaves the blade, and how far it reaches.
Pt joint(LeafKind kind) { return kind == LeafKind::kVine || kind == LeafKind::kMaple ? palm({0, 0}) : Pt{0, 0}; }

void transform(cairo_t* cr, double x, double y, double size, double angle) {
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, size, size);
  cairo_translate(cr, 0, 0.5);  // the blade's middle on (x, y)
}

double stalk_length(LeafKind kind) { return kind == LeafKind::kOak ? 0.14 : 0.28; }

}  // namespace

void leaf(cairo_t* cr, LeafKind kind, double x, double y, double size, double angle, Rgb light, Rgb dark, int variant) {
  cairo_save(cr);
  transform(cr, x, y, size, angle);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double line = 1.0 / size;  // one picture unit in leaf units
  // The stalk first, so the blade covers its root.
  const Pt j = joint(kind);
  const double bend = 0.1 * (hash01(variant, 11, 94) - 0.5);
  cairo_move_to(cr, j.x, j.y - 0.05);
  cairo_curve_to(cr, j.x + bend, j.y + stalk_length(kind) * 0.5, j.x + 2 * bend, j.y + stalk_length(kind) * 0.8,
                 j.x + 3 * bend, j.y + stalk_length(kind));
  set_rgb(cr, dark * 0.7);
  cairo_set_line_width(cr, 1.0 * line);
  cairo_stroke(cr);
  const std::vector<Pt> o = outline(kind, variant);
  cairo_move_to(cr, o[0].x, o[0].y);
  for (size_t i = 1; i < o.size(); ++i) cairo_line_to(cr, o[i].x, o[i].y);
  cairo_close_path(cr);
  // Lit from the upper left, the far half a shade darker along the midrib.
  cairo_pattern_t* p = cairo_pattern_create_linear(-0.5, -0.9, 0.5, -0.1);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  Rgb m = mix(light, dark, 0.45);
  cairo_pattern_add_color_stop_rgb(p, 0.5, m.r, m.g, m.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set_rgb(cr, dark * 0.55);
  cairo_set_line_width(cr, 0.45 * line);
  cairo_stroke_preserve(cr);
  // Veins, inside the blade.
  cairo_clip(cr);
  set_rgb(cr, mix(dark * 0.6, light, 0.15), 0.85);
  cairo_set_line_width(cr, 0.5 * line);
  if (kind == LeafKind::kVine || kind == LeafKind::kMaple) {
    const Palmate pl = palmate(kind, variant);
    for (const Lobe& l : pl.lobes) {
      Pt o0 = palm({0, 0}), tip = palm(polar(l.dir, 0.85 * l.len));
      cairo_move_to(cr, o0.x, o0.y);
      cairo_line_to(cr, tip.x, tip.y);
      // Two side veins off each main one.
      for (double f : {0.4, 0.65})
        for (double s : {-1.0, 1.0}) {
          Pt a = palm(polar(l.dir, f * l.len)), b = palm(polar(l.dir + s * 0.35, (f + 0.2) * l.len));
          cairo_move_to(cr, a.x, a.y);
          cairo_line_to(cr, b.x, b.y);
        }
    }
    cairo_stroke(cr);
  } else {
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, -0.95);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 0.35 * line);
    const int n = kind == LeafKind::kBeech ? 8 : kind == LeafKind::kOak ? 4 : 5;
    for (int k = 0; k < n; ++k) {
      double t = (k + 0.6) / (n + 0.6);
      double w = pinnate_half(kind, std::min(1.0, t + 0.08), variant) * 0.85;
      double rise = kind == LeafKind::kBeech ? 0.09 : 0.07;
      cairo_move_to(cr, 0, -t);
      cairo_line_to(cr, -w, -t - rise);
      cairo_move_to(cr, 0, -t + 0.02);
      cairo_line_to(cr, w, -t - rise + 0.02);
    }
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

LeafBox leaf_box(LeafKind kind, double x, double y, double size, double angle, int variant) {
  std::vector<Pt> o = outline(kind, variant);
  o.push_back({0, joint(kind).y + stalk_length(kind)});
  LeafBox b{1e9, 1e9, -1e9, -1e9};
  const double c = std::cos(angle), s = std::sin(angle);
  for (Pt p : o) {
    double px = p.x * size, py = (p.y + 0.5) * size;
    double rx = x + px * c - py * s, ry = y + px * s + py * c;
    b.x0 = std::min(b.x0, rx), b.y0 = std::min(b.y0, ry);
    b.x1 = std::max(b.x1, rx), b.y1 = std::max(b.y1, ry);
  }
  return b;
}

void leaf_stalk_end(LeafKind kind, double x, double y, double size, double angle, int variant, double& sx, double& sy) {
  const Pt j = joint(kind);
  const double bend = 0.1 * (hash01(variant, 11, 94) - 0.5);
  const double px = (j.x + 3 * bend) * size, py = (j.y + stalk_length(kind) + 0.5) * size;
  const double c = std::cos(angle), s = std::sin(angle);
  sx = x + px * c - py * s, sy = y + px * s + py * c;
}

}  // namespace artgen
