// A radial gradient squeezed to an ellipse by the pattern's matrix, and
// painted through a clip to the current path; folds are tapered limbs.
#include "sheen.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "limb.hpp"
#include "smooth_path.hpp"

namespace artgen {

// The path survives because cairo's save and restore cover the clip and source but not the path.
// Both radii must be non-zero, since the matrix divides by them.
void sheen(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb colour, double alpha) {
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
  cairo_matrix_t m;
  // A pattern matrix maps the picture to the pattern, hence the inverse scale; the translation,
  // though added later, applies first. With cx 50 and rx 10, x = 60 becomes 1, where the gradient
  // has faded out.
  cairo_matrix_init_scale(&m, 1 / rx, 1 / ry);
  cairo_matrix_translate(&m, -cx, -cy);
  cairo_pattern_set_matrix(p, &m);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void brocade(cairo_t* cr, double spacing, double size, Rgb gold) {
  // Clipping consumes the path and the petals build a new one, so a copy is kept to put back at
  // the end.
  cairo_path_t* path = cairo_copy_path(cr);
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  cairo_save(cr);
  cairo_clip(cr);
  int row = 0;
  // Rows cover the path's bounding box and the clip trims the excess. With spacing 10, rows are 8
  // apart and odd ones start 5 further right. Spacing must be positive or the loops never end.
  for (double y = y0; y < y1 + spacing; y += spacing * 0.8, ++row) {
    for (double x = x0 + (row % 2) * spacing / 2; x < x1 + spacing; x += spacing) {
      // Four petals round a dot.
      for (int k = 0; k < 4; ++k) {
        double a = k * M_PI / 2 + M_PI / 4;
        // Without a new sub-path, the arc would be joined by a line to the petal before.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + std::cos(a) * size * 0.55, y + std::sin(a) * size * 0.55, size * 0.38, 0, 2 * M_PI);
      }
      cairo_new_sub_path(cr);
    }
  }
  set_rgb(cr, gold, 0.65);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
}

// Unlike the two above, this discards the caller's current path.
void tapered_fold(cairo_t* cr, const Curve& c, Rgb cloth, double width, double light_side) {
  auto at = [&](double t) {
    double u = 1 - t;
    double a = u * u * u, b = 3 * u * u * t, d = 3 * u * t * t, e = t * t * t;
    return std::pair{a * c.x0 + b * c.x1 + d * c.x2 + e * c.x3, a * c.y0 + b * c.y1 + d * c.y2 + e * c.y3};
  };
  const double ts[] = {0, 0.33, 0.7, 1};
  const double swell[] = {0.2, 1.0, 0.7, 0.25};
  auto limb = [&](double offset, double scale) {
    std::vector<Joint> j;
    for (int i = 0; i < 4; ++i) {
      auto [x, y] = at(ts[i]);
      // The direction is a chord between points 0.05 either side, clamped at the ends; if they
      // coincide, length 1 avoids dividing by zero.
      auto [x2, y2] = at(std::min(1.0, ts[i] + 0.05));
      auto [xa, ya] = at(std::max(0.0, ts[i] - 0.05));
      double dx = x2 - xa, dy = y2 - ya, l = std::hypot(dx, dy);
      if (l <= 0) l = 1;
      double nx = -dy / l * light_side * offset, ny = dx / l * light_side * offset;
      // The offset swells with the thickness, so the light closes in on the groove at both ends.
      j.push_back({x + nx * swell[i], y + ny * swell[i], std::max(0.05, width * scale * swell[i])});
    }
    cairo_new_path(cr);
    limb_path(cr, j);
  };
  // The light goes down first, so the narrower groove covers it where they overlap. For width 2
  // they reach 2.4 and 1.5.
  limb(width * 0.9, 1.2);
  set_rgb(cr, mix(cloth, {1, 0.97, 0.9}, 0.35), 0.55);
  cairo_fill(cr);
  limb(0, 0.75);
  set_rgb(cr, cloth * 0.42, 0.9);
  cairo_fill(cr);
}

// The stroke consumes the path, so this comes after whatever else needs it.
void tone_outline(cairo_t* cr, double width, Rgb colour) {
  set_rgb(cr, colour * 0.42);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// The round cap and line width stay set on the context afterwards.
void gold_hem(cairo_t* cr, const std::vector<Point>& pts, double width) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  smooth_open(cr, pts);
  set_rgb(cr, kHemGold);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

}  // namespace artgen
