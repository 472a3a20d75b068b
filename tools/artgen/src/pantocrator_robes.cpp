// The outline follows the bust's: the chiton over the whole of it, the
// himation laid over the left shoulder and swept across the waist. The
// folds fall from the shoulders and gather at the waist.
#include "pantocrator_robes.hpp"

#include <algorithm>

namespace artgen {

IconCloth chiton_cloth(Rgb chiton) {
  IconCloth c;
  c.dark = chiton * 0.45;
  c.base = chiton;
  c.light = mix(chiton, {1.0, 0.78, 0.7}, 0.4);
  c.gold_lines = 3;
  return c;
}

IconCloth himation_cloth(Rgb himation) {
  IconCloth c;
  c.dark = himation * 0.4;
  c.base = himation;
  c.light = mix(himation, {0.75, 0.85, 1.0}, 0.45);
  c.gold_lines = 2;  // the blue takes its lights more than its gold
  return c;
}

void pantocrator_robes(Canvas& c, double cx, double neck_y, double hw, double bottom, Rgb chiton, Rgb himation) {
  cairo_t* cr = c.cr();
  const double sh = neck_y + 0.28 * hw;  // shoulder line
  const Rgb line = paint::kOutline;
  IconCloth tunic = chiton_cloth(chiton);
  tunic.round_x = cx;
  tunic.round_hw = hw;
  // From the shoulder the folds spread like a fan and end at different
  // heights, as cloth hangs from one point of support.
  const double ends[4] = {0.55, 1.0, 0.75, 1.2};
  for (int i = 0; i < 4; ++i) {
    const double x = cx - (0.5 + 0.08 * i) * hw, y = sh + (0.1 + 0.06 * i) * hw;
    const double xe = cx - (0.28 + 0.22 * i) * hw, ye = std::min(bottom + 1, sh + (0.9 + ends[i]) * hw);
    tunic.folds.push_back(
        {{x, y, x - 0.02 * hw, y + 0.35 * hw, xe + 0.04 * hw, ye - 0.45 * hw, xe, ye}, 0.8 + 0.15 * (i % 2)});
  }
  for (int i = 0; i < 3; ++i) {
    const double x = cx - (0.06 + 0.13 * i) * hw, y = neck_y + (0.25 + 0.05 * i) * hw;
    tunic.folds.push_back(
        {{x, y, x - 0.04 * hw, y + 0.3 * hw, x - 0.02 * hw, y + 0.6 * hw, x - 0.07 * hw, y + 1.1 * hw}, 0.75});
  }
  cairo_move_to(cr, cx - 0.22 * hw, neck_y);
  cairo_curve_to(cr, cx - 0.45 * hw, neck_y + 0.05 * hw, cx - 0.85 * hw, sh - 0.16 * hw, cx - hw, sh + 0.2 * hw);
  cairo_line_to(cr, cx - 1.08 * hw, bottom);
  cairo_line_to(cr, cx + 1.08 * hw, bottom);
  cairo_line_to(cr, cx + hw, sh + 0.2 * hw);
  cairo_curve_to(cr, cx + 0.85 * hw, sh - 0.16 * hw, cx + 0.45 * hw, neck_y + 0.05 * hw, cx + 0.22 * hw, neck_y);
  cairo_close_path(cr);
  fill_icon_cloth(c, tunic);
  set_rgb(cr, line);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // The gold band (clavus) down the right breast, and the neckline.
  // It follows the round of the breast, bowing out a little.
  const Curve clavus{cx - 0.3 * hw,  sh - 0.1 * hw,     cx - 0.36 * hw, sh + 0.45 * hw,
                     cx - 0.36 * hw, bottom - 0.5 * hw, cx - 0.44 * hw, bottom};
  hem(cr, clavus, chiton * 0.45, std::max(1.4, 0.065 * hw));
  hem(cr, clavus, {0.86, 0.64, 0.27}, std::max(0.9, 0.04 * hw));
  hem(cr,
      {cx - 0.24 * hw, neck_y + 0.02 * hw, cx - 0.1 * hw, neck_y + 0.2 * hw, cx + 0.1 * hw, neck_y + 0.2 * hw,
       cx + 0.24 * hw, neck_y + 0.02 * hw},
      chiton * 0.5, 0.7);

  IconCloth mantle = himation_cloth(himation);
  mantle.round_x = cx + 0.3 * hw;
  mantle.round_hw = 0.8 * hw;
  // Folds fall from the round of the shoulder, and a band of folds runs
  // across the waist where the mantle is gathered.
  for (int i = 0; i < 5; ++i) {
    const double t = 0.18 * i;
    mantle.folds.push_back({{cx + (0.28 + t) * hw, sh + 0.05 * hw, cx + (0.45 + 0.8 * t) * hw, sh + 0.6 * hw,
                             cx + (0.25 + t) * hw, bottom - 0.45 * hw, cx + (0.12 + 0.9 * t) * hw, bottom + 1},
                            1.0});
  }
  mantle.folds.push_back({{cx + 0.3 * hw, neck_y + 0.1 * hw, cx + 0.65 * hw, neck_y + 0.08 * hw, cx + 0.9 * hw,
                           sh - 0.02 * hw, cx + 0.95 * hw, sh + 0.6 * hw},
                          1.1});
  for (int i = 0; i < 3; ++i) {
    const double y = sh + (0.9 + 0.25 * i) * hw;
    mantle.folds.push_back({{cx - 0.6 * hw + 0.2 * i * hw, bottom - (0.2 - 0.08 * i) * hw, cx - 0.3 * hw, y + 0.1 * hw,
                             cx, y - 0.05 * hw, cx + 0.35 * hw, y - 0.2 * hw},
                            0.9});
  }
  cairo_move_to(cr, cx + 0.18 * hw, neck_y + 0.05 * hw);
  cairo_curve_to(cr, cx + 0.45 * hw, neck_y + 0.07 * hw, cx + 0.88 * hw, sh - 0.16 * hw, cx + hw, sh + 0.2 * hw);
  cairo_line_to(cr, cx + 1.08 * hw, bottom);
  cairo_line_to(cr, cx - 0.9 * hw, bottom);
  cairo_curve_to(cr, cx - 0.6 * hw, bottom - 0.55 * hw, cx - 0.1 * hw, sh + 0.9 * hw, cx + 0.25 * hw, sh + 0.6 * hw);
  cairo_curve_to(cr, cx + 0.1 * hw, sh + 0.2 * hw, cx + 0.05 * hw, neck_y + 0.2 * hw, cx + 0.18 * hw,
                 neck_y + 0.05 * hw);
  fill_icon_cloth(c, mantle);
  set_rgb(cr, line);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  hem(cr,
      {cx + 0.98 * hw, sh + 0.3 * hw, cx + 1.0 * hw, sh + 0.8 * hw, cx + 1.02 * hw, bottom - 0.5 * hw, cx + 1.04 * hw,
       bottom},
      mix(himation, {1, 1, 1}, 0.35), 0.6);
}

}  // namespace artgen
