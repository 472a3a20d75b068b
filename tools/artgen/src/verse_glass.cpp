// Leaded glass: a tall lancet window with three medallions (Chi-Rho,
// chalice and host, dove) on blue quarries, and the round window of the
// Lamb of God with its banner.
#include <cmath>

#include "figure.hpp"
#include "glass.hpp"
#include "noise.hpp"
#include "ornament.hpp"
#include "pictures.hpp"
#include "rng.hpp"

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
  // Three medallions up the light, each on its own ground: the Chi-Rho in
  // the head, the chalice and host in the middle, the dove at the foot;
  // between them a mosaic of blue quarries with ruby squares.
  struct Medallion {
    double y, r;
    Rgb ground;
  };
  const Medallion meds[] = {{42, 14, {0.78, 0.07, 0.10}},
                            {86, 20, {0.12, 0.45, 0.22}},
                            {126, 15, {0.78, 0.07, 0.10}}};
  const double ring = 3.2, band = 6, fillet = 7.6;
  const Rgb ruby{0.80, 0.08, 0.10}, blue{0.12, 0.22, 0.78}, pearl{0.95, 0.93, 0.80};
  const Rgb yellow{1.0, 0.82, 0.25}, white{0.93, 0.93, 0.88};
  cairo_save(cr);
  lancet(0);
  cairo_clip(cr);
  c.paint(3, [&](double x, double y) -> Rgba {
    // Distance inside the window, measured from its edge.
    double side = std::min(x - x0, x1 - x);
    if (y < spring) {
      double r = x1 - x0;
      side = std::min(side, std::min(r - std::hypot(x - x1, y - spring), r - std::hypot(x - x0, y - spring)));
    }
    side = std::min(side, bottom - y);
    if (side < 0) return {{}, 0};
    Rgb col;
    if (side < band) {
      // Border: ruby and blue pieces with white pearls.
      double along = bottom - y < band ? x : (y < spring) ? std::atan2(y - spring, x - cx) * 40 : y;
      int piece = int(std::floor(along / 7));
      bool is_pearl = std::fabs(side - 3) < 1.2 && std::fmod(std::fabs(along) + 100, 7.0) < 2.2;
      col = glass_at(is_pearl ? pearl : ((piece & 1) ? ruby : blue), x, y, piece, 3);
    } else if (side < fillet) {
      col = glass_at(yellow, x, y, int(y / 9), 4);  // the thin fillet
    } else {
      col = {};
      bool done = false;
      for (int m = 0; m < 3 && !done; ++m) {
        double d = std::hypot(x - cx, y - meds[m].y), a = std::atan2(y - meds[m].y, x - cx);
        if (d > meds[m].r) continue;
        done = true;
        if (d > meds[m].r - ring) {
          int seg = int(std::floor((a + M_PI) / (2 * M_PI) * 16));
          col = glass_at((seg & 1) ? white : yellow, x, y, seg + 40 * m, 5);
        } else {
          int seg = int(std::floor((a + M_PI) / (2 * M_PI) * 5)) + (d > meds[m].r * 0.5 ? 7 : 0);
          col = glass_at(meds[m].ground, x, y, seg + 90 * m, 6);
        }
      }
      if (!done) {
        double ld;
        int piece = quarry(x, y - 2, 8, ld);
        double u = (x + y - 2) / 8, v = (x - y + 2) / 8;
        // Small ruby squares where four quarries meet.
        double fu = u - std::round(u), fv = v - std::round(v);
        if (std::fabs(fu) < 0.2 && std::fabs(fv) < 0.2)
          col = glass_at(ruby, x, y, piece, 8);
        else
          col = glass_at(mix(Rgb{0.08, 0.16, 0.62}, Rgb{0.18, 0.34, 0.85}, hash01(piece, 3, 6)), x, y,
                         piece, 7);
      }
    }
    // Light through the glass is strongest in the middle of the window.
    double glow = 0.85 + 0.3 * std::exp(-std::pow(std::hypot(x - cx, y - 86) / 50, 2));
    return {clamp01(col * glow), 1};
  });
  // Leads of the mosaic, kept out of the medallions.
  cairo_save(cr);
  cairo_new_path(cr);
  lancet(fillet);
  for (const Medallion& m : meds) {
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, m.y, m.r, 2 * M_PI, 0);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_set_line_width(cr, 0.7);
  set_rgb(cr, paint::kLead);
  for (double k = -W - 2; k < H + W; k += 8) {
    cairo_move_to(cr, k, 2);
    cairo_line_to(cr, k + H, H + 2);
    cairo_move_to(cr, k + 4, 2);
    cairo_line_to(cr, k + 4 - H, H + 2);
  }
  cairo_stroke(cr);
  // Outline the ruby squares.
  for (int i = -30; i < 40; ++i)
    for (int j = -30; j < 30; ++j) {
      double qx = (i + j) * 4.0, qy = (i - j) * 4.0 + 2;
      if (qx < 0 || qx > W || qy < 0 || qy > H) continue;
      cairo_move_to(cr, qx, qy - 2.26);
      cairo_line_to(cr, qx + 2.26, qy);
      cairo_line_to(cr, qx, qy + 2.26);
      cairo_line_to(cr, qx - 2.26, qy);
      cairo_close_path(cr);
    }
  stroke_lead(cr, 0.55);
  cairo_restore(cr);
  // Medallion leads: the rings, their joints and the ground's pieces.
  for (int m = 0; m < 3; ++m) {
    const Medallion& md = meds[m];
    for (int i = 0; i < 16; ++i) {
      double a = i * 2 * M_PI / 16 - M_PI;
      cairo_move_to(cr, cx + (md.r - ring) * std::cos(a), md.y + (md.r - ring) * std::sin(a));
      cairo_line_to(cr, cx + md.r * std::cos(a), md.y + md.r * std::sin(a));
    }
    for (int i = 0; i < 5; ++i) {
      double a = i * 2 * M_PI / 5 - M_PI;
      cairo_move_to(cr, cx + 0.5 * md.r * std::cos(a), md.y + 0.5 * md.r * std::sin(a));
      cairo_line_to(cr, cx + (md.r - ring) * std::cos(a), md.y + (md.r - ring) * std::sin(a));
    }
    stroke_lead(cr, 0.6);
    cairo_arc(cr, cx, md.y, 0.5 * md.r, 0, 2 * M_PI);
    stroke_lead(cr, 0.6);
    cairo_arc(cr, cx, md.y, md.r - ring, 0, 2 * M_PI);
    stroke_lead(cr, 0.9);
    cairo_arc(cr, cx, md.y, md.r, 0, 2 * M_PI);
    stroke_lead(cr, 1.2);
  }
  // The symbols, cut from gold and white glass and leaded round.
  Texture gold(c.width(), c.height(), [&](double x, double y) {
    return glass_at({1.0, 0.80, 0.22}, x, y, int(x / 5) + 7 * int(y / 6), 9);
  });
  Texture clear(c.width(), c.height(), [&](double x, double y) {
    return glass_at({0.96, 0.95, 0.90}, x, y, int(y / 5), 10);
  });
  // Gold bars with a lead edge: the path is stroked twice.
  auto bar = [&](Texture& t, double width) {
    cairo_path_t* path = cairo_copy_path(cr);
    stroke_lead(cr, width + 1.4);
    cairo_append_path(cr, path);
    t.use(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_path_destroy(path);
  };
  // Chi-Rho: the X of two crossing bars, the P's stem and loop through it.
  const double my = meds[0].y;
  cairo_move_to(cr, cx - 6, my - 5.5);
  cairo_line_to(cr, cx + 6, my + 5.5);
  cairo_move_to(cr, cx + 6, my - 5.5);
  cairo_line_to(cr, cx - 6, my + 5.5);
  bar(gold, 2.2);
  cairo_move_to(cr, cx, my + 8.5);
  cairo_line_to(cr, cx, my - 7.5);
  cairo_curve_to(cr, cx + 6.5, my - 8, cx + 6.5, my - 1.5, cx, my - 2);
  bar(gold, 2.2);
  // The chalice with the host above it.
  const double cy1 = meds[1].y;
  chalice(cr, cx, cy1 - 3, 17, 17);
  cairo_arc(cr, cx, cy1 - 9.5, 5, 0, 2 * M_PI);
  clear.use(cr);
  cairo_fill_preserve(cr);
  stroke_lead(cr, 0.9);
  cairo_move_to(cr, cx, cy1 - 12.5);
  cairo_line_to(cr, cx, cy1 - 6.5);
  cairo_move_to(cr, cx - 3, cy1 - 9.5);
  cairo_line_to(cr, cx + 3, cy1 - 9.5);
  set_rgb(cr, {0.75, 0.6, 0.3});
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  // The dove descending, wings raised, in a cross halo of gold.
  const double dy = meds[2].y;
  cairo_arc(cr, cx, dy - 4.5, 4.2, 0, 2 * M_PI);
  gold.use(cr);
  cairo_fill_preserve(cr);
  stroke_lead(cr, 0.7);
  auto dove = [&]() {
    cairo_move_to(cr, cx, dy - 7);  // head
    cairo_curve_to(cr, cx + 2, dy - 7, cx + 2, dy - 4, cx + 1.3, dy - 2.5);
    cairo_curve_to(cr, cx + 4, dy - 4, cx + 8, dy - 8, cx + 11, dy - 7);  // right wing
    cairo_curve_to(cr, cx + 9, dy - 3, cx + 6, dy, cx + 1.6, dy + 2);
    cairo_line_to(cr, cx + 3, dy + 8);  // tail
    cairo_line_to(cr, cx - 3, dy + 8);
    cairo_line_to(cr, cx - 1.6, dy + 2);
    cairo_curve_to(cr, cx - 6, dy, cx - 9, dy - 3, cx - 11, dy - 7);  // left wing
    cairo_curve_to(cr, cx - 8, dy - 8, cx - 4, dy - 4, cx - 1.3, dy - 2.5);
    cairo_curve_to(cr, cx - 2, dy - 4, cx - 2, dy - 7, cx, dy - 7);
    cairo_close_path(cr);
  };
  dove();
  clear.use(cr);
  cairo_fill(cr);
  dove();
  stroke_lead(cr, 0.9);
  // Feathers painted on the wings.
  set_rgb(cr, {0.55, 0.55, 0.55});
  cairo_set_line_width(cr, 0.4);
  for (double sd : {-1.0, 1.0})
    for (int f = 0; f < 3; ++f) {
      cairo_move_to(cr, cx + sd * (3 + f * 2.2), dy - 2.5 - f * 1.2);
      cairo_line_to(cr, cx + sd * (4 + f * 2.2), dy - 0.5 - f * 1.0);
    }
  cairo_stroke(cr);
  // A short beak, so the head reads as a bird's.
  cairo_move_to(cr, cx - 0.9, dy - 4.9);
  cairo_line_to(cr, cx + 0.9, dy - 4.9);
  cairo_line_to(cr, cx, dy - 3.1);
  cairo_close_path(cr);
  set_rgb(cr, {0.90, 0.55, 0.20});
  cairo_fill(cr);
  cairo_restore(cr);
  // Border leads over everything.
  cairo_save(cr);
  lancet(0);
  cairo_clip(cr);
  lancet(band);
  stroke_lead(cr, 0.9);
  lancet(fillet);
  stroke_lead(cr, 1.0);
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

  // The Lamb of God standing on the hill, facing left, head up under the
  // cross halo; the raised right foreleg holds the cross-staff, which
  // stands behind the body and carries the banner of the resurrection.
  const Rgb wool{0.97, 0.96, 0.92}, wool_shade{0.70, 0.70, 0.74}, gold{0.98, 0.82, 0.3};
  const Rgb hoof{0.30, 0.24, 0.22}, grisaille{0.42, 0.40, 0.42};
  const double sx0 = 47, sy0 = 100, sx1 = 81, sy1 = 13;  // the staff
  auto staff_x = [&](double y) { return sx0 + (sx1 - sx0) * (y - sy0) / (sy1 - sy0); };
  auto ground = [&](double x) { return cy + 26 + 4 * std::sin(x * 0.08); };
  auto lead_stroke = [&](Rgb col, double width, double lead) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_path_t* path = cairo_copy_path(cr);
    stroke_lead(cr, width + 2 * lead);
    cairo_append_path(cr, path);
    set_rgb(cr, col);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_path_destroy(path);
  };
  // The cross at the head stops short of the frame lead.
  const double tip = 18, bar = 20.8;
  cairo_move_to(cr, sx0, sy0);
  cairo_line_to(cr, staff_x(tip), tip);
  lead_stroke(gold, 1.8, 0.9);
  cairo_move_to(cr, staff_x(bar) - 4.6, bar - 1.3);
  cairo_line_to(cr, staff_x(bar) + 4.6, bar + 1.3);
  lead_stroke(gold, 1.8, 0.9);
  auto banner = [&]() {
    cairo_move_to(cr, staff_x(25), 25);
    cairo_curve_to(cr, 86, 20, 97, 30, 111, 24);
    cairo_line_to(cr, 104, 33.5);
    cairo_line_to(cr, 112, 42);
    cairo_curve_to(cr, 97, 47, 86, 38, staff_x(43), 43);
    cairo_close_path(cr);
  };
  banner();
  cairo_pattern_t* cloth = cairo_pattern_create_linear(staff_x(30), 0, 112, 0);
  cairo_pattern_add_color_stop_rgb(cloth, 0, 0.97, 0.96, 0.92);
  cairo_pattern_add_color_stop_rgb(cloth, 0.55, 0.84, 0.84, 0.86);
  cairo_pattern_add_color_stop_rgb(cloth, 1, 0.96, 0.95, 0.90);
  cairo_set_source(cr, cloth);
  cairo_fill(cr);
  cairo_pattern_destroy(cloth);
  cairo_save(cr);
  banner();
  cairo_clip(cr);
  set_rgb(cr, {0.85, 0.08, 0.1});
  cairo_move_to(cr, 88, 20);
  cairo_line_to(cr, 93, 20);
  cairo_line_to(cr, 94, 50);
  cairo_line_to(cr, 89, 50);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_move_to(cr, 60, 31.5);
  cairo_curve_to(cr, 80, 28.5, 95, 37, 120, 30);
  cairo_line_to(cr, 120, 34.5);
  cairo_curve_to(cr, 95, 41.5, 80, 33, 60, 36);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);
  banner();
  stroke_lead(cr, 1.3);

  const double bx = 85, by = 75;  // centre of the body
  // A leg from hip or shoulder through the joint to the hoof on the hill.
  auto leg = [&](double x0, double y0, double xj, double yj, double xf, Rgb col) {
    double yf = ground(xf) + 1;
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0, (y0 + yj) / 2, xj, yj - 2, xj, yj);
    cairo_line_to(cr, xf, yf - 2.5);
    lead_stroke(col, 3.4, 0.8);
    cairo_move_to(cr, xf - 1.9, yf - 2.8);
    cairo_line_to(cr, xf + 1.9, yf - 2.8);
    cairo_line_to(cr, xf + 2.2, yf);
    cairo_line_to(cr, xf - 2.4, yf);
    cairo_close_path(cr);
    set_rgb(cr, hoof);
    cairo_fill_preserve(cr);
    stroke_lead(cr, 0.7);
  };
  // Far legs in shade, then near legs; hind legs bend back at the hock.
  leg(bx + 13, by + 6, bx + 17, by + 15, bx + 15, wool_shade);
  leg(bx - 11, by + 7, bx - 12, by + 15, bx - 12, wool_shade);
  leg(bx + 18, by + 5, bx + 23, by + 15, bx + 21, mix(wool, wool_shade, 0.4));
  // Tail.
  cairo_move_to(cr, bx + 21, by - 6);
  cairo_curve_to(cr, bx + 28, by - 5, bx + 29, by + 3, bx + 26, by + 6);
  cairo_curve_to(cr, bx + 24, by + 3, bx + 23, by - 1, bx + 20, by - 2);
  cairo_close_path(cr);
  set_rgb(cr, wool);
  cairo_fill_preserve(cr);
  stroke_lead(cr, 1.0);
  // Body: a fleece of overlapping locks round a rounded barrel.
  auto fleece = [&]() {
    cairo_new_path(cr);
    for (int i = 0; i < 22; ++i) {
      double a = i * 2 * M_PI / 22;
      cairo_new_sub_path(cr);
      cairo_arc(cr, bx + 21 * std::cos(a), by + 10.5 * std::sin(a), 3.6 + 0.6 * (i % 2), 0, 2 * M_PI);
    }
    cairo_new_sub_path(cr);
    ellipse(cr, bx, by, 21.5, 11);
  };
  fleece();
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  stroke_lead(cr, 2.2);
  fleece();
  cairo_pattern_t* body = cairo_pattern_create_radial(bx - 6, by - 8, 2, bx, by, 26);
  cairo_pattern_add_color_stop_rgb(body, 0, wool.r, wool.g, wool.b);
  cairo_pattern_add_color_stop_rgb(body, 0.6, 0.90, 0.89, 0.87);
  cairo_pattern_add_color_stop_rgb(body, 1, wool_shade.r, wool_shade.g, wool_shade.b);
  cairo_set_source(cr, body);
  cairo_fill(cr);
  cairo_pattern_destroy(body);
  // Locks of wool painted in grisaille, row by row, each a little out of
  // line and of its own size so the fleece does not read as a pattern.
  Rng locks(1010);
  set_rgb(cr, grisaille);
  cairo_set_line_width(cr, 0.6);
  for (int row = 0; row < 4; ++row)
    for (int i = 0; i < 7 - (row == 0 || row == 3); ++i) {
      double x = bx - 16 + i * 5.4 + (row % 2) * 2.7 + (row == 0 || row == 3) * 2.7 + locks.range(-0.9, 0.9);
      double y = by - 7 + row * 4.6 + locks.range(-0.7, 0.7);
      double r = locks.range(1.5, 2.2), turn = locks.range(-0.35, 0.35);
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, r, 0.2 + turn, 2.9 + turn);
      cairo_new_sub_path(cr);
      cairo_arc(cr, x + 0.8, y - 0.6 * r, 0.45 * r, 3.4 + turn, 6.0 + turn);
    }
  cairo_stroke(cr);
  // Near hind leg and the standing foreleg over the body's edge.
  leg(bx + 15, by + 7, bx + 20, by + 16, bx + 18, wool);
  leg(bx - 15, by + 6, bx - 16, by + 15, bx - 17, wool);
  // Neck rising to the head, a lock of fleece on the chest.
  const double hx = 53, hy = 55;
  cairo_move_to(cr, bx - 13, by - 9);
  cairo_curve_to(cr, bx - 18, by - 13, hx + 10, hy + 2, hx + 6, hy - 3);
  cairo_line_to(cr, hx - 3, hy + 3);
  cairo_curve_to(cr, hx + 1, hy + 9, bx - 24, by - 4, bx - 19, by + 1);
  cairo_close_path(cr);
  set_rgb(cr, wool);
  cairo_fill_preserve(cr);
  stroke_lead(cr, 1.1);
  set_rgb(cr, grisaille);
  cairo_set_line_width(cr, 0.55);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 2; ++j) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, hx + 6 + i * 3.4 + j * 3.5, hy + 6 + i * 3.2 - j * 1.5, 1.6, 0.4, 3.0);
    }
  cairo_stroke(cr);
  // The staff passes in front of the chest and behind the raised right
  // foreleg, which reaches forward from the shoulder over it, bends at the
  // knee and lets the cannon hang down with the hoof turned in.
  cairo_move_to(cr, staff_x(sy0), sy0);
  cairo_line_to(cr, staff_x(58), 58);
  lead_stroke(gold, 1.8, 0.9);
  const double shx = bx - 17, shy = by - 1, kx = 53, ky = 68.5, fx = 51, fy = 77;
  cairo_move_to(cr, shx, shy);
  cairo_curve_to(cr, shx - 5, shy - 3.5, kx + 5, ky - 1.5, kx, ky);
  cairo_line_to(cr, fx, fy);
  lead_stroke(wool, 3.4, 0.8);
  cairo_save(cr);
  cairo_translate(cr, fx, fy);
  cairo_rotate(cr, std::atan2(kx - fx, fy - ky));
  cairo_move_to(cr, -1.9, -0.6);
  cairo_line_to(cr, 1.9, -0.6);
  cairo_line_to(cr, 2.2, 2.2);
  cairo_line_to(cr, -2.3, 2.4);
  cairo_close_path(cr);
  cairo_restore(cr);
  set_rgb(cr, hoof);
  cairo_fill_preserve(cr);
  stroke_lead(cr, 0.7);
  // Halo with the cross behind the head, then the head turned to the left.
  halo(cr, hx + 3, hy - 4, 12.5, true);
  cairo_arc(cr, hx + 3, hy - 4, 12.5, 0, 2 * M_PI);
  stroke_lead(cr, 1.1);
  cairo_save(cr);
  cairo_translate(cr, hx, hy);
  cairo_rotate(cr, 0.28);
  cairo_scale(cr, 1.25, 1.25);
  // Skull and muzzle in one piece: broad at the brow, narrow at the nose.
  cairo_move_to(cr, 6.5, -3.5);
  cairo_curve_to(cr, 4, -7, -3, -6.5, -7, -3);
  cairo_curve_to(cr, -9.5, -0.5, -10, 2.5, -8, 3.5);
  cairo_curve_to(cr, -5, 5, 2, 5.5, 6, 3);
  cairo_curve_to(cr, 8, 1.5, 8, -1.5, 6.5, -3.5);
  cairo_close_path(cr);
  cairo_pattern_t* face = cairo_pattern_create_linear(0, -6, 0, 5);
  cairo_pattern_add_color_stop_rgb(face, 0, wool.r, wool.g, wool.b);
  cairo_pattern_add_color_stop_rgb(face, 1, 0.85, 0.84, 0.84);
  cairo_set_source(cr, face);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(face);
  stroke_lead(cr, 1.1);
  // The ear hangs back from behind the eye.
  cairo_move_to(cr, 3, -3.5);
  cairo_curve_to(cr, 6, -6.5, 11, -5.5, 12, -3.5);
  cairo_curve_to(cr, 9, -1.8, 5.5, -1.5, 3, -2.2);
  cairo_close_path(cr);
  set_rgb(cr, {0.92, 0.80, 0.76});
  cairo_fill_preserve(cr);
  stroke_lead(cr, 0.8);
  // Almond eye with its lid, the nostril and the mouth.
  cairo_move_to(cr, -4.6, -1.6);
  cairo_curve_to(cr, -3.5, -2.8, -1.6, -2.8, -0.6, -1.7);
  cairo_curve_to(cr, -1.8, -0.7, -3.6, -0.7, -4.6, -1.6);
  cairo_close_path(cr);
  set_rgb(cr, {0.98, 0.97, 0.93});
  cairo_fill_preserve(cr);
  set_rgb(cr, paint::kLead);
  cairo_set_line_width(cr, 0.45);
  cairo_stroke(cr);
  cairo_arc(cr, -2.7, -1.7, 0.75, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_move_to(cr, -5.2, -3.1);
  cairo_curve_to(cr, -3.8, -4.1, -1.5, -4.0, -0.2, -2.8);
  cairo_move_to(cr, -8.6, 0.6);
  cairo_line_to(cr, -7.8, 1.0);
  cairo_move_to(cr, -8.2, 2.8);
  cairo_curve_to(cr, -7, 3.4, -5.8, 3.2, -5, 2.6);
  set_rgb(cr, grisaille);
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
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
