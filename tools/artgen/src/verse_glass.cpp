// Leaded glass: a tall lancet window with a jewelled cross on diamond
// quarries, and the round window of the Lamb of God with its banner.
#include <cmath>

#include "glass.hpp"
#include "noise.hpp"
#include "ornament.hpp"
#include "pictures.hpp"

namespace artgen {
namespace {

// Diamond quarry index and distance to the nearest lead line, for a grid
// of lozenges of the given size.
int quarry(double x, double y, double size, double& lead_dist) {
  double u = (x + y) / size, v = (x - y) / size;
  double fu = u - std::floor(u), fv = v - std::floor(v);
  lead_dist = std::min({fu, 1 - fu, fv, 1 - fv}) * size * 0.7071;
  return int(std::floor(u)) * 131 + int(std::floor(v));
}

}  // namespace

void draw_lancet_window(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width(), H = c.height();
  const double x0 = 10, x1 = W - 10, bottom = H - 7, spring = 60;
  const double cx = W / 2;
  // The pointed arch: two arcs of radius equal to the width.
  auto lancet = [&](double inset) {
    double a = x0 + inset, b = x1 - inset, r = b - a;
    cairo_move_to(cr, a, bottom - inset);
    cairo_line_to(cr, a, spring);
    cairo_arc(cr, b, spring, r, M_PI, M_PI + M_PI / 3);
    cairo_arc(cr, a, spring, r, -M_PI / 3, 0);
    cairo_line_to(cr, b, bottom - inset);
    cairo_close_path(cr);
  };
  // Stone surround.
  lancet(-3);
  set_rgb(cr, {0.40, 0.37, 0.33});
  cairo_fill(cr);
  lancet(-3);
  set_rgb(cr, {0.15, 0.13, 0.11});
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // Glass: a border of ruby and blue with white pearls, blue quarries,
  // and a golden cross with a ruby heart at the crossing.
  const double arm_y = 66, beam_w = 9, arm_w = 9;
  cairo_save(cr);
  lancet(0);
  cairo_clip(cr);
  c.paint(3, [&](double x, double y) -> Rgba {
    // Distance inside the border band, measured from the window edge.
    double side = std::min(x - x0, x1 - x);
    double arch = 1e9;
    if (y < spring) {
      double r = x1 - x0;
      arch = std::min(r - std::hypot(x - x1, y - spring), r - std::hypot(x - x0, y - spring));
      side = std::min(side, arch);
    }
    side = std::min(side, bottom - y);
    if (side < 0) return {{}, 0};  // outside the opening
    Rgb col;
    int piece;
    if (side < 6) {
      double along = bottom - y < 6 ? x : (y < spring) ? std::atan2(y - spring, x - cx) * 40 : y;
      piece = int(std::floor(along / 7));
      bool pearl = std::fabs(side - 3) < 1.2 && std::fmod(std::fabs(along) + 100, 7.0) < 2.2;
      Rgb base = pearl ? Rgb{0.95, 0.93, 0.80} : ((piece & 1) ? Rgb{0.80, 0.08, 0.10} : Rgb{0.12, 0.22, 0.78});
      col = glass_at(base, x, y, piece, 3);
    } else {
      bool beam = std::fabs(x - cx) < beam_w / 2 && y > 30 && y < bottom - 14;
      bool arm = std::fabs(y - arm_y) < arm_w / 2 && std::fabs(x - cx) < 22;
      double rr = std::hypot(x - cx, y - arm_y);
      if (rr < 7) {
        col = glass_at({0.85, 0.06, 0.10}, x, y, 1, 4);
      } else if (beam || arm) {
        col = glass_at({1.0, 0.80, 0.22}, x, y, int(y / 12) + int(x / 12) * 7, 5);
      } else {
        double ld;
        piece = quarry(x, y, 11, ld);
        Rgb base = mix(Rgb{0.10, 0.20, 0.70}, Rgb{0.16, 0.36, 0.82}, hash01(piece, 3, 6));
        col = glass_at(base, x, y, piece, 7);
        // Small flower painted in some quarries.
        if (hash01(piece, 9, 8) < 0.25 && ld > 3.2) col = mix(col, Rgb{0.9, 0.85, 0.5}, 0.5);
      }
    }
    // Light through the glass is strongest in the middle of the window.
    double glow = 0.85 + 0.3 * std::exp(-std::pow(std::hypot(x - cx, y - arm_y) / 45, 2));
    return {clamp01(col * glow), 1};
  });
  // Lead lines.
  cairo_set_line_width(cr, 0.9);
  set_rgb(cr, paint::kLead);
  for (double k = -W; k < H + W; k += 11) {
    cairo_move_to(cr, k, 0);
    cairo_line_to(cr, k + H, H);
    cairo_move_to(cr, k, 0);
    cairo_line_to(cr, k - H, H);
  }
  cairo_stroke(cr);
  // Redraw the cross over the quarry leads, then outline it.
  cairo_rectangle(cr, cx - beam_w / 2, 30, beam_w, bottom - 14 - 30);
  cairo_rectangle(cr, cx - 22, arm_y - arm_w / 2, 44, arm_w);
  cairo_clip(cr);
  c.paint(3, [&](double x, double y) -> Rgba {
    bool beam = std::fabs(x - cx) < beam_w / 2 && y > 30 && y < bottom - 14;
    bool arm = std::fabs(y - arm_y) < arm_w / 2 && std::fabs(x - cx) < 22;
    if (!beam && !arm) return {{}, 0};
    double rr = std::hypot(x - cx, y - arm_y);
    Rgb col = rr < 7 ? glass_at({0.85, 0.06, 0.10}, x, y, 1, 4)
                     : glass_at({1.0, 0.80, 0.22}, x, y, int(y / 12) + int(x / 12) * 7, 5);
    return {col, 1};
  }, int(cx - 23), 25, int(cx + 23), int(bottom - 13));
  cairo_restore(cr);
  cairo_save(cr);
  lancet(0);
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, cx - beam_w / 2, 30, beam_w, bottom - 14 - 30);
  cairo_rectangle(cr, cx - 22, arm_y - arm_w / 2, 44, arm_w);
  stroke_lead(cr, 1.2);
  cairo_arc(cr, cx, arm_y, 7, 0, 2 * M_PI);
  stroke_lead(cr, 1.1);
  for (double y = 30 + 12; y < bottom - 14; y += 12) {
    if (std::fabs(y - arm_y) < 8) continue;
    cairo_move_to(cr, cx - beam_w / 2, y);
    cairo_line_to(cr, cx + beam_w / 2, y);
  }
  stroke_lead(cr, 0.8);
  lancet(6);
  stroke_lead(cr, 1.1);
  cairo_restore(cr);
  lancet(0);
  stroke_lead(cr, 1.5);
}

