// The round window of the Lamb of God: the Lamb walks to the left on a
// green hill and turns its head back to the banner of the resurrection,
// the raised foreleg crooked round the cross-staff; white glass painted
// with curled locks, leaded piece by piece inside a red and gold ring.
#include <cmath>

#include "glass.hpp"
#include "limb.hpp"
#include "noise.hpp"
#include "ornament.hpp"
#include "pictures.hpp"

namespace artgen {
namespace {

constexpr Rgb kWool{0.97, 0.96, 0.91}, kWoolShade{0.62, 0.61, 0.64}, kHoof{0.28, 0.23, 0.22};
constexpr Rgb kTrace{0.30, 0.27, 0.28};  // the glass painter's grisaille

// Fleece: locks as cells of a jittered grid, each lit on its upper left
// with dark creases between them; (ox, oy) and (rx, ry) place the body's
// light, which falls from the upper left and leaves the belly in shade.
Rgb fleece_at(double x, double y, double ox, double oy, double rx, double ry, unsigned seed) {
  const double cell = 2.9;
  double gx = x / cell, gy = y / cell * 1.15;
  int ix = int(std::floor(gx)), iy = int(std::floor(gy));
  double f1 = 9, f2 = 9, dx = 0, dy = 0;
  for (int j = -1; j <= 1; ++j)
    for (int i = -1; i <= 1; ++i) {
      double px = ix + i + 0.15 + 0.7 * hash01(ix + i, iy + j, seed);
      double py = iy + j + 0.15 + 0.7 * hash01(ix + i, iy + j, seed + 1);
      double d = std::hypot(gx - px, gy - py);
      if (d < f1) {
        f2 = f1;
        f1 = d;
        dx = gx - px;
        dy = gy - py;
      } else if (d < f2) {
        f2 = d;
      }
    }
  // Each lock is a curl: a dark crescent on its lower right, a light
  // crown on its upper left, and a fine crease where two locks meet.
  double crease = smoothstep(0.0, 0.12, f2 - f1);
  double ang = std::atan2(dy, dx) - M_PI / 4;  // 0 towards the lower right
  double curl = std::exp(-std::pow((f1 - 0.36) / 0.11, 2)) * (0.5 + 0.5 * std::cos(ang));
  double crown = std::exp(-std::pow(std::hypot(dx + 0.12, dy + 0.12) / 0.25, 2));
  double ux = (x - ox) / rx, uy = (y - oy) / ry;
  double body = std::clamp(0.98 - 0.42 * std::max(0.0, uy + 0.2) - 0.12 * ux, 0.4, 1.0);
  double k = body * (0.86 + 0.14 * crown) * (1 - 0.38 * curl) * (0.72 + 0.28 * crease);
  return mix(kWoolShade * 0.8, kWool, clamp01(k));
}

// Strokes the current path twice: a lead line and the glass inside it.
void leaded(cairo_t* cr, Rgb col, double width, double lead) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_path_t* path = cairo_copy_path(cr);
  stroke_lead(cr, width + 2 * lead);
  cairo_append_path(cr, path);
  set_rgb(cr, col);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_path_destroy(path);
}

// Fills the current path with a source and leads its edge.
void fill_leaded(cairo_t* cr, double lead) {
  cairo_fill_preserve(cr);
  stroke_lead(cr, lead);
}

}  // namespace

