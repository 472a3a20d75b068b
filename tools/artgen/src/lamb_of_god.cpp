// The Lamb of God in painted glass: it walks to the left with the
// banner-cross crooked in its raised foreleg and turns its head back under
// the cross-nimbus; white glass with locks of fleece in grisaille.
#include "lamb_of_god.hpp"

#include <cmath>
#include <functional>
#include <tuple>

#include "glass.hpp"
#include "glass_paint.hpp"
#include "limb.hpp"
#include "noise.hpp"
#include "ornament.hpp"
#include "rng.hpp"

namespace artgen {
namespace {

constexpr Rgb kHoof{0.36, 0.24, 0.26};

// The staff leans back from the mound in front of the Lamb to the cross.
constexpr double kStaffX0 = 51, kStaffY0 = 101, kStaffX1 = 61, kStaffY1 = 19;
double staff_x(double y) { return kStaffX0 + (kStaffX1 - kStaffX0) * (y - kStaffY0) / (kStaffY1 - kStaffY0); }

// Strokes the current path as a lead came and fills it with glass inside.
void leaded_bar(cairo_t* cr, Texture& glass, double width, double lead) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_path_t* path = cairo_copy_path(cr);
  stroke_lead(cr, width + 2 * lead);
  cairo_append_path(cr, path);
  use_glass(cr, glass);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_path_destroy(path);
}

// Fills the current path with glass and leads its edge.
void glaze(cairo_t* cr, Texture& glass, double lead) {
  use_glass(cr, glass);
  cairo_fill_preserve(cr);
  stroke_lead(cr, lead);
}

// The staff, its cross and the banner streaming back over the Lamb: white
// cloth cut in one piece with the red cross leaded in, folds painted.
void draw_banner(cairo_t* cr, Texture& gold, Texture& white, Texture& ruby) {
  cairo_move_to(cr, kStaffX0, kStaffY0);
  cairo_line_to(cr, kStaffX1, kStaffY1);
  leaded_bar(cr, gold, 1.8, 0.7);
  const double by = 23.5, bx = staff_x(by);
  cairo_move_to(cr, bx - 4.6, by + 0.4);
  cairo_line_to(cr, bx + 4.6, by - 0.4);
  leaded_bar(cr, gold, 1.8, 0.7);
  // The cloth flies just clear of the nimbus.
  cairo_save(cr);
  cairo_translate(cr, 0, -1.5);
  auto cloth = [&]() {
    cairo_new_path(cr);
    cairo_move_to(cr, staff_x(26.5), 26.5);
    cairo_curve_to(cr, 70, 22, 80, 31, 92, 27);
    cairo_curve_to(cr, 98, 25, 103, 23.5, 109, 23);
    cairo_line_to(cr, 102, 30.5);
    cairo_line_to(cr, 110, 37);
    cairo_curve_to(cr, 102, 38.5, 97, 40, 91, 40);
    cairo_curve_to(cr, 80, 41, 71, 32.5, staff_x(36), 36);
    cairo_close_path(cr);
  };
  cloth();
  stroke_lead(cr, 2.2);
  cloth();
  use_glass(cr, white);
  cairo_fill(cr);
  cairo_save(cr);
  cloth();
  cairo_clip(cr);
  // The cross: an upright and an arm that follow the cloth's wave, each
  // its own piece of ruby.
  auto upright = [&]() {
    cairo_new_path(cr);
    cairo_move_to(cr, 76, 20);
    cairo_curve_to(cr, 77.5, 28, 76.5, 35, 78, 45);
    cairo_line_to(cr, 81.2, 45);
    cairo_curve_to(cr, 79.8, 35, 80.8, 28, 79.3, 20);
    cairo_close_path(cr);
  };
  auto arm = [&]() {
    cairo_new_path(cr);
    cairo_move_to(cr, 55, 29.8);
    cairo_curve_to(cr, 70, 25.6, 80, 35.1, 92, 31.6);
    cairo_curve_to(cr, 98, 29.9, 103, 28.8, 112, 28.2);
    cairo_line_to(cr, 112, 31.3);
    cairo_curve_to(cr, 103, 31.9, 98, 33.0, 92, 34.7);
    cairo_curve_to(cr, 80, 38.3, 70, 29.1, 55, 33.1);
    cairo_close_path(cr);
  };
  upright();
  stroke_lead(cr, 1.5);
  arm();
  stroke_lead(cr, 1.5);
  upright();
  use_glass(cr, ruby);
  cairo_fill(cr);
  arm();
  use_glass(cr, ruby);
  cairo_fill(cr);
  // Folds: matt in the troughs, a trace line down each.
  matt(cr, 69, 31, 3.2, 7, 0.45);
  matt(cr, 93.5, 33, 2.6, 7, 0.4);
  matt(cr, 104, 30, 2, 5, 0.3);
  trace(cr, {{66.5, 25, 0.15}, {68.5, 31, 0.5}, {70, 37, 0.15}}, 0.7);
  trace(cr, {{92.5, 27.5, 0.15}, {92, 33, 0.45}, {92.5, 39, 0.15}}, 0.7);
  cairo_restore(cr);
  cloth();
  stroke_lead(cr, 0.9);
  cairo_restore(cr);
}

// The cross-nimbus: a disc of yellow glass with three arms of ruby leaded
// into it (the fourth hidden by the head), a painted ring inside the rim.
void draw_nimbus(cairo_t* cr, double x, double y, double r, Texture& gold, Texture& ruby) {
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  stroke_lead(cr, 2.0);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  use_glass(cr, gold);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_arc(cr, x, y, r - 0.4, 0, 2 * M_PI);
  cairo_clip(cr);
  const double w = 0.44 * r;
  auto arms = [&]() {
    cairo_new_path(cr);
    // Arms that widen towards the rim, as the glazier cuts them.
    for (double a : {-M_PI / 2, M_PI, 0.0}) {
      double ca = std::cos(a), sa = std::sin(a);
      double nx = -sa, ny = ca;
      cairo_move_to(cr, x + ca * 0.3 * r + nx * w * 0.35, y + sa * 0.3 * r + ny * w * 0.35);
      cairo_line_to(cr, x + ca * 1.1 * r + nx * w * 0.6, y + sa * 1.1 * r + ny * w * 0.6);
      cairo_line_to(cr, x + ca * 1.1 * r - nx * w * 0.6, y + sa * 1.1 * r - ny * w * 0.6);
      cairo_line_to(cr, x + ca * 0.3 * r - nx * w * 0.35, y + sa * 0.3 * r - ny * w * 0.35);
      cairo_close_path(cr);
    }
  };
  arms();
  stroke_lead(cr, 1.6);
  arms();
  use_glass(cr, ruby);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r - 1.5, 0, 2 * M_PI);
  set_rgb(cr, kGrisaille, 0.55);
  cairo_set_line_width(cr, 0.35);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The body in profile: a deep chest to the left, the back nearly level,
// a round rump; the fleece's edge breaks into locks along the top.
void body_path(cairo_t* cr) {
  const double bx = 84, by = 69, rx = 24, ry = 11.2;
  cairo_new_path(cr);
  for (int i = 0; i <= 240; ++i) {
    double t = i * 2 * M_PI / 240, c = std::cos(t), s = std::sin(t);
    double ex = std::copysign(std::pow(std::abs(c), 0.8), c), ey = std::copysign(std::pow(std::abs(s), 0.8), s);
    double x = bx + rx * ex, y = by + ry * ey;
    if (s > 0) y -= 2.2 * s * std::exp(-std::pow((x - 93) / 7, 2));  // the flank tucks up
    if (c < 0) y += 1.5 * (-c) * std::max(0.0, s);                   // the chest hangs deep
    double lock = 0.75 * std::pow(std::abs(std::sin(t * 14 + 0.6 * std::sin(t * 5))), 0.7);
    if (s < 0.3)
      x += lock * c, y += lock * std::min(s, 0.0) - lock * 0.3;
    else
      y += 0.9 * lock * s;  // a fringe of locks hangs under the belly
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

// The neck: from the chest it rises and turns, the head looking back.
void neck_path(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 60.5, 76);
  cairo_curve_to(cr, 56.5, 67, 55, 57, 56, 49);
  cairo_line_to(cr, 64.5, 54);
  cairo_curve_to(cr, 66, 57, 68, 60, 71, 63);
  cairo_curve_to(cr, 69.5, 68, 65, 73.5, 60.5, 76);
  cairo_close_path(cr);
}

// Locks over a piece of fleece in staggered rows, each its own size and
// fall; the lowest rows first, so every lock laps over the one below.
void paint_locks(cairo_t* cr, double x0, double y0, double x1, double y1, unsigned seed, Texture& clean,
                 const std::function<void()>& region) {
  Rng rng(seed);
  cairo_save(cr);
  region();
  cairo_clip(cr);
  for (double y = y1; y > y0; y -= 2.3) {
    double shift = rng.range(0, 3.2);
    for (double x = x0 + shift; x < x1; x += rng.range(2.8, 3.8)) {
      double lx = x + rng.range(-0.7, 0.7), ly = y + rng.range(-0.9, 0.9);
      region();
      if (!cairo_in_fill(cr, lx, ly)) continue;
      // Locks lie back along the spine and fall more steeply down the
      // flanks, as a fleece parts over the back.
      double fall = clamp01((ly - y0) / (y1 - y0));
      wool_lock(cr, lx, ly, rng.range(0.95, 1.5), 0.15 + 1.0 * fall + rng.range(-0.35, 0.35), clean, 0.5 + 0.4 * fall);
    }
  }
  cairo_new_path(cr);
  cairo_restore(cr);
}

// The painter's half-tone over a piece of fleece once its locks are
// laid: a matt that thickens towards the outline, so the form rounds,
// and deepens down the piece from top to bottom towards the belly.
void round_in_matt(cairo_t* cr, const std::function<void()>& region, double top, double bottom, double depth) {
  cairo_save(cr);
  region();
  cairo_clip(cr);
  for (int k = 0; k < 5; ++k) {
    region();
    set_rgb(cr, kGrisaille, 0.07);
    cairo_set_line_width(cr, 1.0 + 1.4 * k);
    cairo_stroke(cr);
  }
  cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
  cairo_pattern_add_color_stop_rgba(p, 0, kGrisaille.r, kGrisaille.g, kGrisaille.b, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.45, kGrisaille.r, kGrisaille.g, kGrisaille.b, 0.04);
  cairo_pattern_add_color_stop_rgba(p, 1, kGrisaille.r, kGrisaille.g, kGrisaille.b, depth);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

// A leg as shoulder or thigh, joints and a cloven hoof of dark glass; a
// trace line down its back edge.
void draw_leg(cairo_t* cr, const std::vector<Joint>& j, Texture& wool, Texture& clean, Texture& hoof, unsigned seed) {
  cairo_new_path(cr);
  limb_path(cr, j);
  glaze(cr, wool, 0.9);
  // The fleece comes down over the thigh or forearm to the joint.
  std::vector<Joint> upper(j.begin(), j.begin() + 2);
  upper.push_back({j[1].x + (j[2].x - j[1].x) * 0.5, j[1].y + (j[2].y - j[1].y) * 0.5, j[1].width * 0.8});
  paint_locks(cr, std::min(j[0].x, j[2].x) - 5, std::min(j[0].y, j[2].y) - 2, std::max(j[0].x, j[2].x) + 5,
              std::max(j[1].y, j[2].y) + 2, seed, clean, [&]() {
                cairo_new_path(cr);
                limb_path(cr, upper);
              });
  std::vector<Joint> back;
  for (size_t i = 1; i < j.size(); ++i) back.push_back({j[i].x + j[i].width * 0.3, j[i].y, 0.35});
  back.back().width = 0.1;
  trace(cr, back, 0.55);
  const Joint& f = j.back();
  double top = f.y + 0.4, sole = f.y + 2.6;
  cairo_new_path(cr);
  cairo_move_to(cr, f.x - 1.3, top);
  cairo_line_to(cr, f.x + 1.3, top);
  cairo_line_to(cr, f.x + 1.8, sole);
  cairo_line_to(cr, f.x - 2.0, sole);
  cairo_close_path(cr);
  glaze(cr, hoof, 0.7);
  trace(cr, {{f.x - 0.1, top + 0.5, 0.3}, {f.x, sole - 0.2, 0.2}}, 0.8);
}

// The head in profile looking back to the right: broad skull, long nose
// slightly arched, a blunt muzzle, the ear lying back; the eye under a
// heavy lid, the mouth closed. Local frame: the poll at the origin.
void head_path(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, -1.8, -4.4);
  cairo_curve_to(cr, 1.5, -6.8, 6.5, -6.4, 9.5, -4.6);
  cairo_curve_to(cr, 12.3, -3.0, 14.6, -1.6, 15.6, 0.6);
  cairo_curve_to(cr, 16.4, 2.6, 15.8, 4.4, 13.8, 4.9);
  cairo_curve_to(cr, 11, 5.6, 7.5, 6.8, 3.8, 6.8);
  cairo_curve_to(cr, 0.5, 6.6, -2.8, 4.6, -3.4, 1.2);
  cairo_curve_to(cr, -3.6, -1.4, -3.0, -3.4, -1.8, -4.4);
  cairo_close_path(cr);
}

void draw_head(cairo_t* cr, Texture& wool, Texture& face) {
  cairo_save(cr);
  cairo_translate(cr, 57.5, 46.5);
  cairo_rotate(cr, 0.36);
  cairo_scale(cr, 1.12, 1.12);
  // The far ear just shows above the skull; the near one lies back.
  // Both hang a little, as a lamb's ears do, so they never read as horns.
  auto ear = [&](double dy, double len, double droop) {
    cairo_new_path(cr);
    cairo_move_to(cr, 1.8, -4.2 + dy);
    cairo_curve_to(cr, -1.5, -6.0 + dy, -5.0, -4.2 + dy + 0.6 * droop, -len, -3.8 + dy + droop);
    cairo_curve_to(cr, -5.2, -1.6 + dy + 0.5 * droop, -1.5, -1.2 + dy, 1.8, -2.0 + dy);
    cairo_close_path(cr);
  };
  ear(-1.6, 6.5, 2.0);
  glaze(cr, wool, 0.8);
  head_path(cr);
  glaze(cr, face, 1.1);
  cairo_save(cr);
  head_path(cr);
  cairo_clip(cr);
  // Half-tone: a soft shadow just inside the outline that rounds the
  // head, deeper under the jaw and along the cheek below the nose bridge.
  head_path(cr);
  set_rgb(cr, kGrisaille, 0.16);
  cairo_set_line_width(cr, 3.2);
  cairo_stroke(cr);
  head_path(cr);
  set_rgb(cr, kGrisaille, 0.14);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  matt(cr, 6, 5.6, 8, 2.4, 0.32);
  matt(cr, 11.5, 1.8, 4.5, 1.6, 0.3);
  matt(cr, 3.5, -0.5, 2.5, 3.5, 0.2);
  // A cap of locks on the poll.
  for (auto [lx, ly, lr] : {std::tuple{-1.0, -2.6, 1.0}, {1.2, -4.2, 0.9}, {-2.2, 0.2, 0.9}, {0.4, -1.0, 0.8}})
    wool_lock(cr, lx, ly, lr, 1.9, face);
  cairo_restore(cr);
  // Trace: the arched line of the nose, the nostril, the closed mouth.
  trace(cr, {{9.8, -3.4, 0.15}, {12.4, -1.9, 0.45}, {14.6, 0.0, 0.2}}, 0.55);
  trace(cr, {{14.2, 0.9, 0.25}, {14.9, 0.6, 0.45}, {15.2, 1.5, 0.2}}, 0.9);
  trace(cr, {{15.8, 3.0, 0.2}, {14.8, 3.35, 0.4}, {13.2, 3.75, 0.12}}, 0.85);
  // The eye: an almond under a heavy lid, looking ahead, a brow above.
  cairo_new_path(cr);
  cairo_move_to(cr, 5.1, -1.9);
  cairo_curve_to(cr, 6.1, -2.7, 7.7, -2.7, 8.6, -1.8);
  cairo_curve_to(cr, 7.7, -1.1, 6.2, -1.1, 5.1, -1.9);
  cairo_close_path(cr);
  set_rgb(cr, {0.93, 0.90, 0.80});
  cairo_fill(cr);
  cairo_arc(cr, 7.2, -1.85, 0.6, 0, 2 * M_PI);
  set_rgb(cr, kGrisaille);
  cairo_fill(cr);
  trace(cr, {{4.6, -1.7, 0.15}, {6.6, -2.75, 0.55}, {8.9, -1.8, 0.2}}, 0.95);
  trace(cr, {{5.6, -1.3, 0.1}, {7.0, -1.05, 0.25}, {8.3, -1.5, 0.1}}, 0.6);
  trace(cr, {{4.8, -3.6, 0.1}, {6.8, -4.1, 0.35}, {9.0, -3.4, 0.1}}, 0.5);
  // The near ear, lying back over the nimbus, its hollow painted.
  ear(0.4, 7.5, 3.2);
  glaze(cr, wool, 0.8);
  trace(cr, {{1.0, -2.7, 0.15}, {-3.0, -2.3, 0.45}, {-6.2, -0.8, 0.1}}, 0.7);
  cairo_restore(cr);
}

}  // namespace

void draw_lamb_of_god(Canvas& c, double (*ground)(double)) {
  cairo_t* cr = c.cr();
  const int W = c.width(), H = c.height();
  auto pane = [&](Rgb base, unsigned seed, double cell) {
    return [=](double x, double y) { return glass_at(base, x, y, int(x / cell) + 31 * int(y / cell), seed); };
  };
  Texture gold(W, H, pane(pot_metal::kYellow, 32, 9));
  Texture ruby(W, H, pane(pot_metal::kRuby, 33, 9));
  Texture cloth(W, H, pane({0.95, 0.95, 0.88}, 34, 40));
  Texture hoof(W, H, pane(kHoof, 35, 20));
  // The fleece: white glass under a matt that deepens towards the belly,
  // stippled as the badger leaves it; the far legs lie in shadow.
  auto fleece = [](double shade) {
    return [=](double x, double y) {
      Rgb g = glass_at(pot_metal::kWhite, x, y, int(x / 16), 36);
      double m = 0.08 + 0.44 * smoothstep(62, 90, y);
      m *= 0.75 + 0.5 * (0.5 + 0.5 * fbm2(x * 1.6, y * 1.6, 2, 37));
      return mix(g, g * Rgb{0.45, 0.42, 0.40}, clamp01(m)) * shade;
    };
  };
  Texture wool(W, H, fleece(1.0));
  Texture wool_far(W, H, fleece(0.78));
  Texture clean(W, H, [](double x, double y) {
    return glass_at(pot_metal::kWhite, x, y, int(x / 16), 36) * (1.08 - 0.2 * smoothstep(64, 90, y));
  });
  Texture face(W, H, [](double x, double y) { return glass_at(pot_metal::kWhite * 1.05, x, y, 7, 38); });

  draw_banner(cr, gold, cloth, ruby);
  draw_nimbus(cr, 61.5, 47.8, 12, gold, ruby);
  auto foot = [&](double x) { return ground(x) - 2.4; };
  // Far legs first, in the body's shadow.
  draw_leg(cr, {{68, 76, 5.5}, {67, 84, 3.8}, {67, 88.5, 3.1}, {67.3, 92.5, 2.4}, {67.4, foot(67.4), 2.3}}, wool_far,
           wool_far, hoof, 1021);
  draw_leg(cr, {{94, 75, 7}, {92.5, 82, 4.5}, {95.5, 88, 3.0}, {95, 92.5, 2.3}, {94.8, foot(94.8), 2.2}}, wool_far,
           wool_far, hoof, 1022);
  // The tail, short and hanging.
  cairo_new_path(cr);
  limb_path(cr, {{105, 63, 4.2}, {108.4, 68, 3.6}, {108.6, 74.5, 2.6}});
  glaze(cr, wool, 0.9);
  paint_locks(cr, 104, 63, 111, 76, 1013, clean, [&]() {
    cairo_new_path(cr);
    limb_path(cr, {{105, 63, 4.2}, {108.4, 68, 3.6}, {108.6, 74.5, 2.6}});
  });
  body_path(cr);
  stroke_lead(cr, 2.2);
  body_path(cr);
  use_glass(cr, wool);
  cairo_fill(cr);
  paint_locks(cr, 58, 58, 110, 82, 1014, clean, [&]() { body_path(cr); });
  round_in_matt(
      cr, [&]() { body_path(cr); }, 58, 84, 0.34);
  // A glazier's cut across the fleece, where two pieces of white meet:
  // it follows the front of the thigh, as a glazier hides his leads.
  cairo_new_path(cr);
  cairo_move_to(cr, 93, 57.5);
  cairo_curve_to(cr, 96.5, 63, 96, 71, 92.5, 80.5);
  stroke_lead(cr, 0.9);
  // The near hind leg over the body: thigh, stifle, hock, cannon.
  draw_leg(cr, {{101, 73, 8}, {99.5, 81.5, 5.2}, {103, 88, 3.2}, {102.5, 93, 2.4}, {102.2, foot(102.2), 2.3}}, wool,
           clean, hoof, 1023);
  neck_path(cr);
  glaze(cr, wool, 1.0);
  paint_locks(cr, 54, 49, 74, 75, 1015, clean, [&]() { neck_path(cr); });
  round_in_matt(
      cr, [&]() { neck_path(cr); }, 50, 76, 0.22);
  draw_head(cr, wool, face);
  // The raised foreleg crooked round the staff: the forearm lifted forward
  // across it, the cannon folded back from the knee, the hoof tucked in.
  draw_leg(cr, {{63.5, 74, 7}, {60.5, 79.5, 4.6}, {52.5, 77.3, 3.3}, {52.6, 82.2, 2.5}, {54.6, 84.2, 2.3}}, wool, clean,
           hoof, 1024);
}

}  // namespace artgen
