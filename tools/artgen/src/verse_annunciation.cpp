// The Annunciation under a pointed arch on gold: the kneeling angel with
// coloured wings and a lily, Mary in blue, the dove in a ray between them.
#include <cmath>

#include "angel.hpp"
#include "pictures.hpp"

namespace artgen {

void draw_annunciation(Canvas& c) {
  cairo_t* cr = c.cr();
  const double W = c.width(), H = c.height();
  const double x0 = 4, x1 = W - 4, y1 = H - 4, spring = 58;
  auto arch = [&](double inset) {
    double a = x0 + inset, b = x1 - inset, r = (b - a) * 0.8;
    cairo_move_to(cr, a, y1 - inset);
    cairo_line_to(cr, a, spring);
    double ang = std::acos(((b - a) / 2) / r);
    cairo_arc(cr, a + r, spring, r, M_PI, M_PI + ang);
    cairo_arc(cr, b - r, spring, r, -ang, 0);
    cairo_line_to(cr, b, y1 - inset);
    cairo_close_path(cr);
  };
  // Gilt frame and gold ground.
  arch(0);
  set_metal_gold(cr, x0, x1);
  cairo_fill(cr);
  arch(3);
  Texture gold(c.width(), c.height(), [&](double x, double y) { return gold_leaf_at(x, y, 41); });
  gold.use(cr);
  cairo_fill(cr);
  arch(3);
  set_rgb(cr, {0.4, 0.2, 0.06});
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_save(cr);
  arch(3);
  cairo_clip(cr);
  // Tiled floor in perspective.
  for (int row = 0; row < 5; ++row) {
    double ya = 104 + row * 6.5, yb = ya + 6.5;
    for (int col = -6; col < 12; ++col) {
      auto px = [&](double y, int cidx) { return W / 2 + (cidx * 8 - W / 2 + 4) * (0.55 + (y - 104) / 60); };
      cairo_move_to(cr, px(ya, col), ya);
      cairo_line_to(cr, px(ya, col + 1), ya);
      cairo_line_to(cr, px(yb, col + 1), yb);
      cairo_line_to(cr, px(yb, col), yb);
      cairo_close_path(cr);
      set_rgb(cr, ((row + col) & 1) ? Rgb{0.62, 0.22, 0.18} : Rgb{0.90, 0.84, 0.72});
      cairo_fill(cr);
    }
  }
  // Rays from heaven and the dove descending to Mary.
  cairo_move_to(cr, 14, 16);
  cairo_line_to(cr, 58, 64);
  cairo_line_to(cr, 52, 68);
  cairo_close_path(cr);
  set_rgb(cr, {1.0, 0.97, 0.85}, 0.55);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 43, 45.5);
  cairo_rotate(cr, 0.8);
  set_rgb(cr, {0.99, 0.99, 0.97});
  ellipse(cr, 0, 0, 4, 1.8);
  cairo_fill(cr);
  cairo_move_to(cr, -1, 0);
  cairo_line_to(cr, -3, -5);
  cairo_line_to(cr, 2, -1);
  cairo_move_to(cr, -1, 0);
  cairo_line_to(cr, -3, 5);
  cairo_line_to(cr, 2, 1);
  cairo_fill(cr);
  cairo_restore(cr);
  // The angel, kneeling on the left: wings, robes, the arm stretched out
  // to Mary in greeting, the lily in the other hand.
  const Rgb tunic{0.96, 0.80, 0.78}, mantle{0.24, 0.48, 0.28};
  halo(cr, 24, 63.5, 7, false);
  wing(cr, {28, 75}, {16, 26}, 12, -1, {{0.85, 0.55, 0.25}, {0.70, 0.18, 0.16}, {0.18, 0.38, 0.45}});
  wing(cr, {23, 77}, {6, 32}, 15, -1, {{0.98, 0.82, 0.42}, {0.82, 0.22, 0.18}, {0.20, 0.48, 0.30}});
  Head angel{.cx = 24.5, .cy = 65.5, .size = 9.5, .turn = 0.45, .tilt = 0.08, .hair = HairStyle::Angel,
             .hair_colour = {0.62, 0.40, 0.14}, .gaze = 0.7};
  head_back(cr, angel);
  cairo_move_to(cr, 19, 73);
  cairo_curve_to(cr, 14, 84, 11, 100, 9, 114);
  cairo_line_to(cr, 40, 114);
  cairo_curve_to(cr, 39, 106, 35, 101, 31, 99);
  cairo_curve_to(cr, 33, 90, 31, 80, 29, 73);
  cairo_curve_to(cr, 26, 71.5, 22, 71.5, 19, 73);
  cairo_close_path(cr);
  fill_cloth(cr, tunic, 30, 10);
  set_rgb(cr, paint::kOutline);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  fold(cr, {21, 78, 19, 86, 20, 92, 19, 97}, tunic, 0.6);
  fold(cr, {26, 78, 27, 84, 28, 90, 28, 96}, tunic, 0.6);
  // Kneeling: the back foot shows under the tunic's hem; the mantle lies
  // over the raised front knee and falls from it to the floor.
  set_rgb(cr, {0.45, 0.26, 0.14});
  ellipse(cr, 9.5, 112.6, 2.6, 1.2);
  cairo_fill(cr);
  fold(cr, {12, 104, 14, 108, 15, 111, 16, 114}, tunic, 0.6);
  cairo_move_to(cr, 13, 91);
  cairo_curve_to(cr, 21, 92, 30, 94, 36.5, 98);
  cairo_curve_to(cr, 40, 100, 40, 104, 39.5, 108);
  cairo_curve_to(cr, 39.5, 110, 40, 112, 40.5, 114);
  cairo_line_to(cr, 27, 114);
  cairo_curve_to(cr, 24, 108, 19, 103, 12.5, 100);
  cairo_curve_to(cr, 12, 97, 12, 94, 13, 91);
  cairo_close_path(cr);
  fill_cloth(cr, mantle, 36, 12);
  set_rgb(cr, paint::kOutline);
  cairo_stroke(cr);
  // The knee catches the light; folds run from it along the thigh and
  // hang straight down from it.
  set_rgb(cr, mix(mantle, {1, 1, 0.85}, 0.45));
  ellipse(cr, 36.5, 100, 2.2, 1.8);
  cairo_fill(cr);
  fold(cr, {16, 94, 23, 95, 29, 96.5, 34, 99}, mantle, 0.6, 0, -0.6);
  fold(cr, {35, 102, 33, 106, 32, 110, 32, 114}, mantle, 0.6);
  fold(cr, {37, 103, 36.5, 107, 36.5, 110, 37, 114}, mantle, 0.6);
  fold(cr, {16, 98, 21, 101, 25, 106, 28, 113}, mantle, 0.6);
  hem(cr, {12.5, 100, 19, 103, 24, 108, 27, 114}, {0.95, 0.76, 0.34}, 0.8);
  sleeve(cr, {21, 76}, {15, 88}, {17, 93}, 5, tunic);
  sleeve(cr, {27, 75}, {31, 85}, {37, 81}, 5, tunic);
  head_front(cr, angel);
  lily(cr, {17.5, 100}, {35.5, 47}, 4.6);
  draw_hand(cr, 17.5, 93, 5.5, -M_PI / 2 - 0.3, Gesture::Holding, Thumb::Left, paint::kSkin);
  draw_hand(cr, 37.5, 80.5, 6, -M_PI / 2 - 0.5, Gesture::Speaking, Thumb::Left, paint::kSkin);
  // Mary, standing on the right, her head bowed to the message, the blue
  // mantle over her head and a red dress, her hands crossed on her breast.
  halo(cr, 58, 55.5, 7.5, false);
  Head mary{.cx = 57.5, .cy = 58.5, .size = 9.5, .turn = -0.45, .tilt = -0.22, .hair = HairStyle::Veiled,
            .veil = paint::kUltramarine, .eyes = Eyes::Lowered, .gaze = -0.5};
  head_back(cr, mary);
  cairo_move_to(cr, 52, 70);
  cairo_line_to(cr, 64, 70);
  cairo_curve_to(cr, 66, 85, 68, 100, 70, 114);
  cairo_line_to(cr, 46, 114);
  cairo_curve_to(cr, 48, 100, 50, 85, 52, 70);
  cairo_close_path(cr);
  fill_cloth(cr, paint::kCinnabar, 50, 68);
  cairo_new_path(cr);
  fold(cr, {55, 88, 54, 96, 53, 104, 52, 113}, paint::kCinnabar, 0.6);
  fold(cr, {59, 90, 60, 98, 61, 106, 62, 113}, paint::kCinnabar, 0.6);
  cairo_move_to(cr, 52, 60);
  cairo_curve_to(cr, 58, 63, 66, 62, 66, 66);
  cairo_curve_to(cr, 70, 78, 73, 100, 73, 114);
  cairo_line_to(cr, 60, 114);
  cairo_curve_to(cr, 61, 100, 59, 88, 56, 82);
  cairo_curve_to(cr, 50, 90, 47, 104, 45, 114);
  cairo_line_to(cr, 42, 114);
  cairo_curve_to(cr, 43, 96, 47, 76, 49, 66);
  cairo_curve_to(cr, 49, 62, 50, 60, 52, 60);
  cairo_close_path(cr);
  fill_cloth(cr, paint::kUltramarine, 46, 73);
  set_rgb(cr, paint::kDeepBlue);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  fold(cr, {66, 70, 68, 82, 69, 96, 70, 112}, paint::kUltramarine, 0.6);
  fold(cr, {63, 80, 64, 92, 65, 102, 65, 112}, paint::kUltramarine, 0.6);
  fold(cr, {49, 80, 48, 90, 46, 100, 45, 112}, paint::kUltramarine, 0.6);
  hem(cr, {56, 82, 59, 88, 61, 100, 60, 114}, {0.95, 0.76, 0.34}, 0.7);
  hem(cr, {56, 82, 50, 90, 47, 104, 45, 114}, {0.95, 0.76, 0.34}, 0.7);
  sleeve(cr, {51, 68}, {50.5, 80}, {54, 78.5}, 4.5, paint::kUltramarine);
  sleeve(cr, {65, 68}, {65.5, 81}, {61.5, 78.5}, 4.5, paint::kUltramarine);
  head_front(cr, mary);
  draw_hand(cr, 54, 78.5, 5.5, M_PI + 0.75, Gesture::Flat, Thumb::Left);
  draw_hand(cr, 61.5, 78.5, 5.5, M_PI - 0.75, Gesture::Flat, Thumb::Right);
  cairo_restore(cr);
}

}  // namespace artgen
