// Icon figure parts. Proportions follow the painters' canon: the face is
// long and narrow, the neck strong, the eyes large and set high.
#include "figure.hpp"

#include <cmath>

namespace artgen {

void icon_head(cairo_t* cr, double cx, double cy, double s, bool beard, Rgb hair) {
  // Hair falls behind the shoulders.
  cairo_move_to(cr, cx - 0.30 * s, cy - 0.52 * s);
  cairo_curve_to(cr, cx - 0.55 * s, cy - 0.42 * s, cx - 0.44 * s, cy + 0.4 * s, cx - 0.50 * s,
                 cy + 0.85 * s);
  cairo_curve_to(cr, cx - 0.35 * s, cy + 1.0 * s, cx - 0.2 * s, cy + 0.7 * s, cx, cy + 0.7 * s);
  cairo_curve_to(cr, cx + 0.2 * s, cy + 0.7 * s, cx + 0.45 * s, cy + 1.15 * s, cx + 0.58 * s,
                 cy + 1.05 * s);
  cairo_curve_to(cr, cx + 0.44 * s, cy + 0.4 * s, cx + 0.55 * s, cy - 0.42 * s, cx + 0.30 * s,
                 cy - 0.52 * s);
  cairo_curve_to(cr, cx + 0.1 * s, cy - 0.64 * s, cx - 0.1 * s, cy - 0.64 * s, cx - 0.30 * s,
                 cy - 0.52 * s);
  set_rgb(cr, hair);
  cairo_fill(cr);
  // Neck.
  set_rgb(cr, paint::kSkinShade);
  cairo_rectangle(cr, cx - 0.15 * s, cy + 0.3 * s, 0.3 * s, 0.5 * s);
  cairo_fill(cr);
  // Face, lit from the upper left.
  cairo_pattern_t* p =
      cairo_pattern_create_radial(cx - 0.08 * s, cy - 0.08 * s, 0.05 * s, cx, cy, 0.5 * s);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.95, 0.78, 0.58);
  cairo_pattern_add_color_stop_rgb(p, 0.6, paint::kSkin.r, paint::kSkin.g, paint::kSkin.b);
  cairo_pattern_add_color_stop_rgb(p, 1, paint::kSkinShade.r, paint::kSkinShade.g,
                                   paint::kSkinShade.b);
  ellipse(cr, cx, cy, 0.33 * s, 0.47 * s);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Hair parted in the middle over the forehead.
  set_rgb(cr, hair);
  cairo_move_to(cr, cx, cy - 0.42 * s);
  cairo_curve_to(cr, cx - 0.2 * s, cy - 0.42 * s, cx - 0.3 * s, cy - 0.3 * s, cx - 0.35 * s,
                 cy - 0.05 * s);
  cairo_line_to(cr, cx - 0.38 * s, cy - 0.5 * s);
  cairo_curve_to(cr, cx - 0.1 * s, cy - 0.62 * s, cx + 0.1 * s, cy - 0.62 * s, cx + 0.38 * s,
                 cy - 0.5 * s);
  cairo_line_to(cr, cx + 0.35 * s, cy - 0.05 * s);
  cairo_curve_to(cr, cx + 0.3 * s, cy - 0.3 * s, cx + 0.2 * s, cy - 0.42 * s, cx, cy - 0.42 * s);
  cairo_fill(cr);
  if (beard) {
    cairo_move_to(cr, cx - 0.33 * s, cy + 0.02 * s);
    cairo_curve_to(cr, cx - 0.32 * s, cy + 0.45 * s, cx - 0.12 * s, cy + 0.72 * s, cx,
                   cy + 0.78 * s);
    cairo_curve_to(cr, cx + 0.12 * s, cy + 0.72 * s, cx + 0.32 * s, cy + 0.45 * s, cx + 0.33 * s,
                   cy + 0.02 * s);
    cairo_curve_to(cr, cx + 0.25 * s, cy + 0.3 * s, cx + 0.15 * s, cy + 0.22 * s, cx,
                   cy + 0.24 * s);
    cairo_curve_to(cr, cx - 0.15 * s, cy + 0.22 * s, cx - 0.25 * s, cy + 0.3 * s, cx - 0.33 * s,
                   cy + 0.02 * s);
    set_rgb(cr, mix(hair, {0.45, 0.3, 0.18}, 0.3));
    cairo_fill(cr);
    set_rgb(cr, {0.62, 0.22, 0.16});
    ellipse(cr, cx, cy + 0.33 * s, 0.07 * s, 0.03 * s);
    cairo_fill(cr);
  }
  // Brows, eyes and the long nose.
  set_rgb(cr, {0.22, 0.10, 0.05});
  cairo_set_line_width(cr, std::max(0.5, 0.05 * s));
  cairo_move_to(cr, cx - 0.25 * s, cy - 0.12 * s);
  cairo_curve_to(cr, cx - 0.18 * s, cy - 0.18 * s, cx - 0.08 * s, cy - 0.17 * s, cx - 0.04 * s,
                 cy - 0.12 * s);
  cairo_move_to(cr, cx + 0.25 * s, cy - 0.12 * s);
  cairo_curve_to(cr, cx + 0.18 * s, cy - 0.18 * s, cx + 0.08 * s, cy - 0.17 * s, cx + 0.04 * s,
                 cy - 0.12 * s);
  cairo_stroke(cr);
  set_rgb(cr, {0.98, 0.94, 0.86});
  ellipse(cr, cx - 0.14 * s, cy - 0.03 * s, 0.085 * s, 0.045 * s);
  ellipse(cr, cx + 0.14 * s, cy - 0.03 * s, 0.085 * s, 0.045 * s);
  cairo_fill(cr);
  set_rgb(cr, {0.15, 0.07, 0.03});
  cairo_arc(cr, cx - 0.13 * s, cy - 0.03 * s, 0.045 * s, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_arc(cr, cx + 0.15 * s, cy - 0.03 * s, 0.045 * s, 0, 2 * M_PI);
  cairo_fill(cr);
  set_rgb(cr, paint::kSkinShade);
  cairo_set_line_width(cr, std::max(0.5, 0.045 * s));
  cairo_move_to(cr, cx - 0.02 * s, cy - 0.1 * s);
  cairo_line_to(cr, cx - 0.03 * s, cy + 0.15 * s);
  cairo_line_to(cr, cx + 0.05 * s, cy + 0.17 * s);
  cairo_stroke(cr);
}

void icon_robes(cairo_t* cr, double cx, double neck_y, double hw, double bottom, Rgb chiton,
                Rgb himation) {
  double sh = neck_y + 0.28 * hw;  // shoulder line
  cairo_move_to(cr, cx - 0.22 * hw, neck_y);
  cairo_curve_to(cr, cx - 0.6 * hw, neck_y + 0.05 * hw, cx - 0.95 * hw, sh - 0.1 * hw, cx - hw, sh + 0.2 * hw);
  cairo_line_to(cr, cx - 1.08 * hw, bottom);
  cairo_line_to(cr, cx + 1.08 * hw, bottom);
  cairo_line_to(cr, cx + hw, sh + 0.2 * hw);
  cairo_curve_to(cr, cx + 0.95 * hw, sh - 0.1 * hw, cx + 0.6 * hw, neck_y + 0.05 * hw, cx + 0.22 * hw, neck_y);
  cairo_close_path(cr);
  set_rgb(cr, chiton);
  cairo_fill_preserve(cr);
  set_rgb(cr, paint::kOutline);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // Gold band (clavus) down the right breast.
  set_rgb(cr, {0.92, 0.72, 0.30});
  cairo_set_line_width(cr, std::max(1.0, 0.1 * hw));
  cairo_move_to(cr, cx - 0.42 * hw, sh - 0.05 * hw);
  cairo_line_to(cr, cx - 0.48 * hw, bottom);
  cairo_stroke(cr);
  // Mantle over the left shoulder, sweeping across the body.
  cairo_move_to(cr, cx + 0.18 * hw, neck_y + 0.05 * hw);
  cairo_curve_to(cr, cx + 0.6 * hw, neck_y + 0.05 * hw, cx + 0.98 * hw, sh - 0.1 * hw, cx + hw, sh + 0.2 * hw);
  cairo_line_to(cr, cx + 1.08 * hw, bottom);
  cairo_line_to(cr, cx - 0.9 * hw, bottom);
  cairo_curve_to(cr, cx - 0.6 * hw, bottom - 0.55 * hw, cx - 0.1 * hw, sh + 0.9 * hw, cx + 0.25 * hw,
                 sh + 0.6 * hw);
  cairo_curve_to(cr, cx + 0.1 * hw, sh + 0.2 * hw, cx + 0.05 * hw, neck_y + 0.2 * hw, cx + 0.18 * hw,
                 neck_y + 0.05 * hw);
  set_rgb(cr, himation);
  cairo_fill_preserve(cr);
  set_rgb(cr, paint::kOutline);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // Folds: dark grooves in the mantle, gold light on the tunic.
  set_rgb(cr, himation * 0.5);
  cairo_set_line_width(cr, 0.8);
  for (int i = 0; i < 3; ++i) {
    double t = 0.3 + 0.22 * i;
    cairo_move_to(cr, cx + (0.3 + 0.2 * i) * hw, sh + 0.2 * hw);
    cairo_curve_to(cr, cx + (0.5 + 0.15 * i) * hw, sh + 0.6 * hw, cx + (0.2 + t) * hw, bottom - 0.4 * hw,
                   cx + (0.1 + t) * hw, bottom);
  }
  cairo_stroke(cr);
  set_rgb(cr, mix(himation, {1, 1, 1}, 0.35));
  cairo_set_line_width(cr, 0.6);
  cairo_move_to(cr, cx + 0.9 * hw, sh + 0.3 * hw);
  cairo_curve_to(cr, cx + 0.95 * hw, sh + 0.8 * hw, cx + 0.9 * hw, bottom - 0.5 * hw, cx + 0.95 * hw, bottom);
  cairo_stroke(cr);
  set_rgb(cr, {0.95, 0.76, 0.36}, 0.8);
  cairo_set_line_width(cr, 0.5);
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, cx - (0.75 - 0.12 * i) * hw, sh + (0.3 + 0.15 * i) * hw);
    cairo_line_to(cr, cx - (0.85 - 0.1 * i) * hw, sh + (1.0 + 0.1 * i) * hw);
  }
  cairo_stroke(cr);
}

