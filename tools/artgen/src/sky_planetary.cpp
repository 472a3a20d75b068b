// A planetary nebula: the shed shells of a dying star, blown into two
// lobes either side of a bright waist. Ionised oxygen glows blue-green
// inside, nitrogen red-gold at the shells' edges, a faint blue halo round.
#include <cmath>

#include "exposure.hpp"
#include "noise.hpp"
#include "pictures.hpp"
#include "stars.hpp"

namespace artgen {

void draw_planetary_nebula(Canvas& c) {
  Rng rng(404);
  const double cx = 81.5, cy = 97, axis = 0.32;  // the lobes' axis, from the vertical
  const double ca = std::cos(axis), sa = std::sin(axis);
  const double lobe_offset = 36, lobe_length = 40, lobe_width = 31;
  star_field(c, rng, 700, 0.7);
  expose_over(
      c, 3,
      [&](double x, double y, Rgb& l, double& ab) {
        double dx = x - cx, dy = y - cy;
        // u across the axis, v along it; a gentle warp makes the shells ragged.
        double u = dx * ca + dy * sa, v = -dx * sa + dy * ca;
        u += 5.0 * fbm2(x * 0.04, y * 0.04, 3, 401);
        v += 5.0 * fbm2(x * 0.04 + 7, y * 0.04, 3, 402);
        double q = 1e9;      // 1 on a lobe's shell, below inside
        double tipward = 0;  // 0 at the waist, 1 at a lobe's far end
        for (double side : {-1.0, 1.0}) {
          double along = v * side;
          double pinch = 0.5 + 0.5 * std::sqrt(std::clamp(along / lobe_offset, 0.0, 1.0));
          double lu = u / (lobe_width * pinch), lv = (along - lobe_offset) / lobe_length;
          if (along < lobe_offset) lv *= 0.85;
          double d = std::sqrt(lu * lu + lv * lv);
          if (d < q) {
            q = d;
            tipward = std::clamp(lv, 0.0, 1.0);
          }
        }
        q += 0.07 * fbm2(x * 0.11, y * 0.11, 3, 405);
        double r = std::hypot(u, v) / (lobe_offset + lobe_length);
        double tex = 0.7 + 0.6 * fbm2(x * 0.07, y * 0.07, 5, 403);
        double fil = ridged2(x * 0.05, y * 0.05, 4, 404);
        // Gas is densest and hottest near the star; the shells thin out and
        // break up towards the lobes' far ends.
        double inside = (1 - smoothstep(0.7, 1.02, q)) * (0.25 + 1.1 * std::exp(-r * 2.6));
        double shell = std::exp(-std::pow((q - 0.96) / 0.11, 2)) * (1 - 0.6 * smoothstep(0.2, 0.9, tipward));
        double rim = std::exp(-std::pow((q - 1.07) / 0.07, 2)) * (1 - 0.5 * tipward);
        double halo = q > 1 ? std::exp(-(q - 1) * 2.4) : 1.0;
        Rgb hot{0.70, 0.95, 0.95}, oxygen{0.16, 0.72, 0.82}, deep{0.18, 0.32, 0.95};
        Rgb nitrogen{1.0, 0.45, 0.32};
        Rgb gas = mix(hot, oxygen, smoothstep(0.05, 0.35, r));
        gas = mix(gas, deep, smoothstep(0.5, 1.0, r));
        l = gas * (inside * tex + 0.9 * shell * (0.35 + 1.0 * fil)) +
            nitrogen * (1.0 * rim * (0.15 + 1.3 * fil * fil)) + deep * (0.16 * halo * tex) +
            nitrogen * (0.18 * halo * fil * fil * smoothstep(0.9, 1.1, q));
        // The bright waist: a ring of gas round the star, seen slanted, with
        // its dust lane in front.
        double tu = u / 15, tv = v / 5.5;
        double tr = std::sqrt(tu * tu + tv * tv);
        double waist = std::exp(-std::pow((tr - 0.8) / 0.35, 2));
        l += Rgb{0.75, 0.95, 0.95} * (1.3 * waist * tex);
        double lane = std::exp(-std::pow((v - 1.2) / 1.8, 2)) * (1 - smoothstep(0.9, 1.3, std::fabs(tu)));
        double a = 0.75 * lane * smoothstep(0.25, 0.5, std::fabs(tu));
        // Everything fades out well inside the picture's edges.
        double edge = std::min({x, y, c.width() - x, c.height() - y});
        double keep = smoothstep(kMargin + 2, kMargin + 16, edge);
        l = l * ((1 - a) * keep);
        ab = a;
      },
      1.0);
  // The white dwarf in the middle and a few stars in front.
  star(c, cx, cy, 0.95, {0.85, 0.92, 1.0});
  for (int i = 0; i < 6; ++i) star(c, rng.range(15, 148), rng.range(15, 179), rng.range(0.5, 0.85), star_tint(rng));
  c.feather(4);
}

}  // namespace artgen
