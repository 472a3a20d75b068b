// The earth is a per-pixel shader (blotches of damp and dry, fine grain,
// patches of moss); the rotted leaves and twigs are drawn over it dimmed,
// so the bright fallen leaves lie on top of a floor with depth.
#include "forest_floor.hpp"

#include <cmath>

#include "leaves.hpp"
#include "noise.hpp"
#include "ornament.hpp"

namespace artgen {

void forest_floor(Canvas& c, Rng& rng) {
  const double W = c.width(), H = c.height(), m = kMargin;
  // Fading to black over a few pixels at the sides, more at the ends.
  auto fade = [&](double x, double y) {
    return smoothstep(0, 9, std::min(x - m, W - m - x)) * smoothstep(0, 3.5, std::min(y - m, H - m - y));
  };
  c.paint(
      2,
      [&](double x, double y) -> Rgba {
        const double blotch = fbm2(x * 0.11, y * 0.16, 4, 5051), grain = fbm2(x * 0.9, y * 0.9, 3, 5052);
        Rgb earth = mix(Rgb{0.055, 0.040, 0.028}, Rgb{0.15, 0.11, 0.075}, clamp01(0.5 + 0.7 * blotch));
        const double moss = smoothstep(0.25, 0.55, fbm2(x * 0.07 + 31, y * 0.2, 3, 5053));
        earth = mix(earth, Rgb{0.08, 0.11, 0.045} * (0.8 + 0.5 * clamp01(0.5 + grain)), 0.7 * moss);
        earth = earth * (0.8 + 0.4 * clamp01(0.5 + 0.8 * grain));
        return {earth * fade(x, y), 1};
      },
      int(m), int(m), int(W - m), int(H - m));
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_rectangle(cr, m, m, W - 2 * m, H - 2 * m);
  cairo_clip(cr);
  // Last year's leaves, rotted dark and half sunk in the earth.
  const LeafKind kinds[] = {LeafKind::kOak, LeafKind::kBeech, LeafKind::kMaple, LeafKind::kLime, LeafKind::kBirch};
  for (double x = m + rng.range(0, 10); x < W - m; x += rng.range(9, 20)) {
    const LeafKind kind = kinds[rng.below(5)];
    const double y = rng.range(m + 2, H - m - 2), size = rng.range(12, 22);
    const double shade = rng.range(0.6, 1.0) * fade(x, y);
    const LeafLook old{Rgb{0.26, 0.18, 0.11} * shade, Rgb{0.11, 0.08, 0.05} * shade, {}, 0, 0.6, 3, 0, 0.4};
    cairo_push_group(cr);
    leaf(cr, kind, x, y, size, rng.range(-3.1, 3.1), old, 300 + int(x), {rng.range(-0.3, 0.3), 1, 0, false});
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, rng.range(0.45, 0.75));
  }
  // A few twigs, grey-brown, lit along their upper side.
  for (double x = m + rng.range(20, 60); x < W - m - 20; x += rng.range(70, 150)) {
    const double y = rng.range(m + 4, H - m - 4), a = rng.range(-0.5, 0.5), len = rng.range(14, 30);
    const double bend = rng.range(-3.0, 3.0), f = fade(x, y);
    for (int pass = 0; pass < 2; ++pass) {
      cairo_move_to(cr, x, y + pass * -0.25);
      cairo_curve_to(cr, x + len * 0.35 * std::cos(a), y + len * 0.35 * std::sin(a) + bend, x + len * 0.7 * std::cos(a),
                     y + len * 0.7 * std::sin(a) - bend, x + len * std::cos(a), y + len * std::sin(a));
      set_rgb(cr, pass ? Rgb{0.25, 0.20, 0.15} * f : Rgb{0.12, 0.09, 0.065} * f);
      cairo_set_line_width(cr, pass ? 0.35 : rng.range(0.8, 1.2));
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
}

void soft_shadow(cairo_t* cr, const std::vector<LeafPt>& outline, double strength) {
  // Several fills spread about the shadow's centre make its penumbra.
  const double offsets[][3] = {{0.5, 0.6, 0.30}, {1.1, 1.3, 0.16}, {1.6, 1.0, 0.10},
                               {0.8, 1.9, 0.10}, {1.9, 1.9, 0.08}, {0.2, 1.4, 0.08}};
  for (auto& o : offsets) {
    cairo_move_to(cr, outline[0].x + o[0], outline[0].y + o[1]);
    for (const LeafPt& q : outline) cairo_line_to(cr, q.x + o[0], q.y + o[1]);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, o[2] * strength);
    cairo_fill(cr);
  }
}

}  // namespace artgen