void draw_lamb_roundel(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width(), H = c.height();
  const double cx = W / 2, cy = H / 2, R = 64, Rin = 55;
  // Per-pixel glass for the background field and border ring.
  c.paint(3, [&](double x, double y) -> Rgba {
    double r = std::hypot(x - cx, y - cy);
    if (r > R) return {{}, 0};
    Rgb col;
    if (r > Rin) {
      double a = std::atan2(y - cy, x - cx);
      int seg = int(std::floor((a + M_PI) / (2 * M_PI) * 20));
      col = glass_at((seg & 1) ? Rgb{0.82, 0.07, 0.10} : Rgb{0.95, 0.72, 0.18}, x, y, seg, 11);
    } else if (y > cy + 26 + 4 * std::sin(x * 0.08)) {
      double ld;
      int piece = quarry(x, y, 16, ld);
      col = glass_at(mix(Rgb{0.12, 0.45, 0.15}, Rgb{0.25, 0.6, 0.2}, hash01(piece, 1, 2)), x, y, piece, 12);
    } else {
      double ld;
      int piece = quarry(x, y, 13, ld);
      col = glass_at(mix(Rgb{0.08, 0.16, 0.62}, Rgb{0.15, 0.32, 0.80}, hash01(piece, 2, 3)), x, y, piece, 13);
    }
    double glow = 0.82 + 0.3 * std::exp(-std::pow(r / 45, 2));
    return {clamp01(col * glow), 1};
  });
  // Quarry leads in the field.
  cairo_save(cr);
  cairo_arc(cr, cx, cy, Rin, 0, 2 * M_PI);
  cairo_clip(cr);
  cairo_set_line_width(cr, 0.8);
  set_rgb(cr, paint::kLead);
  for (double k = -2 * W; k < 2 * W; k += 13) {
    cairo_move_to(cr, k, 0);
    cairo_line_to(cr, k + H, H);
    cairo_move_to(cr, k, 0);
    cairo_line_to(cr, k - H, H);
  }
  cairo_stroke(cr);
  cairo_move_to(cr, 0, cy + 26);
  for (double x = 0; x <= W; x += 2) cairo_line_to(cr, x, cy + 26 + 4 * std::sin(x * 0.08));
  stroke_lead(cr, 1.3);
  cairo_restore(cr);

  // The cross-staff and its banner (white with a red cross).
  const double sx0 = 60, sy0 = 100, sx1 = 88, sy1 = 22;
  cairo_move_to(cr, sx0, sy0);
  cairo_line_to(cr, sx1, sy1);
  stroke_lead(cr, 3.4);
  cairo_move_to(cr, sx0, sy0);
  cairo_line_to(cr, sx1, sy1);
  set_rgb(cr, {0.98, 0.82, 0.3});
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_move_to(cr, sx1 - 5.5, sy1 + 1.2);
  cairo_line_to(cr, sx1 + 5.5, sy1 + 5);
  stroke_lead(cr, 3.4);
  cairo_move_to(cr, sx1 - 5.5, sy1 + 1.2);
  cairo_line_to(cr, sx1 + 5.5, sy1 + 5);
  set_rgb(cr, {0.98, 0.82, 0.3});
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  auto banner = [&]() {
    cairo_move_to(cr, 85.5, 29);
    cairo_curve_to(cr, 95, 24, 104, 34, 118, 28);
    cairo_line_to(cr, 111, 37);
    cairo_line_to(cr, 119, 45);
    cairo_curve_to(cr, 104, 50, 94, 42, 80, 46);
    cairo_close_path(cr);
  };
  banner();
  set_rgb(cr, {0.97, 0.96, 0.92});
  cairo_fill(cr);
  cairo_save(cr);
  banner();
  cairo_clip(cr);
  set_rgb(cr, {0.85, 0.08, 0.1});
  cairo_rectangle(cr, 97, 24, 5, 28);
  cairo_rectangle(cr, 80, 34, 40, 4.5);
  cairo_fill(cr);
  cairo_restore(cr);
  banner();
  stroke_lead(cr, 1.3);

  // The lamb, walking left, head turned up.
  const double bx = 76, by = 80;
  Rgb wool{0.97, 0.96, 0.92}, wool_shade{0.74, 0.74, 0.76};
  // Legs.
  for (double lx : {bx - 15, bx - 9, bx + 10, bx + 16}) {
    cairo_rectangle(cr, lx - 1.8, by + 5, 3.6, 16);
  }
  set_rgb(cr, wool_shade);
  cairo_fill_preserve(cr);
  stroke_lead(cr, 1.1);
  // Body with scalloped fleece outline.
  cairo_new_path(cr);
  for (int i = 0; i < 18; ++i) {
    double a = i * 2 * M_PI / 18;
    cairo_new_sub_path(cr);
    cairo_arc(cr, bx + 20 * std::cos(a), by + 10.5 * std::sin(a), 4.2, 0, 2 * M_PI);
  }
  ellipse(cr, bx, by, 21, 11);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_pattern_t* body = cairo_pattern_create_linear(0, by - 14, 0, by + 14);
  cairo_pattern_add_color_stop_rgb(body, 0, wool.r, wool.g, wool.b);
  cairo_pattern_add_color_stop_rgb(body, 1, wool_shade.r, wool_shade.g, wool_shade.b);
  cairo_set_source(cr, body);
  cairo_fill_preserve(cr);
  stroke_lead(cr, 1.3);
  ellipse(cr, bx, by, 21, 11);
  cairo_set_source(cr, body);
  cairo_fill(cr);
  cairo_pattern_destroy(body);
  // Curls of wool.
  set_rgb(cr, wool_shade);
  cairo_set_line_width(cr, 0.7);
  for (int i = 0; i < 9; ++i) {
    double x = bx - 14 + (i % 5) * 7 + (i / 5) * 3, y = by - 4 + (i / 5) * 7;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, 2, 0.3, 2.8);
  }
  cairo_stroke(cr);
  // Tail.
  ellipse(cr, bx + 24, by - 2, 3.5, 5);
  set_rgb(cr, wool);
  cairo_fill_preserve(cr);
  stroke_lead(cr, 1.0);
  // Halo behind the head, then neck and head.
  const double hx = 53, hy = 63;
  halo(cr, hx + 1, hy - 2, 10, true);
  cairo_arc(cr, hx + 1, hy - 2, 10, 0, 2 * M_PI);
  stroke_lead(cr, 1.1);
  cairo_move_to(cr, bx - 12, by - 9);
  cairo_curve_to(cr, bx - 16, by - 12, hx + 8, hy + 2, hx + 5, hy - 1);
  cairo_line_to(cr, hx - 4, hy + 4);
  cairo_curve_to(cr, hx - 2, hy + 10, bx - 22, by + 2, bx - 18, by + 5);
  cairo_close_path(cr);
  set_rgb(cr, wool);
  cairo_fill_preserve(cr);
  stroke_lead(cr, 1.1);
  cairo_save(cr);
  cairo_translate(cr, hx, hy);
  cairo_rotate(cr, -0.35);
  ellipse(cr, -1.5, 0.5, 8.5, 6);
  set_rgb(cr, wool);
  cairo_fill_preserve(cr);
  stroke_lead(cr, 1.1);
  ellipse(cr, 3.5, -4.5, 3.2, 1.6);  // ear
  set_rgb(cr, {0.9, 0.8, 0.78});
  cairo_fill_preserve(cr);
  stroke_lead(cr, 0.8);
  set_rgb(cr, paint::kLead);
  cairo_arc(cr, -2, -1.2, 1.0, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_restore(cr);
  // Frame leads of the roundel.
  cairo_arc(cr, cx, cy, Rin, 0, 2 * M_PI);
  stroke_lead(cr, 1.6);
  for (int i = 0; i < 20; ++i) {
    double a = i * 2 * M_PI / 20 - M_PI;
    cairo_move_to(cr, cx + Rin * std::cos(a), cy + Rin * std::sin(a));
    cairo_line_to(cr, cx + R * std::cos(a), cy + R * std::sin(a));
  }
  stroke_lead(cr, 1.1);
  cairo_arc(cr, cx, cy, R, 0, 2 * M_PI);
  stroke_lead(cr, 2.0);
}

}  // namespace artgen