void hand(cairo_t* cr, double x, double y, double size, double angle) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  set_rgb(cr, paint::kSkin);
  ellipse(cr, 0, 0, size * 0.42, size * 0.5);
  cairo_fill_preserve(cr);
  set_rgb(cr, paint::kSkinShade);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  cairo_move_to(cr, -size * 0.15, -size * 0.2);
  cairo_line_to(cr, -size * 0.15, size * 0.3);
  cairo_move_to(cr, size * 0.1, -size * 0.2);
  cairo_line_to(cr, size * 0.1, size * 0.3);
  cairo_set_line_width(cr, 0.4);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void chalice(cairo_t* cr, double cx, double top, double w, double h) {
  double hw = w / 2;
  cairo_move_to(cr, cx - hw, top);
  cairo_curve_to(cr, cx - hw, top + 0.3 * h, cx - 0.25 * hw, top + 0.42 * h, cx - 0.1 * hw,
                 top + 0.46 * h);
  cairo_line_to(cr, cx - 0.1 * hw, top + 0.56 * h);
  cairo_curve_to(cr, cx - 0.32 * hw, top + 0.58 * h, cx - 0.32 * hw, top + 0.66 * h, cx - 0.1 * hw,
                 top + 0.68 * h);
  cairo_line_to(cr, cx - 0.12 * hw, top + 0.84 * h);
  cairo_curve_to(cr, cx - 0.3 * hw, top + 0.9 * h, cx - 0.75 * hw, top + 0.94 * h, cx - 0.8 * hw, top + h);
  cairo_line_to(cr, cx + 0.8 * hw, top + h);
  cairo_curve_to(cr, cx + 0.75 * hw, top + 0.94 * h, cx + 0.3 * hw, top + 0.9 * h, cx + 0.12 * hw,
                 top + 0.84 * h);
  cairo_line_to(cr, cx + 0.1 * hw, top + 0.68 * h);
  cairo_curve_to(cr, cx + 0.32 * hw, top + 0.66 * h, cx + 0.32 * hw, top + 0.58 * h, cx + 0.1 * hw,
                 top + 0.56 * h);
  cairo_line_to(cr, cx + 0.1 * hw, top + 0.46 * h);
  cairo_curve_to(cr, cx + 0.25 * hw, top + 0.42 * h, cx + hw, top + 0.3 * h, cx + hw, top);
  cairo_close_path(cr);
  set_metal_gold(cr, cx - hw, cx + hw);
  cairo_fill_preserve(cr);
  set_rgb(cr, {0.35, 0.18, 0.05});
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  // The rim seen from slightly above, and the dark wine inside.
  ellipse(cr, cx, top, hw, 0.06 * h + 0.5);
  set_rgb(cr, {0.38, 0.06, 0.06});
  cairo_fill_preserve(cr);
  set_rgb(cr, {1.0, 0.88, 0.5});
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
}

}  // namespace artgen