void draw_lamb_roundel(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width(), H = c.height();
  const double cx = W / 2, cy = H / 2, R = 64, Rin = 55;
  // The hill: a low mound under the Lamb with a gentle swell.
  auto ground = [&](double x) { return 101 - 6 * std::exp(-std::pow((x - 80) / 34, 2)) + 1.2 * std::sin(x * 0.13); };
  c.paint(3, [&](double x, double y) -> Rgba {
    double r = std::hypot(x - cx, y - cy);
    if (r > R) return {{}, 0};
    Rgb col;
    if (r > Rin) {
      double a = std::atan2(y - cy, x - cx);
      int seg = int(std::floor((a + M_PI) / (2 * M_PI) * 20));
      col = glass_at((seg & 1) ? Rgb{0.82, 0.07, 0.10} : Rgb{0.95, 0.72, 0.18}, x, y, seg, 11);
    } else if (y > ground(x)) {
      double ld;
      int piece = quarry(x, y, 14, ld);
      col = glass_at(mix(Rgb{0.10, 0.40, 0.13}, Rgb{0.26, 0.58, 0.18}, hash01(piece, 1, 2)), x, y, piece, 12);
    } else {
      double ld;
      int piece = quarry(x, y, 13, ld);
      col = glass_at(mix(Rgb{0.07, 0.15, 0.60}, Rgb{0.16, 0.32, 0.80}, hash01(piece, 2, 3)), x, y, piece, 13);
    }
    double glow = 0.82 + 0.3 * std::exp(-std::pow(r / 45, 2));
    return {clamp01(col * glow), 1};
  });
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
  // Three small flowers of the hill, white and red glass.
  for (auto [fx, col] :
       {std::pair{38.0, paint::kWhite}, std::pair{112.0, Rgb{0.85, 0.12, 0.12}}, std::pair{86.0, paint::kWhite}}) {
    double fy = ground(fx) + (fx > 100 ? 5 : fx > 80 ? 15 : 7);
    cairo_move_to(cr, fx, fy + 5);
    cairo_line_to(cr, fx, fy);
    leaded(cr, {0.2, 0.55, 0.2}, 0.8, 0.4);
    for (int p = 0; p < 5; ++p) {
      double a = p * 2 * M_PI / 5 - M_PI / 2;
      cairo_new_sub_path(cr);
      cairo_arc(cr, fx + 1.3 * std::cos(a), fy + 1.3 * std::sin(a), 1.0, 0, 2 * M_PI);
    }
    set_rgb(cr, col);
    cairo_fill(cr);
    cairo_arc(cr, fx, fy, 0.7, 0, 2 * M_PI);
    set_rgb(cr, {1.0, 0.82, 0.25});
    cairo_fill(cr);
  }
  cairo_move_to(cr, 0, ground(0));
  for (double x = 0; x <= W; x += 1) cairo_line_to(cr, x, ground(x));
  stroke_lead(cr, 1.3);
  cairo_restore(cr);

  const double bx = 84, by = 77, brx = 21, bry = 11.5;  // the body
  Texture fleece(c.width(), c.height(),
                 [&](double x, double y) { return fleece_at(x, y, bx - 4, by - 2, brx, bry, 1010); });
  Texture fleece_far(c.width(), c.height(),
                     [&](double x, double y) { return fleece_at(x, y, bx - 4, by - 2, brx, bry, 1010) * 0.8; });
  const Rgb gold{0.98, 0.80, 0.28};

  // The cross-staff stands on the hill in front of the Lamb, leaning back.
  const double sx0 = 49, sy0 = ground(49) + 2, sx1 = 59, sy1 = 19;
  auto staff_x = [&](double y) { return sx0 + (sx1 - sx0) * (y - sy0) / (sy1 - sy0); };
  // The banner flies back from the staff over the Lamb's back, in two
  // waves, ending in a swallow tail; folds are shaded across it.
  auto banner = [&]() {
    cairo_move_to(cr, staff_x(27), 27);
    cairo_curve_to(cr, 70, 21, 80, 32, 92, 27);
    cairo_curve_to(cr, 98, 25, 102, 23, 107, 22);
    cairo_line_to(cr, 100, 31);
    cairo_line_to(cr, 108, 38);
    cairo_curve_to(cr, 101, 40, 97, 42, 92, 43);
    cairo_curve_to(cr, 80, 46, 70, 36, staff_x(40), 40);
    cairo_close_path(cr);
  };
  banner();
  cairo_pattern_t* cloth = cairo_pattern_create_linear(staff_x(30), 0, 108, 0);
  cairo_pattern_add_color_stop_rgb(cloth, 0, 0.96, 0.95, 0.90);
  cairo_pattern_add_color_stop_rgb(cloth, 0.22, 0.78, 0.78, 0.82);
  cairo_pattern_add_color_stop_rgb(cloth, 0.42, 0.97, 0.96, 0.92);
  cairo_pattern_add_color_stop_rgb(cloth, 0.68, 0.80, 0.80, 0.84);
  cairo_pattern_add_color_stop_rgb(cloth, 1, 0.95, 0.94, 0.89);
  cairo_set_source(cr, cloth);
  cairo_fill(cr);
  cairo_pattern_destroy(cloth);
  cairo_save(cr);
  banner();
  cairo_clip(cr);
  // The red cross follows the cloth's wave.
  cairo_move_to(cr, 74, 20);
  cairo_curve_to(cr, 76, 30, 75, 38, 77, 50);
  cairo_line_to(cr, 82, 50);
  cairo_curve_to(cr, 80, 38, 81, 30, 79, 20);
  cairo_close_path(cr);
  set_rgb(cr, {0.82, 0.08, 0.10});
  cairo_fill(cr);
  cairo_move_to(cr, 55, 31.5);
  cairo_curve_to(cr, 70, 27, 80, 38.5, 92, 33.5);
  cairo_curve_to(cr, 98, 31.5, 103, 30, 112, 29);
  cairo_line_to(cr, 112, 33.5);
  cairo_curve_to(cr, 103, 34.5, 98, 36, 92, 38);
  cairo_curve_to(cr, 80, 43, 70, 31.5, 55, 36);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);
  banner();
  stroke_lead(cr, 1.2);
  // Fold lines painted on the cloth.
  cairo_move_to(cr, 66, 26);
  cairo_curve_to(cr, 68, 31, 68, 35, 70, 39);
  cairo_move_to(cr, 92, 28);
  cairo_curve_to(cr, 91, 33, 91, 38, 92, 42);
  set_rgb(cr, kTrace, 0.6);
  cairo_set_line_width(cr, 0.45);
  cairo_stroke(cr);
  // The staff and its cross.
  cairo_move_to(cr, sx0, sy0);
  cairo_line_to(cr, sx1, sy1);
  leaded(cr, gold, 1.9, 0.85);
  cairo_move_to(cr, staff_x(23.5) - 4.8, 23.5);
  cairo_line_to(cr, staff_x(23.5) + 4.8, 23.5);
  leaded(cr, gold, 1.9, 0.85);

  // A leg as hip or shoulder, joint, fetlock and a cloven hoof.
  auto leg = [&](std::vector<Joint> j, Texture& wool) {
    limb_path(cr, j);
    wool.use(cr);
    fill_leaded(cr, 0.8);
    const Joint& f = j.back();
    double yf = f.y + 2.6;
    cairo_move_to(cr, f.x - 1.5, f.y);
    cairo_line_to(cr, f.x + 1.4, f.y);
    cairo_line_to(cr, f.x + 1.9, yf);
    cairo_line_to(cr, f.x - 2.3, yf);
    cairo_close_path(cr);
    set_rgb(cr, kHoof);
    fill_leaded(cr, 0.6);
  };
  auto foot = [&](double x) { return ground(x) - 1.6; };
  // Far legs first, in the shade of the body.
  leg({{100, 82, 6.5}, {103, 91, 3.4}, {101, 96, 2.4}, {101, foot(101), 2.3}}, fleece_far);
  leg({{72, 84, 5.5}, {71.5, 93, 3.3}, {71, 97, 2.4}, {71.5, foot(71.5), 2.3}}, fleece_far);
  // The tail, short and hanging.
  limb_path(cr, {{103, 71, 5}, {107, 75, 4.2}, {107.5, 81, 3}});
  fleece.use(cr);
  fill_leaded(cr, 0.9);
  // The body: a fleece with a scalloped edge of locks.
  auto body = [&]() {
    cairo_new_path(cr);
    Rng edge(77);
    for (int i = 0; i < 26; ++i) {
      double a = i * 2 * M_PI / 26 + edge.range(-0.05, 0.05);
      double r = 3.0 + edge.range(0, 1.3);
      cairo_new_sub_path(cr);
      cairo_arc(cr, bx + (brx - 1.5) * std::cos(a), by + (bry - 1.2) * std::sin(a), r, 0, 2 * M_PI);
    }
    ellipse(cr, bx, by, brx - 0.5, bry - 0.3);
  };
  body();
  stroke_lead(cr, 2.0);
  body();
  fleece.use(cr);
  cairo_fill(cr);
  // Near legs over the body's edge: the hind leg bends back at the hock.
  leg({{95, 80, 8}, {98, 89, 4}, {97.5, 95, 2.6}, {96.5, foot(96.5), 2.4}}, fleece);
  // The neck rises from the chest to the head turned back over the shoulder.
  cairo_move_to(cr, 60, 80);
  cairo_curve_to(cr, 57.5, 74, 57, 66, 58.5, 59);
  cairo_line_to(cr, 68.5, 61);
  cairo_curve_to(cr, 70, 65, 72.5, 67, 76, 69);
  cairo_close_path(cr);
  fleece.use(cr);
  fill_leaded(cr, 1.0);
  // The raised foreleg: the forearm lifted forward from the shoulder, the
  // cannon hanging from the bent knee, the hoof tucked back.
  leg({{65, 80, 6.5}, {58.5, 77.5, 4.4}, {55.5, 79.5, 3.6}, {55.0, 85.5, 2.8}, {56.5, 88.5, 2.4}}, fleece);
  leg({{66, 84, 6}, {64.5, 93, 3.4}, {64, 97, 2.4}, {64.5, foot(64.5), 2.3}}, fleece);

  // The cross halo behind the head.
  const double hx = 59, hy = 53;  // back of the skull
  halo(cr, hx + 4, hy - 1.5, 10.5, true);
  cairo_arc(cr, hx + 4, hy - 1.5, 10.5, 0, 2 * M_PI);
  stroke_lead(cr, 1.1);
  // The head in profile, looking back to the right: broad skull, long
  // tapering face, soft muzzle, the ear lying back.
  cairo_save(cr);
  cairo_translate(cr, hx, hy);
  cairo_rotate(cr, 0.30);
  cairo_scale(cr, 1.12, 1.12);
  auto head = [&]() {
    cairo_move_to(cr, -1.5, -4.2);
    cairo_curve_to(cr, 2, -6.6, 7, -6.2, 10, -4.2);
    cairo_curve_to(cr, 12.5, -2.8, 14.6, -1.2, 15.4, 0.8);
    cairo_curve_to(cr, 16.2, 3.0, 15.4, 5.0, 13.2, 5.2);
    cairo_curve_to(cr, 10.5, 5.6, 7.5, 6.8, 4, 6.6);
    cairo_curve_to(cr, 0.5, 6.4, -2.6, 4.4, -3.0, 1.2);
    cairo_curve_to(cr, -3.2, -1.2, -2.8, -3.2, -1.5, -4.2);
    cairo_close_path(cr);
  };
  head();
  cairo_pattern_t* face = cairo_pattern_create_linear(0, -6, 0, 6.6);
  cairo_pattern_add_color_stop_rgb(face, 0, kWool.r, kWool.g, kWool.b);
  cairo_pattern_add_color_stop_rgb(face, 0.6, 0.90, 0.89, 0.87);
  cairo_pattern_add_color_stop_rgb(face, 1, 0.74, 0.73, 0.75);
  cairo_set_source(cr, face);
  fill_leaded(cr, 1.0);
  cairo_pattern_destroy(face);
  // Painted modelling: the line of the nose, the jaw, a nostril, the
  // closed mouth, the eye under its lid.
  cairo_move_to(cr, 9.5, -3.0);
  cairo_curve_to(cr, 11.5, -1.8, 13.5, -0.4, 14.6, 1.0);
  set_rgb(cr, kTrace, 0.35);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  cairo_move_to(cr, 2.5, 5.6);
  cairo_curve_to(cr, 6, 4.4, 9, 4.2, 12, 4.3);
  set_rgb(cr, kTrace, 0.3);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_move_to(cr, 14.0, 1.0);
  cairo_curve_to(cr, 14.6, 0.7, 15.1, 1.1, 15.0, 1.6);
  cairo_move_to(cr, 15.5, 3.6);
  cairo_curve_to(cr, 14.8, 4.2, 14.0, 4.2, 13.3, 3.9);
  set_rgb(cr, kTrace);
  cairo_set_line_width(cr, 0.45);
  cairo_stroke(cr);
  cairo_move_to(cr, 5.6, -1.6);
  cairo_curve_to(cr, 6.6, -2.5, 8.0, -2.4, 8.8, -1.5);
  cairo_curve_to(cr, 7.9, -0.9, 6.5, -0.9, 5.6, -1.6);
  cairo_close_path(cr);
  set_rgb(cr, {0.16, 0.12, 0.12});
  cairo_fill(cr);
  cairo_move_to(cr, 5.0, -2.4);
  cairo_curve_to(cr, 6.2, -3.3, 8.0, -3.3, 9.2, -2.2);
  set_rgb(cr, kTrace);
  cairo_set_line_width(cr, 0.4);
  cairo_stroke(cr);
  // The ear stands out backwards from behind the eye, a broad leaf of
  // wool-grey glass against the gold of the halo, pink inside.
  cairo_move_to(cr, 2.4, -3.9);
  cairo_curve_to(cr, -1, -6.8, -6, -7.2, -10.0, -5.4);
  cairo_curve_to(cr, -6.8, -2.4, -1.6, -1.4, 2.4, -1.6);
  cairo_close_path(cr);
  set_rgb(cr, {0.86, 0.84, 0.82});
  fill_leaded(cr, 0.8);
  cairo_move_to(cr, 1.2, -2.9);
  cairo_curve_to(cr, -1.5, -4.4, -4.8, -4.7, -7.6, -4.9);
  cairo_curve_to(cr, -4.8, -3.3, -1.8, -2.6, 1.2, -2.9);
  set_rgb(cr, {0.86, 0.62, 0.60}, 0.8);
  cairo_fill(cr);
  // A forelock of wool on the poll.
  for (int i = 0; i < 3; ++i) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, -0.5 + i * 1.8, -3.6 - 0.3 * (i == 1), 1.3, M_PI, 2 * M_PI);
  }
  set_rgb(cr, kTrace, 0.7);
  cairo_set_line_width(cr, 0.4);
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
