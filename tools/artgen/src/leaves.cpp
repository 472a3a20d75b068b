// Outlines in leaf units: the blade is about one unit high, y grows down,
// the stalk joins at the origin. Veins run from the joint to the lobe tips.
#include "leaves.hpp"

#include <cmath>
#include <vector>

#include "ornament.hpp"

namespace artgen {
namespace {

struct Pt {
  double x, y;
};

Pt polar(double angle, double r) { return {r * std::sin(angle), -r * std::cos(angle)}; }

void fill_blade(cairo_t* cr, const std::vector<Pt>& outline, Rgb light, Rgb dark) {
  cairo_move_to(cr, outline[0].x, outline[0].y);
  for (size_t i = 1; i < outline.size(); ++i) cairo_line_to(cr, outline[i].x, outline[i].y);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(-0.2, -0.6, 0.05, 0, -0.4, 0.9);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set_rgb(cr, dark * 0.6);
  cairo_stroke(cr);
}

void stalk(cairo_t* cr, double length, double bend, Rgb dark) {
  cairo_move_to(cr, 0, -0.02);
  cairo_curve_to(cr, bend * 0.3, length * 0.4, bend, length * 0.7, bend * 1.2, length);
  set_rgb(cr, dark * 0.7);
  cairo_stroke(cr);
}

void begin(cairo_t* cr, double x, double y, double size, double angle) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, size, size);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

}  // namespace

void maple_leaf(cairo_t* cr, double x, double y, double size, double angle, Rgb light, Rgb dark) {
  begin(cr, x, y, size, angle);
  const double line = 1.0 / size;  // one picture unit in leaf units
  // Lobes: direction from straight up (radians) and length.
  const double dir[5] = {-1.95, -0.98, 0, 0.98, 1.95};
  const double len[5] = {0.5, 0.86, 1.0, 0.86, 0.5};
  const double sinus[6] = {0.14, 0.34, 0.40, 0.40, 0.34, 0.14};  // before, between, after
  std::vector<Pt> outline;
  outline.push_back({0, 0.06});
  for (int k = 0; k < 5; ++k) {
    const double a0 = k == 0 ? -2.75 : (dir[k - 1] + dir[k]) / 2;
    const double a1 = k == 4 ? 2.75 : (dir[k] + dir[k + 1]) / 2;
    const Pt s0 = polar(a0, sinus[k]);
    const Pt tip = polar(dir[k], len[k]);
    outline.push_back(s0);
    // Each edge of a lobe climbs to the tip in two steps, with a tooth
    // sticking out between them.
    const double half = 0.22 * len[k];
    const Pt side_l = polar(dir[k] - 0.55, 0.62 * len[k] + 0.04);
    const Pt side_r = polar(dir[k] + 0.55, 0.62 * len[k] + 0.04);
    const Pt tooth_l = polar(dir[k] - 0.42, 0.72 * len[k] + half * 0.4);
    const Pt tooth_r = polar(dir[k] + 0.42, 0.72 * len[k] + half * 0.4);
    outline.push_back({(s0.x + side_l.x) / 2, (s0.y + side_l.y) / 2});
    outline.push_back(tooth_l);
    outline.push_back(polar(dir[k] - 0.22, 0.7 * len[k]));
    outline.push_back(tip);
    outline.push_back(polar(dir[k] + 0.22, 0.7 * len[k]));
    outline.push_back(tooth_r);
    const Pt s1 = polar(a1, sinus[k + 1]);
    outline.push_back({(s1.x + side_r.x) / 2, (s1.y + side_r.y) / 2});
  }
  outline.push_back(polar(2.75, sinus[5]));
  cairo_set_line_width(cr, 0.5 * line);
  fill_blade(cr, outline, light, dark);
  // Main veins fan out from the joint to each lobe tip.
  for (int k = 0; k < 5; ++k) {
    const Pt tip = polar(dir[k], 0.9 * len[k]);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, tip.x, tip.y);
  }
  set_rgb(cr, dark * 0.55, 0.85);
  cairo_set_line_width(cr, 0.55 * line);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1.0 * line);
  stalk(cr, 0.42, 0.08, dark);
  cairo_restore(cr);
}

void oak_leaf(cairo_t* cr, double x, double y, double size, double angle, Rgb light, Rgb dark) {
  begin(cr, x, y, size, angle);
  const double line = 1.0 / size;
  // Half-width along the midrib (t = 0 at the stalk, 1 at the tip): an
  // egg-shaped envelope cut by rounded lobes with narrow bays between.
  const double lobes = 4.5;
  auto half_width = [&](double t) {
    double envelope = 0.36 * std::pow(std::sin(M_PI * std::pow(t, 0.8)), 0.75) + 0.03;
    double wave = std::fabs(std::sin(M_PI * lobes * t));
    return envelope * (0.45 + 0.55 * std::pow(wave, 0.45));
  };
  std::vector<Pt> outline;
  const int steps = 120;
  for (int i = 0; i <= steps; ++i) {
    double t = double(i) / steps;
    outline.push_back({-half_width(t), -t});
  }
  for (int i = steps; i >= 0; --i) {
    double t = double(i) / steps;
    // The right side is a little out of step, as on a real leaf.
    double tt = std::min(1.0, t * 1.04);
    outline.push_back({half_width(tt), -t});
  }
  cairo_set_line_width(cr, 0.5 * line);
  fill_blade(cr, outline, light, dark);
  // Midrib and a side vein into every lobe.
  set_rgb(cr, dark * 0.55, 0.85);
  cairo_set_line_width(cr, 0.6 * line);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 0, -0.95);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 0.45 * line);
  for (int k = 0; k < 4; ++k) {
    double t = (k + 0.5) / lobes;
    double w = half_width(t) * 0.8;
    cairo_move_to(cr, 0, -t + 0.08);
    cairo_line_to(cr, -w, -t);
    double tr = std::min(1.0, t / 1.04);
    cairo_move_to(cr, 0, -tr + 0.08);
    cairo_line_to(cr, half_width(tr * 1.04) * 0.8, -tr);
  }
  cairo_stroke(cr);
  cairo_set_line_width(cr, 0.9 * line);
  stalk(cr, 0.22, -0.04, dark);
  cairo_restore(cr);
}

}  // namespace artgen
