// Gold and paint helpers. Gold leaf varies per sheet and is burnished
// lighter towards the top left, where the light falls on the pictures.
#include "ornament.hpp"

#include <cmath>
#include <utility>

#include "noise.hpp"

namespace artgen {

void set_rgb(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

Rgb gold_leaf_at(double x, double y, unsigned seed) {
  const double sheet = 7;
  double cell = hash01(int32_t(std::floor(x / sheet)), int32_t(std::floor(y / sheet)), seed);
  double n = fbm2(x * 0.15, y * 0.15, 3, seed + 1);
  Rgb deep{0.72, 0.50, 0.18}, mid{0.88, 0.68, 0.30}, bright{0.99, 0.86, 0.48};
  double t = 0.45 + 0.25 * (cell - 0.5) + 0.35 * n;
  Rgb g = t < 0.5 ? mix(deep, mid, t * 2) : mix(mid, bright, (t - 0.5) * 2);
  return g;
}

void set_metal_gold(cairo_t* cr, double x0, double x1) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
  cairo_pattern_add_color_stop_rgb(p, 0.0, 0.45, 0.28, 0.07);
  cairo_pattern_add_color_stop_rgb(p, 0.28, 1.0, 0.90, 0.55);
  cairo_pattern_add_color_stop_rgb(p, 0.45, 0.92, 0.70, 0.25);
  cairo_pattern_add_color_stop_rgb(p, 0.8, 0.62, 0.40, 0.10);
  cairo_pattern_add_color_stop_rgb(p, 1.0, 0.40, 0.24, 0.06);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

void halo(cairo_t* cr, double cx, double cy, double r, bool cross) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.92, 0.60);
  cairo_pattern_add_color_stop_rgb(p, 0.7, 0.93, 0.72, 0.30);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.78, 0.55, 0.18);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  const double rim = std::max(0.8, r * 0.07);
  if (cross) {
    // Only the three arms that show round the head, painted on the disc
    // and ending at the rim, which is drawn over their ends.
    cairo_save(cr);
    cairo_clip(cr);
    set_rgb(cr, paint::kCrimson);
    double w = r * 0.22;
    cairo_rectangle(cr, cx - w / 2, cy - r, w, r * 0.6);
    cairo_rectangle(cr, cx - r, cy - w / 2 - r * 0.05, r * 0.55, w);
    cairo_rectangle(cr, cx + r * 0.45, cy - w / 2 - r * 0.05, r * 0.55, w);
    cairo_fill(cr);
    // On a halo large enough to read them, the arms carry ὁ ὤν, "He who
    // is": omicron on the left arm, omega above, nu on the right.
    if (r >= 12) {
      const double L = 0.17 * r, arm_y = cy - r * 0.05;
      set_rgb(cr, {0.98, 0.93, 0.78});
      cairo_set_line_width(cr, 0.14 * L);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_new_sub_path(cr);
      ellipse(cr, cx - 0.78 * r, arm_y, 0.32 * L, 0.48 * L);
      cairo_stroke(cr);
      const double ox = cx, oy = cy - 0.8 * r;
      cairo_new_sub_path(cr);
      cairo_arc(cr, ox, oy - 0.05 * L, 0.4 * L, 0.72 * M_PI, 2.28 * M_PI);
      cairo_move_to(cr, ox - 0.48 * L, oy + 0.45 * L);
      cairo_line_to(cr, ox - 0.2 * L, oy + 0.45 * L);
      cairo_move_to(cr, ox + 0.2 * L, oy + 0.45 * L);
      cairo_line_to(cr, ox + 0.48 * L, oy + 0.45 * L);
      const double nx = cx + 0.78 * r;
      cairo_move_to(cr, nx - 0.3 * L, arm_y + 0.48 * L);
      cairo_line_to(cr, nx - 0.3 * L, arm_y - 0.48 * L);
      cairo_line_to(cr, nx + 0.3 * L, arm_y + 0.48 * L);
      cairo_line_to(cr, nx + 0.3 * L, arm_y - 0.48 * L);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  }
  set_rgb(cr, {0.45, 0.20, 0.08});
  cairo_set_line_width(cr, rim);
  cairo_stroke(cr);
}

