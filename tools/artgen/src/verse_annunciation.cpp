// The Annunciation under a pointed arch on gold: the striding angel with
// coloured wings and a lily, Mary in blue, the dove in a ray between them.
#include <cmath>
#include <tuple>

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
  // Tiled floor in perspective: rows equally deep on the floor, so they
  // grow towards the front, and every joint running to one vanishing
  // point at eye level.
  {
    // The eye low, at the height of Mary's hands, so the floor falls away
    // steeply: the front tiles near three times as deep as the back ones.
    const double horizon = 77, far_z = 1.0, near_z = 0.42, depth = 26.5;  // y = horizon + depth / z
    const int rows = 7;
    auto at = [&](double X, double z) { return Point{W / 2 + X / z, horizon + depth / z * far_z}; };
    for (int row = 0; row < rows; ++row) {
      double za = far_z - (far_z - near_z) * row / rows, zb = far_z - (far_z - near_z) * (row + 1) / rows;
      for (int col = -12; col < 12; ++col) {
        double xa = col * 6.0 + 1.2, xb = xa + 6.0;
        Point p0 = at(xa, za), p1 = at(xb, za), p2 = at(xb, zb), p3 = at(xa, zb);
        cairo_move_to(cr, p0.x, p0.y);
        cairo_line_to(cr, p1.x, p1.y);
        cairo_line_to(cr, p2.x, p2.y);
        cairo_line_to(cr, p3.x, p3.y);
        cairo_close_path(cr);
        // The far rows a little dimmer, as the light falls off.
        double dim = 0.86 + 0.14 * (row + 1) / rows;
        set_rgb(cr, (((row + col) & 1) ? Rgb{0.62, 0.22, 0.18} : Rgb{0.90, 0.84, 0.72}) * dim);
        cairo_fill(cr);
      }
    }
  }
  // Rays from heaven: a beam from the upper left to Mary, and the dove
  // descending in it, a glory of thin gold rays round it.
  cairo_move_to(cr, 10, 14);
  cairo_line_to(cr, 59, 62);
  cairo_line_to(cr, 52, 68);
  cairo_close_path(cr);
  set_rgb(cr, {1.0, 0.97, 0.85}, 0.55);
  cairo_fill(cr);
  const double dx = 40, dy = 40;
  cairo_pattern_t* glory = cairo_pattern_create_radial(dx, dy, 1, dx, dy, 12);
  cairo_pattern_add_color_stop_rgba(glory, 0, 1, 1, 0.95, 0.9);
  cairo_pattern_add_color_stop_rgba(glory, 1, 1, 0.95, 0.75, 0);
  cairo_arc(cr, dx, dy, 12, 0, 2 * M_PI);
  cairo_set_source(cr, glory);
  cairo_fill(cr);
  cairo_pattern_destroy(glory);
  set_rgb(cr, {1.0, 0.93, 0.62}, 0.9);
  cairo_set_line_width(cr, 0.5);
  for (int i = 0; i < 16; ++i) {
    double ang = i * M_PI / 8 + 0.1, r0 = 5.5, r1 = i % 2 ? 11 : 14;
    cairo_move_to(cr, dx + r0 * std::cos(ang), dy + r0 * std::sin(ang));
    cairo_line_to(cr, dx + r1 * std::cos(ang), dy + r1 * std::sin(ang));
  }
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, dx, dy);
  cairo_rotate(cr, 0.75);  // flying down towards Mary
  const Rgb white{0.99, 0.99, 0.97}, grey{0.62, 0.62, 0.66};
  // Wings spread wide, feathers marked at their trailing edges.
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, -1.5, 0);
    cairo_curve_to(cr, -2, side * 3, -4.5, side * 6.5, -7.5, side * 8.5);
    cairo_curve_to(cr, -5, side * 7.2, -3.5, side * 6.8, -2.5, side * 6.2);
    cairo_curve_to(cr, -2, side * 5.5, -0.5, side * 4, 1.5, side * 1);
    cairo_close_path(cr);
    set_rgb(cr, white);
    cairo_fill_preserve(cr);
    set_rgb(cr, grey);
    cairo_set_line_width(cr, 0.3);
    cairo_stroke(cr);
    for (int f = 1; f < 4; ++f) {
      cairo_move_to(cr, -1.3 - f * 1.3, side * (1.5 + f * 1.6));
      cairo_line_to(cr, -2.4 - f * 1.3, side * (1.4 + f * 1.7));
    }
    cairo_stroke(cr);
  }
  // Body, fanned tail and head with its beak.
  ellipse(cr, 0, 0, 4.2, 1.9);
  cairo_move_to(cr, -3.5, 0);
  cairo_line_to(cr, -7.2, -1.8);
  cairo_line_to(cr, -7.2, 1.8);
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 4, 0, 1.5, 0, 2 * M_PI);
  set_rgb(cr, white);
  cairo_fill(cr);
  cairo_move_to(cr, 5.3, -0.4);
  cairo_line_to(cr, 6.7, 0.1);
  cairo_line_to(cr, 5.3, 0.5);
  cairo_close_path(cr);
  set_rgb(cr, {0.85, 0.55, 0.3});
  cairo_fill(cr);
  set_rgb(cr, paint::kOutline);
  cairo_arc(cr, 4.4, -0.5, 0.35, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_restore(cr);
  // The angel on the left, stepping in towards Mary: the right arm
  // stretched out in greeting, the lily in the left hand.
  const Rgb tunic{0.96, 0.80, 0.78}, mantle{0.24, 0.48, 0.28};
  // The wings rise behind the halo, so the halo shows whole round the head.
  // Painted in ochres on the gold: pale coverts, warm brown middle
  // feathers, the flight feathers darkening to olive at their tips.
  wing(cr, {26, 74}, {15, 22}, 12, -1, {{0.74, 0.52, 0.28}, {0.55, 0.33, 0.17}, {0.30, 0.30, 0.20}});
  wing(cr, {21, 76}, {5, 30}, 15, -1, {{0.95, 0.80, 0.50}, {0.72, 0.45, 0.22}, {0.38, 0.38, 0.24}});
  halo(cr, 24, 62, 8.5, false);
  Head angel{.cx = 24.5,
             .cy = 64.5,
             .size = 11.5,
             .turn = 0.4,
             .tilt = 0.1,
             .hair = HairStyle::Angel,
             .hair_colour = {0.62, 0.40, 0.14},
             .gaze = 0.7,
             .icon = true};
  head_back(cr, angel);
  // Standing, striding in towards Mary: the tunic falls from the
  // shoulders to the floor, parted by the forward step; the feet in
  // sandals, the back one raised on its toes.
  set_rgb(cr, paint::kSkin);
  for (auto [fx, fy, ang] : {std::tuple{15.5, 113.0, 0.35}, {35.5, 113.4, 0.0}}) {
    cairo_save(cr);
    cairo_translate(cr, fx, fy);
    cairo_rotate(cr, -ang);
    ellipse(cr, 0, 0, 3.0, 1.0);
    cairo_restore(cr);
    set_rgb(cr, paint::kSkin);
    cairo_fill_preserve(cr);
    set_rgb(cr, paint::kOutline);
    cairo_set_line_width(cr, 0.45);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, 19, 73);
  cairo_curve_to(cr, 17.5, 82, 16.5, 92, 15.5, 100);
  cairo_curve_to(cr, 14.5, 105, 13, 109, 12.5, 112.5);
  cairo_curve_to(cr, 16, 113, 20, 112, 23, 111);
  cairo_curve_to(cr, 24.5, 109.5, 25.5, 108, 26.5, 107);
  cairo_curve_to(cr, 28.5, 108.5, 31, 110.5, 33, 112.5);
  cairo_curve_to(cr, 35, 113, 37.5, 112.5, 39.5, 112);
  cairo_curve_to(cr, 35.5, 104, 32.5, 94, 31, 86);
  cairo_curve_to(cr, 30.5, 80, 30, 76, 29, 73);
  cairo_curve_to(cr, 26, 71.5, 22, 71.5, 19, 73);
  cairo_close_path(cr);
  fill_cloth(cr, tunic, 30, 12);
  set_rgb(cr, paint::kOutline);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  fold(cr, {22, 78, 21.5, 88, 20.5, 98, 19, 110}, tunic, 0.6);
  fold(cr, {27.5, 90, 29, 98, 31, 105, 34, 111.5}, tunic, 0.6);
  fold(cr, {27, 96, 26.8, 100, 26.6, 104, 26.5, 107}, tunic, 0.5);
  // The green mantle over the left shoulder, drawn across the waist to
  // the right hip and falling behind in long folds to the calf; its end
  // flies out behind him with the haste of his coming.
  cairo_move_to(cr, 15.2, 93);
  cairo_curve_to(cr, 12.5, 96, 10, 98.5, 7.8, 99.5);
  cairo_line_to(cr, 9.6, 101.6);
  cairo_line_to(cr, 8.2, 104.2);
  cairo_line_to(cr, 11, 104.4);
  cairo_line_to(cr, 10.8, 107.6);
  cairo_curve_to(cr, 12.5, 106.5, 13.8, 105.5, 14.6, 104);
  cairo_close_path(cr);
  fill_cloth(cr, mantle * 0.85, 15, 8);
  set_rgb(cr, paint::kOutline);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  fold(cr, {14.5, 96, 12.5, 99, 11.5, 101, 10.2, 102.6}, mantle * 0.85, 0.5);
  hem(cr, {7.8, 99.5, 8.8, 102, 9.4, 104.4, 10.8, 107.6}, {0.95, 0.76, 0.34}, 0.55);
  cairo_move_to(cr, 19.5, 74);
  cairo_curve_to(cr, 15.5, 82, 14.5, 92, 14, 104);
  cairo_curve_to(cr, 17, 105.5, 21, 105, 24, 103);
  cairo_curve_to(cr, 26, 98, 29, 93, 31.5, 90);
  cairo_curve_to(cr, 28, 86, 24, 84, 21.5, 82);
  cairo_curve_to(cr, 21, 79, 20.5, 77, 19.5, 74);
  cairo_close_path(cr);
  fill_cloth(cr, mantle, 30, 12);
  set_rgb(cr, paint::kOutline);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  fold(cr, {17, 84, 16.5, 90, 16.5, 96, 16.5, 103}, mantle, 0.6);
  fold(cr, {22, 86, 24, 89, 26.5, 90.5, 30, 90.5}, mantle, 0.6, 0, -0.6);
  fold(cr, {19, 93, 21, 97, 22, 100, 22.5, 103}, mantle, 0.6);
  hem(cr, {14, 104, 17, 105.5, 21, 105, 24, 103}, {0.95, 0.76, 0.34}, 0.7);
  sleeve(cr, {21, 76}, {16, 87}, {18, 92}, 5, tunic);
  sleeve(cr, {27, 75}, {32, 84}, {38, 79}, 5, tunic);
  head_front(cr, angel);
  lily(cr, {18.5, 98}, {36, 47}, 4.6);
  draw_hand(cr, 18.5, 92, 5.5, -M_PI / 2 - 0.3, Gesture::Holding, Thumb::Left, paint::kSkin);
  draw_hand(cr, 38.5, 78.5, 6, -M_PI / 2 - 0.5, Gesture::Speaking, Thumb::Left, paint::kSkin);
  // Mary, standing on the right, her head bowed to the message, the blue
  // mantle over her head and a red dress; her right hand raised, palm
  // out, in assent, the left holding the spindle of red yarn she spins
  // for the temple veil.
  halo(cr, 57.5, 55.8, 8.6, false);
  Head mary{.cx = 57.5,
            .cy = 58.5,
            .size = 11,
            .turn = -0.45,
            .tilt = -0.22,
            .hair = HairStyle::Veiled,
            .veil = paint::kUltramarine,
            .eyes = Eyes::Lowered,
            .gaze = -0.5,
            .skin = {0.84, 0.62, 0.42},
            .veil_drawn = true,
            .icon = true};
  head_back(cr, mary);
  const Rgb blue = paint::kUltramarine, hem_gold{0.95, 0.76, 0.34};
  // The dress shows below the mantle's hem and in its opening.
  cairo_move_to(cr, 50.5, 80);
  cairo_line_to(cr, 65, 80);
  cairo_curve_to(cr, 66.5, 95, 67.5, 105, 68, 113.5);
  cairo_line_to(cr, 47, 113.5);
  cairo_curve_to(cr, 48, 105, 49.5, 95, 50.5, 80);
  cairo_close_path(cr);
  fill_cloth(cr, paint::kCinnabar, 48, 68);
  set_rgb(cr, paint::kOutline, 0.8);
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
  for (double x : {51.0, 55.5, 60.0, 64.0})
    fold(cr, {x, 109.5, x - 0.3, 111, x + 0.2, 112.5, x - 0.1, 113.5}, paint::kCinnabar, 0.5);
  // The mantle (maphorion) from the veil to a hem above the feet,
  // falling in a wave of folds; outline first so the veil joins it.
  veil_path(cr, mary);
  set_rgb(cr, paint::kDeepBlue);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_move_to(cr, 53, 60);
  cairo_curve_to(cr, 50, 63, 48.5, 66, 48, 70);
  cairo_curve_to(cr, 46.5, 80, 45.5, 92, 43.5, 104);
  cairo_curve_to(cr, 43, 107, 42.8, 109, 43, 110.5);
  // The hem rises and falls over the folds' ends.
  cairo_curve_to(cr, 45, 111.2, 46.5, 109.8, 48.5, 110.6);
  cairo_curve_to(cr, 50.5, 111.4, 52, 109.6, 54, 110.2);
  cairo_line_to(cr, 56, 96);  // up the edge of the opening
  cairo_curve_to(cr, 57, 92, 58, 92, 59, 96);
  cairo_line_to(cr, 61.5, 110.3);
  cairo_curve_to(cr, 63.5, 111.3, 65, 109.6, 67, 110.8);
  cairo_curve_to(cr, 68.5, 111.6, 70, 110.5, 71, 111.5);
  cairo_curve_to(cr, 70.5, 100, 69.5, 86, 67.5, 74);
  cairo_curve_to(cr, 66.5, 68, 65.5, 64, 62, 61);
  cairo_curve_to(cr, 59, 59.5, 55, 59, 53, 60);
  cairo_close_path(cr);
  fill_cloth(cr, blue, 44, 71);
  set_rgb(cr, paint::kDeepBlue);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  veil_path(cr, mary);
  fill_cloth(cr, blue, 44, 71);
  cairo_new_path(cr);
  // Folds: down the back and the front, gathered under the raised arm,
  // curving in to the opening.
  fold(cr, {66, 68, 67.5, 82, 68.5, 96, 69.5, 110}, blue, 0.6);
  fold(cr, {63, 76, 64, 88, 64.5, 100, 65.5, 110}, blue, 0.6);
  fold(cr, {49, 74, 48, 86, 46.5, 98, 45.5, 110}, blue, 0.6);
  fold(cr, {52, 82, 51.5, 92, 50.5, 102, 50, 110}, blue, 0.6);
  fold(cr, {50, 81, 49.5, 86, 48.5, 91, 48, 96}, blue, 0.55);
  fold(cr, {53, 81, 53.5, 85, 54.5, 88, 55.5, 92}, blue, 0.55);
  hem(cr, {54, 110.2, 55, 103, 55.5, 99, 56, 96}, hem_gold, 0.6);
  hem(cr, {59, 96, 59.8, 100, 60.6, 105, 61.5, 110.3}, hem_gold, 0.6);
  hem(cr, {43, 110.5, 47, 110.2, 50.5, 111.2, 54, 110.2}, hem_gold, 0.6);
  hem(cr, {61.5, 110.3, 65, 109.8, 68.5, 111.6, 71, 111.5}, hem_gold, 0.6);
  // The arms in the mantle's cloth: the right raised before the breast,
  // the left bent with the spindle.
  sleeve(cr, {52, 67}, {49, 79}, {50.5, 73.5}, 4.6, blue);
  sleeve(cr, {64.5, 67}, {66, 80}, {61.5, 84}, 4.6, blue);
  head_front(cr, mary);
  // The three stars of her virginity, before, in and after the birth:
  // on the veil over her brow and on both shoulders.
  auto star = [&](double x, double y, double r) {
    for (int k = 0; k < 16; ++k) {
      double a = k * M_PI / 8 - M_PI / 2, rr = k % 2 ? 0.42 * r : r;
      if (k == 0) {
        cairo_move_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
      } else {
        cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
      }
    }
    cairo_close_path(cr);
    set_rgb(cr, {0.98, 0.82, 0.40});
    cairo_fill(cr);
  };
  const double brow_x = mary.cx + std::sin(mary.tilt) * 0.74 * mary.size,
               brow_y = mary.cy - std::cos(mary.tilt) * 0.74 * mary.size;
  star(brow_x, brow_y, 0.9);
  star(50.3, 67.5, 1.1);
  star(65.6, 67.5, 1.1);
  draw_hand(cr, 50.8, 74.2, 4.8, M_PI - 0.3, Gesture::Flat, Thumb::Right);
  // The spindle and its thread of red yarn.
  set_rgb(cr, {0.55, 0.36, 0.18});
  cairo_set_line_width(cr, 0.6);
  cairo_move_to(cr, 59.4, 81.5);
  cairo_line_to(cr, 60.2, 91);
  cairo_stroke(cr);
  set_rgb(cr, paint::kCinnabar);
  ellipse(cr, 59.9, 86.8, 0.9, 1.6);
  cairo_fill(cr);
  cairo_set_line_width(cr, 0.35);
  cairo_move_to(cr, 60.2, 91);
  cairo_curve_to(cr, 60.6, 94, 59.5, 96, 60.5, 99);
  cairo_stroke(cr);
  draw_hand(cr, 61.5, 84, 5.3, M_PI / 2 + 0.4, Gesture::Grasp, Thumb::Left);
  cairo_restore(cr);
}

}  // namespace artgen
