// The sky is one shader: a dark cloud cover, lighter where it thins, and
// a band of pale gold low down where the light breaks through. The city
// is a row of walls, towers and a dome in the haze, lit from the left.
#include "calvary_landscape.hpp"

#include <cmath>
#include <tuple>

#include "noise.hpp"
#include "ornament.hpp"

namespace artgen {
namespace {

constexpr Rgb kHaze{0.62, 0.58, 0.52};

Rgb hazed(Rgb c, double t) { return mix(c, kHaze, t); }

void wall_piece(cairo_t* cr, double x, double base, double w, double hgt, Rgb stone, bool crenel) {
  // The face lit from the left, the right side a shade darker.
  cairo_rectangle(cr, x, base - hgt, w, hgt);
  set_rgb(cr, stone);
  cairo_fill(cr);
  cairo_rectangle(cr, x + w * 0.62, base - hgt, w * 0.38, hgt);
  set_rgb(cr, stone * 0.72);
  cairo_fill(cr);
  if (crenel) {
    set_rgb(cr, stone * 0.9);
    for (double k = x; k < x + w - 0.3; k += 0.8) cairo_rectangle(cr, k, base - hgt - 0.4, 0.4, 0.4);
    cairo_fill(cr);
  }
}

void tower(cairo_t* cr, double x, double base, double w, double hgt, Rgb stone, int roof) {
  wall_piece(cr, x, base, w, hgt, stone, roof == 0);
  // A window slit.
  set_rgb(cr, stone * 0.35);
  cairo_rectangle(cr, x + w * 0.35, base - hgt * 0.7, w * 0.2, hgt * 0.25);
  cairo_fill(cr);
  if (roof == 1) {  // a pointed roof
    cairo_move_to(cr, x - 0.2, base - hgt);
    cairo_line_to(cr, x + w / 2, base - hgt - w * 1.3);
    cairo_line_to(cr, x + w + 0.2, base - hgt);
    cairo_close_path(cr);
    set_rgb(cr, hazed({0.45, 0.22, 0.16}, 0.35));
    cairo_fill(cr);
  } else if (roof == 2) {  // a dome
    cairo_arc(cr, x + w / 2, base - hgt, w * 0.55, M_PI, 2 * M_PI);
    set_rgb(cr, hazed({0.30, 0.34, 0.40}, 0.3));  // lead, dark against the bright sky
    cairo_fill(cr);
  }
}

}  // namespace

void calvary_sky(Canvas& c, const Calvary& k) {
  c.paint(1, [&](double x, double y) -> Rgba {
    if (x < k.x0 || x > k.x1 || y < k.y0 || y > k.y1) return {{}, 0};
    const double t = clamp01((y - k.y0) / (k.horizon - k.y0));
    // Dark slate above, dull violet lower down, the break of light at the
    // horizon: pale gold over the city, fading up into the cloud.
    Rgb col = mix(Rgb{0.07, 0.07, 0.11}, Rgb{0.24, 0.20, 0.26}, std::pow(t, 1.4));
    const double brk = y > k.horizon - 7 ? 1.0 : std::exp(-std::pow((k.horizon - 7 - y) / 12.0, 2));
    col = mix(col, Rgb{0.98, 0.84, 0.52}, brk);
    // Heavy cloud: rolls of darker vapour with lit undersides where they
    // thin over the break.
    const double cl = fbm2(x * 0.07, y * 0.16, 5, 812);
    const double roll = ridged2(x * 0.05 + 3, y * 0.11, 3, 813);
    col = col * (0.72 + 0.45 * cl) * (1 - 0.25 * smoothstep(0.6, 0.95, roll) * (1 - brk));
    // The undersides of the clouds over the break catch its light.
    const double under = std::exp(-std::pow((k.horizon - 22 - y) / 13.0, 2));
    col = col + Rgb{0.55, 0.38, 0.16} * (under * smoothstep(0.45, 0.75, cl + 0.3 * roll));
    // A thinning of the cloud behind the cross's head.
    const double rift = std::exp(-std::pow(std::hypot((x - k.cross_x) / 26, (y - k.y0 - 30) / 16), 2));
    col = col + Rgb{0.40, 0.35, 0.27} * (rift * (0.5 + 0.5 * cl));
    return {col, 1};
  });
}

void calvary_distance(Canvas& c, const Calvary& k) {
  cairo_t* cr = c.cr();
  const double hz = k.horizon;
  // Two ranges of far hills, blue in the haze, the nearer a little darker.
  cairo_move_to(cr, k.x0, hz - 3);
  for (double x = k.x0; x <= k.x1 + 1; x += 1)
    cairo_line_to(cr, x, hz - 3 - 3.5 * (0.5 + 0.5 * std::sin(x * 0.13 + 1)) - 1.5 * fbm2(x * 0.2, 1, 2, 814));
  cairo_line_to(cr, k.x1, hz + 4);
  cairo_line_to(cr, k.x0, hz + 4);
  cairo_close_path(cr);
  set_rgb(cr, {0.46, 0.50, 0.56});
  cairo_fill(cr);
  cairo_move_to(cr, k.x0, hz);
  for (double x = k.x0; x <= k.x1 + 1; x += 1)
    cairo_line_to(cr, x, hz - 1.5 - 1.5 * (0.5 + 0.5 * std::sin(x * 0.21 + 4)) - fbm2(x * 0.3, 2, 2, 815));
  cairo_line_to(cr, k.x1, hz + 6);
  cairo_line_to(cr, k.x0, hz + 6);
  cairo_close_path(cr);
  set_rgb(cr, {0.33, 0.37, 0.34});
  cairo_fill(cr);
  // Jerusalem on its hill to the left of the cross: the wall with its
  // battlements, towers, the great dome of the Temple, roofs.
  const Rgb stone = hazed({0.80, 0.70, 0.52}, 0.25);
  const double base = hz + 0.5, cx0 = k.cross_x - 9.5;
  wall_piece(cr, cx0 - 10, base, 21, 2.2, stone, true);
  for (auto [dx, w, hgt, roof] : {std::tuple{-9.5, 1.6, 4.5, 1},
                                  {-5.0, 2.0, 3.6, 0},
                                  {-1.5, 3.2, 4.2, 2},
                                  {3.0, 1.5, 5.8, 1},
                                  {5.6, 2.0, 3.4, 0}})
    tower(cr, cx0 + dx, base, w, hgt, stone, roof);
  // Beyond the cross, a castle on the far slope.
  const double cx1 = k.cross_x + 11;
  wall_piece(cr, cx1 - 2, hz - 0.5, 9, 1.6, hazed(stone, 0.3), true);
  tower(cr, cx1 + 1, hz - 0.5, 1.6, 3.6, hazed(stone, 0.3), 1);
  tower(cr, cx1 + 5, hz - 0.5, 1.4, 2.8, hazed(stone, 0.3), 0);
  // Dark trees on the nearer hills.
  for (auto [x, r] : {std::pair{k.x0 + 4.0, 1.4}, {k.x0 + 7.0, 1.0}, {k.x1 - 6.0, 1.3}, {k.x1 - 3.0, 1.6}}) {
    set_rgb(cr, {0.14, 0.20, 0.14});
    ellipse(cr, x, hz + 1 - r, r * 0.7, r * 1.3);
    cairo_fill(cr);
  }
}

void calvary_hill(Canvas& c, const Calvary& k) {
  cairo_t* cr = c.cr();
  // The plain before the hill, then Golgotha: a rounded knoll of bare
  // rock under the cross, and the ground running to the frame.
  const double fy1 = k.y1, hz = k.horizon;
  cairo_move_to(cr, k.x0, hz + 5);
  cairo_curve_to(cr, k.x0 + 14, hz + 4, k.cross_x - 16, k.hill_top + 1, k.cross_x, k.hill_top);
  cairo_curve_to(cr, k.cross_x + 16, k.hill_top + 1, k.x1 - 14, hz + 4, k.x1, hz + 5.5);
  cairo_line_to(cr, k.x1, fy1);
  cairo_line_to(cr, k.x0, fy1);
  cairo_close_path(cr);
  Texture ground(c.width(), c.height(), [&](double x, double y) {
    const double t = clamp01((y - k.hill_top) / (fy1 - k.hill_top));
    Rgb col = mix(Rgb{0.42, 0.34, 0.22}, Rgb{0.16, 0.12, 0.07}, std::pow(t, 0.7));
    const double mottle = fbm2(x * 0.3, y * 0.5, 4, 816), crack = ridged2(x * 0.2, y * 0.35, 3, 817);
    const double lit = std::exp(-std::pow((x - k.cross_x + 6) / 20, 2)) * (1 - t);
    col = col * (0.8 + 0.3 * mottle + 0.4 * lit) * (1 - 0.3 * smoothstep(0.75, 0.95, crack));
    // Sparse grass greening the flat ground.
    col = mix(col, Rgb{0.20, 0.24, 0.10}, 0.45 * smoothstep(0.2, 0.6, fbm2(x * 0.4, y * 0.8, 3, 818)) * t);
    return col;
  });
  ground.use(cr);
  cairo_fill(cr);
  // The crest caught by the low light.
  cairo_move_to(cr, k.cross_x - 18, k.hill_top + 4.5);
  cairo_curve_to(cr, k.cross_x - 10, k.hill_top + 0.8, k.cross_x - 4, k.hill_top, k.cross_x + 4, k.hill_top + 0.2);
  set_rgb(cr, {0.78, 0.62, 0.38}, 0.7);
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
}

void calvary_foreground(Canvas& c, const Calvary& k) {
  cairo_t* cr = c.cr();
  // Adam's skull and a bone at the cross's foot.
  const double sx = k.cross_x + 3.2, sy = k.hill_top + 2.6;
  set_rgb(cr, {0.05, 0.03, 0.02}, 0.5);
  ellipse(cr, sx + 0.3, sy + 1.1, 2.0, 0.5);
  cairo_fill(cr);
  ellipse(cr, sx, sy, 1.5, 1.25);
  set_rgb(cr, {0.86, 0.80, 0.66});
  cairo_fill_preserve(cr);
  set_rgb(cr, {0.35, 0.28, 0.2});
  cairo_set_line_width(cr, 0.25);
  cairo_stroke(cr);
  set_rgb(cr, {0.15, 0.1, 0.06});
  for (double dx : {-0.6, 0.5}) {
    ellipse(cr, sx + dx, sy + 0.05, 0.38, 0.32);
    cairo_fill(cr);
  }
  set_rgb(cr, {0.80, 0.74, 0.60});
  cairo_set_line_width(cr, 0.55);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, k.cross_x - 5.5, k.hill_top + 3.5);
  cairo_line_to(cr, k.cross_x - 2.5, k.hill_top + 2.8);
  cairo_stroke(cr);
  // Tufts of grass and small plants in the foreground, as the painters
  // set them at the foot of the cross: blades fanning from a root, a few
  // with a pale flower.
  for (auto [x, y, n, flower] : {std::tuple{k.cross_x - 13.0, k.y1 - 9.0, 5, true},
                                 {k.cross_x + 12.0, k.y1 - 14.0, 4, false},
                                 {k.cross_x - 4.0, k.y1 - 2.5, 6, false},
                                 {k.cross_x + 9.0, k.y1 - 2.0, 5, true},
                                 {k.cross_x - 10.0, k.hill_top + 9.0, 3, false},
                                 {k.cross_x + 4.5, k.hill_top + 12.0, 4, false}}) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 0.35);
    for (int i = 0; i < n; ++i) {
      const double a = -M_PI / 2 + (i - (n - 1) / 2.0) * 0.32, len = 1.6 + 0.5 * ((i * 7) % 3);
      cairo_move_to(cr, x, y);
      cairo_curve_to(cr, x + std::cos(a) * len * 0.5, y + std::sin(a) * len * 0.6, x + std::cos(a) * len,
                     y + std::sin(a) * len * 0.9, x + std::cos(a) * len * 1.15, y + std::sin(a) * len);
      set_rgb(cr, i % 2 ? Rgb{0.26, 0.32, 0.14} : Rgb{0.16, 0.22, 0.09});
      cairo_stroke(cr);
    }
    if (flower) {
      set_rgb(cr, {0.92, 0.88, 0.74});
      ellipse(cr, x + 0.6, y - 2.2, 0.45, 0.4);
      cairo_fill(cr);
    }
  }
  // Stones half sunk in the earth, their tops lit.
  for (auto [x, y, r] : {std::tuple{k.cross_x - 9.0, k.hill_top + 6.0, 1.1},
                         {k.cross_x + 8.0, k.hill_top + 7.5, 1.3},
                         {k.cross_x - 2.0, k.y1 - 12.0, 1.6},
                         {k.cross_x + 5.0, k.y1 - 5.0, 1.2},
                         {k.cross_x - 7.0, k.y1 - 3.0, 0.9}}) {
    set_rgb(cr, {0.04, 0.03, 0.02}, 0.45);
    ellipse(cr, x + 0.3 * r, y + 0.35 * r, 1.2 * r, 0.35 * r);
    cairo_fill(cr);
    ellipse(cr, x, y, r, 0.6 * r);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y - 0.6 * r, 0, y + 0.6 * r);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.52, 0.44, 0.32);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.20, 0.16, 0.10);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
}

}  // namespace artgen