void christ_monogram(cairo_t* cr, double left_x, double right_x, double y, double h, Rgb colour) {
  // Letters as pen strokes, so they come out the same at every scale and
  // on every machine: I a stem, C a lunate sigma, X two diagonals.
  const double w = 0.62 * h, gap = 0.3 * h, top = y - h / 2, bottom = y + h / 2;
  cairo_save(cr);
  set_rgb(cr, colour);
  cairo_set_line_width(cr, 0.17 * h);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  auto sigma = [&](double x0) {
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x0 + w * 0.55, y);
    cairo_scale(cr, w * 0.55, h / 2);
    cairo_arc_negative(cr, 0, 0, 1, -0.85, 0.85);
    cairo_restore(cr);
  };
  // IC: the pair's left edge so that it is centred on left_x.
  double x = left_x - (gap + w) / 2;
  cairo_move_to(cr, x, top);
  cairo_line_to(cr, x, bottom);
  sigma(x + gap);
  // XC.
  double x2 = right_x - (w + gap + w) / 2;
  cairo_move_to(cr, x2, top);
  cairo_line_to(cr, x2 + w, bottom);
  cairo_move_to(cr, x2 + w, top);
  cairo_line_to(cr, x2, bottom);
  sigma(x2 + w + gap);
  cairo_stroke(cr);
  // The titlo over each pair: a bar with its ends turned down.
  cairo_set_line_width(cr, 0.12 * h);
  for (auto [x0, x1] : {std::pair{x - 0.15 * h, x + gap + w}, std::pair{x2 - 0.1 * h, x2 + 2 * w + gap}}) {
    double ty = top - 0.32 * h;
    cairo_move_to(cr, x0, ty + 0.15 * h);
    cairo_line_to(cr, x0 + 0.1 * h, ty);
    cairo_line_to(cr, x1 - 0.1 * h, ty);
    cairo_line_to(cr, x1, ty + 0.15 * h);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

void stroke_lead(cairo_t* cr, double width) {
  set_rgb(cr, paint::kLead);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void icon_board(Canvas& c, double x0, double y0, double x1, double y1, double border, Rgb ground_tint, bool gold_ground,
                Rgb ground) {
  cairo_t* cr = c.cr();
  set_rgb(cr, {0.30, 0.14, 0.06});
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  cairo_fill(cr);
  // The raised border of the board, lit from the top left.
  Texture gold(c.width(), c.height(), [&](double x, double y) { return gold_leaf_at(x, y, 7) * ground_tint; });
  gold.use(cr);
  cairo_rectangle(cr, x0 + 1, y0 + 1, x1 - x0 - 2, y1 - y0 - 2);
  cairo_fill(cr);
  set_rgb(cr, {0.35, 0.15, 0.05}, 0.55);
  cairo_rectangle(cr, x0 + 1, y0 + 1, x1 - x0 - 2, y1 - y0 - 2);
  cairo_fill(cr);
  gold.use(cr);
  cairo_rectangle(cr, x0 + 1, y0 + 1, x1 - x0 - 3, y1 - y0 - 3);
  cairo_fill(cr);
  set_rgb(cr, paint::kCinnabar);
  cairo_set_line_width(cr, 1.0);
  cairo_rectangle(cr, x0 + border - 0.5, y0 + border - 0.5, x1 - x0 - 2 * border + 1, y1 - y0 - 2 * border + 1);
  cairo_stroke(cr);
  if (gold_ground) {
    gold.use(cr);
  } else {
    set_rgb(cr, ground);
  }
  cairo_rectangle(cr, x0 + border, y0 + border, x1 - x0 - 2 * border, y1 - y0 - 2 * border);
  cairo_fill(cr);
}

}  // namespace artgen
