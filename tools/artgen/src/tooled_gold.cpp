// The punches are small dark dots with a lit lower edge, the incisions
// fine lines a shade darker than the leaf, so the gold stays gold.
#include "tooled_gold.hpp"

#include <algorithm>
#include <cmath>

#include "ornament.hpp"

namespace artgen {
namespace {

void punch(cairo_t* cr, double x, double y, double dot) {
  cairo_new_path(cr);
  cairo_arc(cr, x, y, dot, 0, 2 * M_PI);
  set_rgb(cr, {0.52, 0.32, 0.08}, 0.75);
  cairo_fill(cr);
  cairo_arc(cr, x + dot * 0.25, y + dot * 0.3, dot * 0.45, 0, 2 * M_PI);
  set_rgb(cr, {1.0, 0.93, 0.66}, 0.6);
  cairo_fill(cr);
}

}  // namespace

void tooled_halo(cairo_t* cr, double cx, double cy, double r) {
  halo(cr, cx, cy, r, false);
  cairo_new_path(cr);
  // Incised rays from round the head out to the punched ring.
  set_rgb(cr, {0.62, 0.40, 0.10}, 0.35);
  cairo_set_line_width(cr, std::max(0.18, r * 0.025));
  const int rays = 36;
  for (int k = 0; k < rays; ++k) {
    double a = 2 * M_PI * k / rays;
    cairo_move_to(cr, cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55);
    cairo_line_to(cr, cx + std::cos(a) * (r - 1.5), cy + std::sin(a) * (r - 1.5));
  }
  cairo_stroke(cr);
  // Two incised circles with the punched dots between them.
  set_rgb(cr, {0.55, 0.34, 0.08}, 0.7);
  cairo_set_line_width(cr, 0.25);
  for (double rr : {r - 0.35, r - 1.45}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, rr, 0, 2 * M_PI);
  }
  cairo_stroke(cr);
  const int dots = int(2 * M_PI * (r - 0.9) / 1.0);
  for (int k = 0; k < dots; ++k) {
    double a = 2 * M_PI * k / dots;
    punch(cr, cx + std::cos(a) * (r - 0.9), cy + std::sin(a) * (r - 0.9), 0.28);
  }
}

void punch_along(cairo_t* cr, double spacing, double dot) {
  cairo_path_t* path = cairo_copy_path_flat(cr);
  cairo_new_path(cr);
  double carry = 0, px = 0, py = 0, sx = 0, sy = 0;
  auto walk = [&](double x, double y) {
    double len = std::hypot(x - px, y - py);
    double d = spacing - carry;
    while (d <= len) {
      double t = d / len;
      punch(cr, px + (x - px) * t, py + (y - py) * t, dot);
      d += spacing;
    }
    carry = len - (d - spacing);
    px = x;
    py = y;
  };
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    const cairo_path_data_t& h = path->data[i];
    if (h.header.type == CAIRO_PATH_MOVE_TO) {
      px = sx = path->data[i + 1].point.x;
      py = sy = path->data[i + 1].point.y;
      carry = 0;
    } else if (h.header.type == CAIRO_PATH_LINE_TO) {
      walk(path->data[i + 1].point.x, path->data[i + 1].point.y);
    } else if (h.header.type == CAIRO_PATH_CLOSE_PATH) {
      walk(sx, sy);
    }
  }
  cairo_path_destroy(path);
}

}  // namespace artgen