namespace artgen {

void crucified(cairo_t* cr, double cx, double top, double h, double span, bool bowed) {
  double head_r = 0.065 * h;
  double hx = cx + (bowed ? 0.035 * h : 0), hy = top + head_r + (bowed ? 0.02 * h : 0);
  double sh = top + 0.17 * h;  // shoulders
  double arm_y = sh - 0.01 * h;
  Rgb skin{0.94, 0.86, 0.72}, shade{0.66, 0.52, 0.38};
  halo(cr, hx, hy, head_r * 1.9, true);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Arms, a little sagging.
  set_rgb(cr, shade);
  cairo_set_line_width(cr, 0.062 * h + 0.8);
  cairo_move_to(cr, cx - span / 2, arm_y - 0.01 * h);
  cairo_curve_to(cr, cx - span / 4, arm_y + 0.02 * h, cx - 0.1 * h, sh, cx, sh + 0.02 * h);
  cairo_curve_to(cr, cx + 0.1 * h, sh, cx + span / 4, arm_y + 0.02 * h, cx + span / 2, arm_y - 0.01 * h);
  cairo_stroke_preserve(cr);
  set_rgb(cr, skin);
  cairo_set_line_width(cr, 0.062 * h);
  cairo_stroke(cr);
  // Torso.
  cairo_move_to(cr, cx - 0.085 * h, sh);
  cairo_curve_to(cr, cx - 0.1 * h, sh + 0.15 * h, cx - 0.06 * h, sh + 0.25 * h, cx - 0.07 * h,
                 top + 0.5 * h);
  cairo_line_to(cr, cx + 0.07 * h, top + 0.5 * h);
  cairo_curve_to(cr, cx + 0.06 * h, sh + 0.25 * h, cx + 0.1 * h, sh + 0.15 * h, cx + 0.085 * h, sh);
  cairo_close_path(cr);
  cairo_pattern_t* body = cairo_pattern_create_linear(cx - 0.09 * h, 0, cx + 0.09 * h, 0);
  cairo_pattern_add_color_stop_rgb(body, 0, skin.r, skin.g, skin.b);
  cairo_pattern_add_color_stop_rgb(body, 0.55, skin.r * 0.95, skin.g * 0.92, skin.b * 0.88);
  cairo_pattern_add_color_stop_rgb(body, 1, shade.r, shade.g, shade.b);
  cairo_set_source(cr, body);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(body);
  set_rgb(cr, shade);
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  // Ribs and the line of the chest.
  set_rgb(cr, shade, 0.7);
  cairo_set_line_width(cr, 0.5);
  for (int i = 0; i < 3; ++i) {
    double y = sh + (0.06 + 0.05 * i) * h;
    cairo_move_to(cr, cx - 0.07 * h, y);
    cairo_curve_to(cr, cx - 0.04 * h, y - 0.02 * h, cx - 0.01 * h, y, cx, y + 0.01 * h);
    cairo_curve_to(cr, cx + 0.01 * h, y, cx + 0.04 * h, y - 0.02 * h, cx + 0.07 * h, y);
  }
  cairo_stroke(cr);
  // Legs together, knees slightly bent, feet one over the other.
  cairo_set_line_width(cr, 0.075 * h + 0.8);
  set_rgb(cr, shade);
  cairo_move_to(cr, cx - 0.025 * h, top + 0.55 * h);
  cairo_curve_to(cr, cx - 0.05 * h, top + 0.7 * h, cx + 0.025 * h, top + 0.75 * h, cx, top + 0.97 * h);
  cairo_move_to(cr, cx + 0.03 * h, top + 0.55 * h);
  cairo_curve_to(cr, cx + 0.05 * h, top + 0.7 * h, cx + 0.03 * h, top + 0.8 * h, cx + 0.01 * h, top + 0.97 * h);
  cairo_stroke_preserve(cr);
  set_rgb(cr, skin);
  cairo_set_line_width(cr, 0.075 * h);
  cairo_stroke(cr);
  // Loincloth.
  cairo_move_to(cr, cx - 0.085 * h, top + 0.47 * h);
  cairo_line_to(cr, cx + 0.085 * h, top + 0.47 * h);
  cairo_line_to(cr, cx + 0.1 * h, top + 0.6 * h);
  cairo_line_to(cr, cx + 0.02 * h, top + 0.64 * h);
  cairo_line_to(cr, cx - 0.095 * h, top + 0.6 * h);
  cairo_close_path(cr);
  set_rgb(cr, {0.97, 0.96, 0.92});
  cairo_fill_preserve(cr);
  set_rgb(cr, {0.6, 0.6, 0.62});
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  // Head and hair.
  // Hair falls forward over the bowed head, beard at the chin.
  set_rgb(cr, paint::kHair);
  ellipse(cr, hx - 0.1 * head_r, hy - 0.1 * head_r, head_r * 0.95, head_r * 1.05);
  cairo_fill(cr);
  cairo_move_to(cr, hx - 0.9 * head_r, hy);
  cairo_curve_to(cr, hx - 1.0 * head_r, hy + 1.2 * head_r, hx - 0.6 * head_r, hy + 1.6 * head_r,
                 hx - 0.3 * head_r, hy + 1.8 * head_r);
  cairo_line_to(cr, hx + 0.2 * head_r, hy + 0.5 * head_r);
  cairo_close_path(cr);
  cairo_fill(cr);
  set_rgb(cr, skin);
  ellipse(cr, hx + 0.22 * head_r, hy + 0.12 * head_r, head_r * 0.58, head_r * 0.78);
  cairo_fill(cr);
  set_rgb(cr, paint::kHair);
  ellipse(cr, hx + 0.25 * head_r, hy + 0.78 * head_r, head_r * 0.42, head_r * 0.28);
  cairo_fill(cr);
}

}  // namespace artgen
