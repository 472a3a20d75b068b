// Built from gold rods and balls: tripod, branches, knops and almond
// cups, then cups for the lamps and the flames in them.
#include "frieze_lampstand.hpp"

#include <cmath>

#include "gold_rod.hpp"
#include "ornament.hpp"

namespace artgen {
namespace {

// A flame on its wick, leaning a little in the air of the room.
void flame(cairo_t* cr, std::vector<Glow>& glows, double fx, double fy, double height, double lean) {
  glows.push_back({fx, fy - height * 0.4});
  const double tx = fx + lean, ty = fy - height;
  cairo_move_to(cr, tx, ty);
  cairo_curve_to(cr, fx + 1.3, fy - height * 0.45, fx + 1.1, fy, fx, fy);
  cairo_curve_to(cr, fx - 1.1, fy, fx - 1.3, fy - height * 0.45, tx, ty);
  set_rgb(cr, {1.0, 0.78, 0.30});
  cairo_fill(cr);
  set_rgb(cr, {1.0, 0.98, 0.85});
  ellipse(cr, fx + lean * 0.3, fy - height * 0.3, 0.45, height * 0.25);
  cairo_fill(cr);
}

}  // namespace

// The lampstand beaten of one piece: a shaft and three pairs of branches
// curving up to one height, a knop under each pair, knops and almond
// flowers along the branches, a cup for each lamp, three feet below.
void menorah(cairo_t* cr, std::vector<Glow>& glows, double cx, double lamp_y, double foot_y, Rng& rng) {
  const double pitch = 4.0, sag = 0.85, w = 1.15, tone = rng.range(0.95, 1.04);
  const double leg_top = foot_y - 4.2;
  // Tripod: a middle foot and two splayed legs ending in pads.
  for (double s : {-1.0, 1.0})
    gold_rod(cr, [&]() {
      cairo_move_to(cr, cx, leg_top);
      cairo_curve_to(cr, cx + s * 1.0, leg_top + 2.6, cx + s * 3.2, foot_y - 1.0, cx + s * 4.6, foot_y - 0.4);
    }, w, tone);
  gold_rod(cr, [&]() { cairo_move_to(cr, cx, leg_top); cairo_line_to(cr, cx, foot_y - 0.5); }, w, tone);
  for (double s : {-1.0, 0.0, 1.0}) gold_ball(cr, cx + s * 4.7, foot_y - 0.3, 1.0, 0.55, tone);
  for (int i = 3; i >= 1; --i) {
    const double r = i * pitch;
    gold_rod(cr, [&]() {
      cairo_save(cr);
      cairo_translate(cr, cx, lamp_y);
      cairo_scale(cr, 1, sag);
      cairo_arc_negative(cr, 0, 0, r, M_PI, 0);
      cairo_restore(cr);
    }, w, tone);
  }
  gold_rod(cr, [&]() { cairo_move_to(cr, cx, lamp_y); cairo_line_to(cr, cx, leg_top); }, w * 1.15, tone);
  // Along each branch, from the lamp down: a cup like an almond blossom
  // opening towards the lamp, then a knop, then another cup.
  for (int i = 1; i <= 3; ++i)
    for (double s : {-1.0, 1.0}) {
      const double r = i * pitch;
      for (int j = 0; j < i; ++j) {
        double a = 0.5 + j * 0.5;
        double x = cx + s * r * std::cos(a), y = lamp_y + sag * r * std::sin(a);
        if (j % 2 == 1) {
          gold_ball(cr, x, y, 0.85, 0.8, tone);
          continue;
        }
        // Tangent towards the lamp and the normal across the branch.
        double tx = s * r * std::sin(a), ty = -sag * r * std::cos(a), tl = std::hypot(tx, ty);
        tx /= tl;
        ty /= tl;
        const double nx = -ty, ny = tx;
        gold_rod(cr, [&]() {
          cairo_move_to(cr, x + nx * 0.9 + tx * 0.9, y + ny * 0.9 + ty * 0.9);
          cairo_line_to(cr, x - tx * 0.4, y - ty * 0.4);
          cairo_line_to(cr, x - nx * 0.9 + tx * 0.9, y - ny * 0.9 + ty * 0.9);
        }, 0.55, tone * 1.02);
      }
    }
  for (int i = 1; i <= 3; ++i) gold_ball(cr, cx, lamp_y + sag * i * pitch, 1.35, 0.95, tone);
  gold_ball(cr, cx, leg_top, 1.2, 0.9, tone);
  // Cups like almond blossoms, then the seven lamps lit.
  for (int i = -3; i <= 3; ++i) {
    double x = cx + i * pitch;
    gold_rod(cr, [&]() {
      cairo_move_to(cr, x - 1.2, lamp_y - 1.3);
      cairo_curve_to(cr, x - 0.6, lamp_y - 0.2, x + 0.6, lamp_y - 0.2, x + 1.2, lamp_y - 1.3);
    }, 0.8, tone);
    gold_ball(cr, x, lamp_y - 0.2, 0.7, 0.55, tone);
  }
  for (int i = -3; i <= 3; ++i) flame(cr, glows, cx + i * pitch, lamp_y - 1.6, rng.range(3.0, 3.8), rng.range(-0.35, 0.35));
}

}  // namespace artgen
