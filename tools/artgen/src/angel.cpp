// A wing is built from the trailing edge forward, as a bird's wing is
// feathered: long pointed primaries, rounded secondaries, then the rows
// of coverts, each feather its own shape with a shaft.
#include "angel.hpp"

#include <algorithm>
#include <cmath>

#include "noise.hpp"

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
    // Past the tip (t > 1) the outer primaries run on along its line.
    double tc = std::min(t, 1.0);
    double arch = -0.12 * len * std::sin(M_PI * tc);
    double breadth = width * std::sin(M_PI * std::min(1.0, 0.12 + 0.88 * std::pow(tc, 0.7))) * (1.1 - 0.3 * tc);
    double off = arch + s * breadth;
    return {root.x + dx * t + nx * off, root.y + dy * t + ny * off};
  }
};

// One feather from its quill at base to its tip, half_width across; a
// flight feather ends in a point, a covert in a rounded end.
void feather(cairo_t* cr, Point base, Point tip, double half_width, bool pointed, Rgb colour) {
  double dx = tip.x - base.x, dy = tip.y - base.y, len = std::hypot(dx, dy);
  if (len <= 0) return;
  double nx = -dy / len * half_width, ny = dx / len * half_width;
  double ux = dx / len, uy = dy / len;
  double round = pointed ? 0.15 : 0.75;  // how blunt the end is
  cairo_move_to(cr, base.x + nx * 0.35, base.y + ny * 0.35);
  cairo_curve_to(cr, base.x + dx * 0.4 + nx * 1.1, base.y + dy * 0.4 + ny * 1.1,
                 tip.x - ux * half_width * 1.2 + nx * round * 1.1, tip.y - uy * half_width * 1.2 + ny * round * 1.1,
                 tip.x, tip.y);
  cairo_curve_to(cr, tip.x - ux * half_width * 1.2 - nx * round * 1.1, tip.y - uy * half_width * 1.2 - ny * round * 1.1,
                 base.x + dx * 0.4 - nx * 1.1, base.y + dy * 0.4 - ny * 1.1, base.x - nx * 0.35, base.y - ny * 0.35);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(base.x, base.y, tip.x, tip.y);
  Rgb lit = mix(colour, {1, 0.95, 0.82}, 0.35), dark = colour * 0.72;
  cairo_pattern_add_color_stop_rgb(p, 0, dark.r, dark.g, dark.b);
  cairo_pattern_add_color_stop_rgb(p, 0.55, lit.r, lit.g, lit.b);
  // Flight feathers end in gold, as the painters gilded their tips.
  Rgb end = pointed ? mix(colour, {0.95, 0.78, 0.38}, 0.55) : colour;
  cairo_pattern_add_color_stop_rgb(p, 1, end.r, end.g, end.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  // A soft contour in the feather's own deep tone: painted, not inked.
  set_rgb(cr, colour * 0.45, 0.75);
  cairo_set_line_width(cr, 0.26);
  cairo_stroke(cr);
  // The shaft, a light line most of the way to the tip.
  cairo_move_to(cr, base.x, base.y);
  cairo_line_to(cr, base.x + dx * 0.85, base.y + dy * 0.85);
  set_rgb(cr, mix(colour, {1, 1, 0.9}, 0.55), 0.75);
  cairo_set_line_width(cr, 0.22);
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
      p = f.at(double(i) / steps, 0.85);
      cairo_line_to(cr, p.x, p.y);
    }
    cairo_close_path(cr);
    set_rgb(cr, c.secondaries * 0.55);
    cairo_fill(cr);
  }
  // The primaries fan from the outer wing: the inner ones end at the
  // trailing edge, the outer run on past the tip; each laid over the one
  // before it, darkening towards the tip.
  const int primaries = 8;
  for (int k = 0; k < primaries; ++k) {
    double u = double(k) / (primaries - 1);
    Point a = f.at(0.36 + 0.36 * u, 0.35 - 0.2 * u);
    Point b = f.at(0.8 + 0.32 * u, 1.15 - 1.0 * u);
    feather(cr, a, b, width * (0.17 - 0.05 * u), true, mix(c.primaries, c.primaries * 0.7, u * 0.6));
  }
  // The secondaries hang from the arm to the trailing edge, rounded,
  // each overlapping the next one out.
  const int secondaries = 8;
  for (int k = secondaries - 1; k >= 0; --k) {
    double t = 0.03 + 0.06 * k;
    // Laid by hand: each a little longer or shorter, its tone its own.
    double j = hash01(k, 1, 71) - 0.5;
    Point a = f.at(t, 0.25), b = f.at(t + 0.3 + 0.03 * j, 1.0 + 0.08 * j);
    feather(cr, a, b, width * (0.15 + 0.02 * hash01(k, 2, 71)), false,
            mix(c.secondaries, c.secondaries * 0.8, 0.25 + 0.5 * hash01(k, 3, 71)));
  }
  // The greater coverts over the quills, then two rows of small scale-like
  // lesser coverts along the leading edge.
  const int greater = 10;
  for (int k = greater - 1; k >= 0; --k) {
    double t = 0.02 + 0.07 * k;
    double j = hash01(k, 4, 71) - 0.5;
    feather(cr, f.at(t, 0.06), f.at(t + 0.16 + 0.03 * j, 0.62 - 0.2 * k / greater + 0.07 * j), width * 0.13, false,
            mix(c.greater, mix(c.greater, c.lesser, 0.5), 0.6 * hash01(k, 5, 71)));
  }
  for (int row = 0; row < 2; ++row) {
    const int n = 11 - row * 3;
    for (int k = n - 1; k >= 0; --k) {
      double t = 0.01 + (0.7 - 0.15 * row) * k / n + 0.02 * row;
      feather(cr, f.at(t, 0.0), f.at(t + 0.08, 0.34 - 0.14 * row), width * 0.1, false,
              mix(c.lesser, {1, 0.93, 0.65}, 0.3 * row));
    }
  }
  // The gold leading edge.
  Point p = f.at(0, 0.01);
  cairo_move_to(cr, p.x, p.y);
  for (int i = 1; i <= 30; ++i) {
    p = f.at(0.8 * i / 30.0, 0.01);
    cairo_line_to(cr, p.x, p.y);
  }
  set_rgb(cr, {0.99, 0.86, 0.48});
  cairo_set_line_width(cr, 0.55);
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
