// A wing is built from the trailing edge forward: separate long flight
// feathers fanning out, then the middle row and the small coverts along
// the leading edge, each row ending in scallops.
#include "angel.hpp"

#include <cmath>

#include "limb.hpp"

namespace artgen {
namespace {

// A point on the wing: t runs from root (0) to tip (1), s across from the
// leading edge (0) to the trailing edge (1).
struct WingFrame {
  Point root, tip;
  double width, lean;
  Point at(double t, double s) const {
    double dx = tip.x - root.x, dy = tip.y - root.y, len = std::hypot(dx, dy);
    double nx = -dy / len * lean, ny = dx / len * lean;
    // The leading edge arches outwards; the breadth swells mid-wing and
    // narrows to the tip.
    double arch = -0.12 * len * std::sin(M_PI * t);
    double breadth = width * std::sin(M_PI * std::pow(t, 0.7)) * (1.1 - 0.3 * t);
    double off = arch + s * breadth;
    return {root.x + dx * t + nx * off, root.y + dy * t + ny * off};
  }
};

// The edge of a row of feathers: rounded ends side by side, n across
// the wing's length, reaching amp further at each feather's middle.
double scallop(double t, int n, double base, double amp) {
  double u = 2 * (t * n - std::floor(t * n)) - 1;
  return base + amp * std::sqrt(std::max(0.0, 1 - u * u));
}

// The band of the wing from the leading edge to edge(t), for t up to
// t_end, as one path.
template <typename Edge>
void band(cairo_t* cr, const WingFrame& f, double t_end, Edge edge) {
  const int steps = 80;
  Point p = f.at(0, 0);
  cairo_move_to(cr, p.x, p.y);
  for (int i = 1; i <= steps; ++i) {
    p = f.at(t_end * i / steps, 0);
    cairo_line_to(cr, p.x, p.y);
  }
  for (int i = steps; i >= 0; --i) {
    double t = t_end * i / steps;
    p = f.at(t, edge(t));
    cairo_line_to(cr, p.x, p.y);
  }
  cairo_close_path(cr);
}

void fill_band(cairo_t* cr, const WingFrame& f, Rgb colour) {
  cairo_pattern_t* p = cairo_pattern_create_linear(f.root.x, f.root.y, f.tip.x, f.tip.y);
  Rgb lit = mix(colour, {1, 0.95, 0.8}, 0.25), dark = colour * 0.75;
  cairo_pattern_add_color_stop_rgb(p, 0, dark.r, dark.g, dark.b);
  cairo_pattern_add_color_stop_rgb(p, 0.5, lit.r, lit.g, lit.b);
  cairo_pattern_add_color_stop_rgb(p, 1, colour.r, colour.g, colour.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set_rgb(cr, paint::kOutline, 0.8);
  cairo_set_line_width(cr, 0.4);
  cairo_stroke(cr);
}

}  // namespace

void wing(cairo_t* cr, Point root, Point tip, double width, double lean, const WingColours& c) {
  WingFrame f{root, tip, width, lean};
  // Flight feathers, each its own long feather with a shaft, fanning from
  // the middle of the wing past its trailing edge; the outer ones, laid
  // last, overlap the inner and run out along the wing to its tip.
  const int flights = 8;
  for (int k = 0; k < flights; ++k) {
    double u = double(k) / (flights - 1);
    double t0 = 0.22 + 0.6 * u, t1 = std::min(1.06, t0 + 0.16 + 0.22 * u);
    double s1 = 1.08 - 0.55 * u * u;
    Point a = f.at(t0, 0.35), m = f.at(0.5 * (t0 + t1), 0.5 * (0.35 + s1) + 0.05), b = f.at(t1, s1);
    double fw = width * (0.22 - 0.05 * u);
    limb_path(cr, {{a.x, a.y, 0.5 * fw}, {m.x, m.y, fw}, {b.x, b.y, 0.75 * fw}});
    Rgb col = mix(c.middle, c.tips, 0.35 + 0.65 * u);
    cairo_pattern_t* p = cairo_pattern_create_linear(a.x, a.y, b.x, b.y);
    Rgb lit = mix(col, {1, 0.95, 0.85}, 0.3);
    cairo_pattern_add_color_stop_rgb(p, 0, col.r * 0.8, col.g * 0.8, col.b * 0.8);
    cairo_pattern_add_color_stop_rgb(p, 0.6, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(p, 1, col.r, col.g, col.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set_rgb(cr, paint::kOutline, 0.75);
    cairo_set_line_width(cr, 0.35);
    cairo_stroke(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, m.x, m.y, m.x, m.y, b.x, b.y);
    set_rgb(cr, mix(col, {1, 1, 0.9}, 0.5), 0.8);
    cairo_set_line_width(cr, 0.3);
    cairo_stroke(cr);
  }
  // The middle row, then the small coverts along the leading edge, each
  // row ending in rounded feather tips over the row behind.
  auto taper = [](double t, double end) { return std::min(1.0, (end - t) * 8 + 0.3); };
  band(cr, f, 0.8, [&](double t) { return scallop(t / 0.8, 6, 0.48, 0.12) * taper(t, 0.8); });
  fill_band(cr, f, c.middle);
  band(cr, f, 0.6, [&](double t) { return scallop(t / 0.6, 5, 0.2, 0.1) * taper(t, 0.6); });
  fill_band(cr, f, c.coverts);
  // The gold leading edge.
  Point p = f.at(0, 0.01);
  cairo_move_to(cr, p.x, p.y);
  for (int i = 1; i <= 30; ++i) {
    p = f.at(0.85 * i / 30.0, 0.01);
    cairo_line_to(cr, p.x, p.y);
  }
  set_rgb(cr, {0.99, 0.86, 0.48});
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
}

void lily(cairo_t* cr, Point base, Point top, double size) {
  const Rgb stem{0.20, 0.42, 0.18}, leaf{0.24, 0.50, 0.20};
  const Rgb petal{0.99, 0.98, 0.94}, petal_shade{0.70, 0.74, 0.66};
  double dx = top.x - base.x, dy = top.y - base.y;
  auto along = [&](double t) {
    // A gentle bow in the stem.
    double bow = 0.06 * std::sin(M_PI * t);
    return Point{base.x + dx * t - dy * bow, base.y + dy * t + dx * bow};
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set_rgb(cr, stem);
  cairo_set_line_width(cr, std::max(0.6, size * 0.12));
  Point p = along(0);
  cairo_move_to(cr, p.x, p.y);
  for (int i = 1; i <= 16; ++i) {
    p = along(i / 16.0);
    cairo_line_to(cr, p.x, p.y);
  }
  cairo_stroke(cr);
  // Narrow leaves up the stem, left and right in turn.
  double len = std::hypot(dx, dy);
  double ux = dx / len, uy = dy / len;
  for (int i = 0; i < 4; ++i) {
    double t = 0.42 + 0.1 * i;
    Point a = along(t);
    double side = (i & 1) ? 1 : -1;
    double lx = a.x + (ux * 0.7 - uy * side * 0.7) * size * 1.3;
    double ly = a.y + (uy * 0.7 + ux * side * 0.7) * size * 1.3;
    double nx = -(ly - a.y) * 0.22, ny = (lx - a.x) * 0.22;
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, a.x + (lx - a.x) * 0.4 + nx, a.y + (ly - a.y) * 0.4 + ny, lx - (lx - a.x) * 0.2 + nx * 0.3,
                   ly - (ly - a.y) * 0.2 + ny * 0.3, lx, ly);
    cairo_curve_to(cr, lx - (lx - a.x) * 0.2 - nx * 0.3, ly - (ly - a.y) * 0.2 - ny * 0.3, a.x + (lx - a.x) * 0.4 - nx,
                   a.y + (ly - a.y) * 0.4 - ny, a.x, a.y);
    set_rgb(cr, leaf);
    cairo_fill(cr);
  }
  // Trumpet flowers: three white petals fanned from the throat, curling
  // back at their tips, with yellow anthers; the top one a closed bud.
  auto flower = [&](Point at, double angle, double s) {
    Point stalk{at.x - std::sin(angle) * s * 0.3, at.y + std::cos(angle) * s * 0.3};
    set_rgb(cr, stem);
    cairo_set_line_width(cr, std::max(0.5, size * 0.1));
    cairo_move_to(cr, stalk.x, stalk.y);
    cairo_line_to(cr, at.x, at.y);
    cairo_stroke(cr);
    for (double spread : {-0.55, 0.55, 0.0}) {
      double a = angle + spread;
      double ex = at.x + std::sin(a) * s, ey = at.y - std::cos(a) * s;
      double nx = std::cos(a) * s * 0.28, ny = std::sin(a) * s * 0.28;
      cairo_move_to(cr, at.x, at.y);
      cairo_curve_to(cr, at.x + (ex - at.x) * 0.5 + nx, at.y + (ey - at.y) * 0.5 + ny, ex + nx * 0.6, ey + ny * 0.6,
                     ex + nx * 0.9 + std::sin(a) * s * 0.1, ey + ny * 0.9 - std::cos(a) * s * 0.1);
      cairo_line_to(cr, ex, ey);
      cairo_curve_to(cr, ex - nx * 0.5, ey - ny * 0.5, at.x + (ex - at.x) * 0.5 - nx, at.y + (ey - at.y) * 0.5 - ny,
                     at.x, at.y);
      cairo_close_path(cr);
      set_rgb(cr, spread == 0.0 ? petal : mix(petal, petal_shade, 0.35));
      cairo_fill_preserve(cr);
      set_rgb(cr, petal_shade * 0.6);
      cairo_set_line_width(cr, 0.5);
      cairo_stroke(cr);
    }
    set_rgb(cr, {0.95, 0.70, 0.15});
    cairo_arc(cr, at.x + std::sin(angle) * s * 0.75, at.y - std::cos(angle) * s * 0.75, std::max(0.45, s * 0.12), 0,
              2 * M_PI);
    cairo_fill(cr);
  };
  Point tip = along(1.0);
  double up = std::atan2(dx, -dy);  // the stem's direction, as an angle from straight up
  // The bud at the top.
  set_rgb(cr, mix(petal, leaf, 0.25));
  cairo_save(cr);
  cairo_translate(cr, tip.x, tip.y);
  cairo_rotate(cr, up);
  ellipse(cr, 0, -size * 0.45, size * 0.25, size * 0.6);
  cairo_fill(cr);
  cairo_restore(cr);
  flower(along(0.9), up - 0.9, size * 1.1);
  flower(along(0.8), up + 0.9, size * 1.1);
  flower(along(0.7), up - 0.8, size);
}

}  // namespace artgen
