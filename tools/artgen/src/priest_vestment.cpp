// The High Priest's vestment painted per pixel: the phelonion falling
// from the shoulders and folded over the forearms and lit with gold lines, strewn with
// crosses, the gold collar and the white omophorion with its crosses.
#include "priest_vestment.hpp"

#include <algorithm>
#include <cmath>

namespace artgen {

IconCloth vestment_cloth(Rgb cloth) {
  IconCloth c;
  c.dark = cloth * 0.45;
  c.base = cloth;
  c.light = mix(cloth, {1.0, 0.85, 0.85}, 0.4);
  c.gold_lines = 2;
  return c;
}

void priest_vestment(Canvas& c, double cx, double neck_y, double hw, double bottom, Rgb cloth) {
  cairo_t* cr = c.cr();
  const Rgb line = paint::kOutline, gold{0.93, 0.72, 0.30};
  const double sh = neck_y + 0.22 * hw;
  // The shoulders slope from the neck and round over the arms, the cloth
  // falling from them a little wider below.
  cairo_move_to(cr, cx - 0.2 * hw, neck_y);
  cairo_curve_to(cr, cx - 0.45 * hw, neck_y + 0.04 * hw, cx - 0.8 * hw, sh - 0.12 * hw, cx - 0.95 * hw, sh + 0.05 * hw);
  cairo_curve_to(cr, cx - 1.02 * hw, sh + 0.15 * hw, cx - 1.04 * hw, sh + 0.3 * hw, cx - 1.05 * hw, sh + 0.5 * hw);
  cairo_line_to(cr, cx - 1.12 * hw, bottom);
  cairo_line_to(cr, cx + 1.12 * hw, bottom);
  cairo_line_to(cr, cx + 1.05 * hw, sh + 0.5 * hw);
  cairo_curve_to(cr, cx + 1.04 * hw, sh + 0.3 * hw, cx + 1.02 * hw, sh + 0.15 * hw, cx + 0.95 * hw, sh + 0.05 * hw);
  cairo_curve_to(cr, cx + 0.8 * hw, sh - 0.12 * hw, cx + 0.45 * hw, neck_y + 0.04 * hw, cx + 0.2 * hw, neck_y);
  cairo_close_path(cr);
  // The bell is lifted over the forearms: at the sides the folds fall
  // from the shoulders and swing out to the hem; in front the cloth hangs
  // from the arms in deep curves, one below the other.
  IconCloth bell = vestment_cloth(cloth);
  bell.round_x = cx;
  bell.round_hw = hw;
  for (int s : {-1, 1})
    for (int i = 0; i < 3; ++i) {
      double x = cx + s * (0.62 + 0.16 * i) * hw, y = sh + (0.15 + 0.1 * i) * hw;
      double xb = cx + s * (0.72 + 0.14 * i) * hw;
      bell.folds.push_back(
          {{x, y, x - s * 0.1 * hw, y + 0.6 * hw, xb - s * 0.08 * hw, bottom - 0.7 * hw, xb, bottom + 1}, 0.9});
    }
  // On the breast, between the omophorion and the arms, soft folds fall
  // from the collar and swing out over the forearms, of unequal length.
  for (int s : {-1, 1})
    for (int i = 0; i < 2; ++i) {
      const double x = cx + s * (0.2 + 0.13 * i) * hw, y = neck_y + (0.25 + 0.1 * i) * hw;
      const double ye = sh + (0.62 + 0.12 * i + (s > 0 ? 0.06 : 0)) * hw;
      bell.folds.push_back(
          {{x, y, x + s * 0.04 * hw, y + 0.3 * hw, x + s * 0.1 * hw, ye - 0.2 * hw, x + s * (0.16 + 0.05 * i) * hw, ye},
           0.8 + 0.2 * i});
    }
  for (int i = 0; i < 3; ++i) {
    double y = sh + (1.1 + 0.38 * i) * hw, half = (0.62 - 0.05 * i) * hw, sag = (0.2 + 0.03 * i) * hw;
    if (y + sag > bottom - 1) break;
    bell.folds.push_back(
        {{cx + half, y - 0.1 * hw, cx + 0.4 * half, y + sag, cx - 0.4 * half, y + sag, cx - half, y - 0.1 * hw}, 0.9});
  }
  fill_icon_cloth(c, bell);
  set_rgb(cr, line);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // A pattern of small gold crosses strewn over it.
  set_rgb(cr, gold, 0.8);
  cairo_set_line_width(cr, 0.5);
  // Spaced in picture units, so a close view shows as many as a far one.
  const double step = std::min(0.3 * hw, 7.5);
  for (int row = 0; row < 12; ++row)
    for (int k = -6; k <= 6; ++k) {
      double x = cx + (k + 0.5 * (row % 2)) * step, y = sh + 0.35 * hw + row * 1.3 * step;
      if (y > bottom - 1 || std::fabs(x - cx) > 1.0 * hw || std::fabs(x - cx) < 0.3 * hw) continue;
      cairo_move_to(cr, x - 1.3, y);
      cairo_line_to(cr, x + 1.3, y);
      cairo_move_to(cr, x, y - 1.3);
      cairo_line_to(cr, x, y + 1.3);
    }
  cairo_stroke(cr);
  // Gold collar round the neck.
  hem(cr,
      {cx - 0.3 * hw, neck_y + 0.03 * hw, cx - 0.15 * hw, neck_y + 0.24 * hw, cx + 0.15 * hw, neck_y + 0.24 * hw,
       cx + 0.3 * hw, neck_y + 0.03 * hw},
      gold, std::max(1.0, 0.09 * hw));
  // The omophorion: round the shoulders, then straight down the front.
  const Rgb white{0.95, 0.93, 0.86};
  const double band = std::max(2.4, 0.22 * hw);
  // The wool band is round: shaded along its lower edge where it turns
  // under, lit along its upper.
  const Curve round{cx - 0.85 * hw, sh + 0.12 * hw, cx - 0.45 * hw, sh + 0.5 * hw,
                    cx + 0.45 * hw, sh + 0.5 * hw,  cx + 0.85 * hw, sh + 0.12 * hw};
  hem(cr, round, white * 0.72, band);
  hem(cr,
      {round.x0, round.y0 - band * 0.1, round.x1, round.y1 - band * 0.1, round.x2, round.y2 - band * 0.1, round.x3,
       round.y3 - band * 0.1},
      white * 0.88, band * 0.8);
  hem(cr,
      {round.x0, round.y0 - band * 0.2, round.x1, round.y1 - band * 0.2, round.x2, round.y2 - band * 0.2, round.x3,
       round.y3 - band * 0.2},
      white, band * 0.45);
  cairo_rectangle(cr, cx - band / 2, sh + 0.42 * hw, band, bottom - sh - 0.42 * hw);
  cairo_pattern_t* across = cairo_pattern_create_linear(cx - band / 2, 0, cx + band / 2, 0);
  const Rgb edge = white * 0.74, mid_tone = white * 0.9;
  cairo_pattern_add_color_stop_rgb(across, 0, mid_tone.r, mid_tone.g, mid_tone.b);
  cairo_pattern_add_color_stop_rgb(across, 0.35, white.r, white.g, white.b);
  cairo_pattern_add_color_stop_rgb(across, 1, edge.r, edge.g, edge.b);
  cairo_set_source(cr, across);
  cairo_fill(cr);
  cairo_pattern_destroy(across);
  set_rgb(cr, {0.10, 0.08, 0.08});
  cairo_set_line_width(cr, std::max(0.6, band * 0.22));
  for (double y = sh + 0.75 * hw; y < bottom - band; y += 1.6 * band) {
    cairo_move_to(cr, cx - band * 0.32, y);
    cairo_line_to(cr, cx + band * 0.32, y);
    cairo_move_to(cr, cx, y - band * 0.32);
    cairo_line_to(cr, cx, y + band * 0.32);
  }
  for (int s : {-1, 1}) {
    // On the band where it crosses the breast, clear of the arms.
    double x = cx + s * 0.38 * hw, y = sh + 0.34 * hw;
    cairo_move_to(cr, x - band * 0.3, y);
    cairo_line_to(cr, x + band * 0.3, y);
    cairo_move_to(cr, x, y - band * 0.3);
    cairo_line_to(cr, x, y + band * 0.3);
  }
  cairo_stroke(cr);
}

}  // namespace artgen
