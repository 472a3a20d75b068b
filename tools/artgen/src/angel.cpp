// A wing is built from the trailing edge forward, as the painters laid
// it: long flight feathers that follow the wing's sweep, each tapering
// and lying over the next, then rows of coverts along the curve.
#include "angel.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "noise.hpp"

namespace artgen {
namespace {

// A point on the wing: t runs from root (0) to tip (1), s across from the
// leading edge (0) to the trailing edge (1). The axis bows forward at the
// wrist and sweeps back towards the tip, as a raised wing does.
struct WingFrame {
  Point root, tip;
  double width, lean;
  Point axis(double t) const {
    double dx = tip.x - root.x, dy = tip.y - root.y, len = std::hypot(dx, dy);
    double nx = -dy / len * lean, ny = dx / len * lean;
    double off = -0.13 * len * std::sin(M_PI * std::min(t, 1.0) * 0.9) + 0.1 * len * std::pow(std::min(t, 1.2), 3);
    return {root.x + dx * t + nx * off, root.y + dy * t + ny * off};
  }
  Point at(double t, double s) const {
    Point a = axis(t), b = axis(t + 0.01);
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    double nx = -dy / len * lean, ny = dx / len * lean;
    // Broad over the arm, narrowing in one long curve to the tip.
    double tc = std::clamp(t, 0.0, 1.0);
    double breadth = width * std::sin(M_PI * std::min(1.0, 0.18 + 0.82 * std::pow(tc, 0.75))) * (1.05 - 0.2 * tc);
    return {a.x + nx * s * breadth, a.y + ny * s * breadth};
  }
};

// A feather laid along the wing from (t0, s0) at its quill to (t1, s1) at
// its tip, so it curves with the wing; half_width its breadth, bluntness
// how round its end is (0 pointed .. 1 round).
void feather(cairo_t* cr, const WingFrame& f, double t0, double s0, double t1, double s1, double half_width,
             double bluntness, Rgb colour, Rgb tip_colour) {
  const int n = 14;
  std::vector<Point> mid, side_a, side_b;
  for (int i = 0; i <= n; ++i) {
    double q = double(i) / n;
    mid.push_back(f.at(t0 + (t1 - t0) * q, s0 + (s1 - s0) * q * (2 - q)));
  }
  for (int i = 0; i <= n; ++i) {
    double q = double(i) / n;
    Point a = mid[std::max(0, i - 1)], b = mid[std::min(n, i + 1)];
    double dx = b.x - a.x, dy = b.y - a.y, len = std::max(1e-9, std::hypot(dx, dy));
    // Narrow at the quill, full along the vane, closing to the tip in a
    // curve whose roundness is the feather's bluntness.
    double end = std::pow(std::clamp((1 - q) / 0.3, 0.0, 1.0), 0.35 + 0.5 * (1 - bluntness));
    double w = half_width * std::min(1.0, 0.45 + q * 2.5) * end;
    side_a.push_back({mid[i].x - dy / len * w, mid[i].y + dx / len * w});
    side_b.push_back({mid[i].x + dy / len * w, mid[i].y - dx / len * w});
  }
  cairo_move_to(cr, side_a[0].x, side_a[0].y);
  for (const Point& p : side_a) cairo_line_to(cr, p.x, p.y);
  for (size_t i = side_b.size(); i-- > 0;) cairo_line_to(cr, side_b[i].x, side_b[i].y);
  cairo_close_path(cr);
  Point base = mid.front(), tip = mid.back();
  cairo_pattern_t* p = cairo_pattern_create_linear(base.x, base.y, tip.x, tip.y);
  Rgb lit = mix(colour, {1, 0.95, 0.84}, 0.22), dark = colour * 0.78;
  cairo_pattern_add_color_stop_rgb(p, 0, dark.r, dark.g, dark.b);
  cairo_pattern_add_color_stop_rgb(p, 0.5, lit.r, lit.g, lit.b);
  cairo_pattern_add_color_stop_rgb(p, 0.8, colour.r, colour.g, colour.b);
  cairo_pattern_add_color_stop_rgb(p, 1, tip_colour.r, tip_colour.g, tip_colour.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  // A soft edge in the feather's own deep tone: painted, not inked.
  set_rgb(cr, colour * 0.55, 0.55);
  cairo_set_line_width(cr, 0.2);
  cairo_stroke(cr);
  // The shaft, a faint light line along most of the feather.
  cairo_move_to(cr, mid[0].x, mid[0].y);
  for (int i = 1; i < n - 2; ++i) cairo_line_to(cr, mid[i].x, mid[i].y);
  set_rgb(cr, mix(colour, {1, 1, 0.92}, 0.5), 0.45);
  cairo_set_line_width(cr, 0.16);
  cairo_stroke(cr);
}

}  // namespace

void wing(cairo_t* cr, Point root, Point tip, double width, double lean, const WingColours& c) {
  WingFrame f{root, tip, width, lean};
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The wing's body in the shade of its flight feathers, so no gold
  // shows between them.
  {
    const int steps = 60;
    Point p = f.at(0, 0);
    cairo_move_to(cr, p.x, p.y);
    for (int i = 1; i <= steps; ++i) {
      p = f.at(double(i) / steps, 0);
      cairo_line_to(cr, p.x, p.y);
    }
    for (int i = steps; i >= 0; --i) {
      p = f.at(double(i) / steps, 0.8);
      cairo_line_to(cr, p.x, p.y);
    }
    cairo_close_path(cr);
    set_rgb(cr, mix(c.secondaries, c.primaries, 0.3) * 0.75);
    cairo_fill(cr);
  }
  const Rgb gilt{0.95, 0.78, 0.40};
  // The long primaries of the outer wing, from the quills at the wrist
  // sweeping out to the tip; the outermost run on furthest. Laid from the
  // tip inwards, each over the one beyond it.
  const int primaries = 9;
  for (int k = 0; k < primaries; ++k) {
    double u = double(k) / (primaries - 1);  // 0 the outermost
    double j = hash01(k, 1, 72) - 0.5;
    feather(cr, f, 0.42 + 0.12 * u, 0.25 + 0.1 * u, 1.08 - 0.42 * u + 0.02 * j, 0.35 + 0.62 * u,
            width * (0.1 + 0.03 * u), 0.3, mix(c.primaries, c.primaries * 0.82, 0.5 * (1 - u) + 0.2 * hash01(k, 2, 72)),
            mix(c.primaries, gilt, 0.45));
  }
  // The secondaries of the inner wing, shorter and rounder, falling back
  // from the arm to the trailing edge.
  const int secondaries = 8;
  for (int k = secondaries - 1; k >= 0; --k) {
    double u = double(k) / (secondaries - 1);
    double j = hash01(k, 3, 72) - 0.5;
    feather(cr, f, 0.02 + 0.06 * k, 0.3, 0.26 + 0.058 * k + 0.02 * j, 1.0 - 0.1 * u, width * 0.13, 0.7,
            mix(c.secondaries, c.secondaries * 0.85, 0.2 + 0.5 * hash01(k, 4, 72)), mix(c.secondaries, gilt, 0.35));
  }
  // The coverts in rows along the curve of the arm, small and round, each
  // row shorter than the one behind it: the greater coverts over the
  // quills, then the lesser ones, scale-like, at the leading edge.
  struct Row {
    double s0, s1, t_end, half_width;
    int count;
    Rgb colour;
  };
  const Row rows[] = {{0.26, 0.58, 0.6, 0.085, 13, c.greater},
                      {0.13, 0.38, 0.52, 0.07, 13, mix(c.greater, c.lesser, 0.4)},
                      {0.02, 0.22, 0.46, 0.06, 12, c.lesser}};
  for (const Row& r : rows)
    for (int k = r.count - 1; k >= 0; --k) {
      double t = 0.01 + r.t_end * k / r.count;
      double span = 1.5 * r.t_end / r.count + 0.07;
      feather(cr, f, t, r.s0, t + span, r.s1, width * r.half_width, 0.75,
              mix(r.colour, r.colour * 0.88, 0.3 * hash01(k, 5, 72)), mix(r.colour, {1, 0.93, 0.7}, 0.2));
    }
  // The gold leading edge.
  Point p = f.at(0, 0.01);
  cairo_move_to(cr, p.x, p.y);
  for (int i = 1; i <= 30; ++i) {
    p = f.at(0.75 * i / 30.0, 0.01);
    cairo_line_to(cr, p.x, p.y);
  }
  set_rgb(cr, {0.99, 0.86, 0.48});
  cairo_set_line_width(cr, 0.45);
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
      set_rgb(cr, petal_shade * 0.8);
      cairo_set_line_width(cr, 0.35);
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
