// A planetary nebula: the shed shells of a dying star, blown into two
// lobes either side of a dusty torus seen edge-on. Ionised oxygen glows
// blue-green inside, threaded with filaments and knots; nitrogen glows
// red-orange in a clumpy rim with streamers; a faint blue halo round.
#include <algorithm>
#include <cmath>

#include "exposure.hpp"
#include "noise.hpp"
#include "pictures.hpp"
#include "stars.hpp"

namespace artgen {
namespace {

// Dust of the torus round the star's waist, seen edge-on: a band across
// the axis, thickest at the star, its edges torn into soft clumps and its
// ends thinning out beyond the lobes' necks. u across the axis, v along it.
double torus_dust(double u, double v, double x, double y) {
  double centre = 0.8 + 1.6 * fbm2(u * 0.07, 3.7, 2, 411) + 0.6 * fbm2(x * 0.22, y * 0.22, 2, 412);
  double half = 5.4 * (1 + 0.4 * fbm2(u * 0.09, 8.1, 2, 413)) * (1 - 0.55 * smoothstep(0, 26, std::fabs(u)));
  double t = (v - centre) / half + 0.35 * fbm2(x * 0.3, y * 0.3, 2, 416);
  double ends = 1 - smoothstep(18, 30, std::fabs(u) + 5 * fbm2(x * 0.1, y * 0.1, 2, 414));
  double clumps = std::exp(0.7 * fbm2(x * 0.18, y * 0.18, 3, 415));
  return std::exp(-t * t) * ends * clumps;
}

// Knots: small round clumps of denser gas, one at most in each cell of a
// coarse grid, at a seeded place and of seeded size and brightness.
double knots_at(double x, double y) {
  const double cell = 4.5;
  int ix = int(std::floor(x / cell)), iy = int(std::floor(y / cell));
  double sum = 0;
  for (int j = iy - 1; j <= iy + 1; ++j)
    for (int i = ix - 1; i <= ix + 1; ++i) {
      if (hash01(i, j, 431) > 0.25) continue;
      double kx = (i + hash01(i, j, 432)) * cell, ky = (j + hash01(i, j, 433)) * cell;
      double rad = 0.5 + 0.9 * hash01(i, j, 434), d2 = (x - kx) * (x - kx) + (y - ky) * (y - ky);
      sum += (0.3 + 0.7 * hash01(i, j, 435)) * std::exp(-d2 / (rad * rad));
    }
  return sum;
}

}  // namespace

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
        // u across the axis, v along it; a warp makes the shells ragged.
        double u0 = dx * ca + dy * sa, v0 = -dx * sa + dy * ca;
        double u = u0 + 5.0 * fbm2(x * 0.04, y * 0.04, 3, 401) + 1.2 * fbm2(x * 0.15, y * 0.15, 2, 406);
        double v = v0 + 5.0 * fbm2(x * 0.04 + 7, y * 0.04, 3, 402) + 1.2 * fbm2(x * 0.15 + 7, y * 0.15, 2, 407);
        double q = 1e9;      // 1 on a lobe's shell, below inside
        double tipward = 0;  // 0 at the waist, 1 at a lobe's far end
        double lobe = 1;     // which lobe: -1 or 1
        for (double side : {-1.0, 1.0}) {
          double along = v * side;
          double pinch = 0.5 + 0.5 * std::sqrt(std::clamp(along / lobe_offset, 0.0, 1.0));
          double lu = u / (lobe_width * pinch), lv = (along - lobe_offset) / lobe_length;
          if (along < lobe_offset) lv *= 0.85;
          double d = std::sqrt(lu * lu + lv * lv);
          if (d < q) {
            q = d;
            tipward = std::clamp(lv, 0.0, 1.0);
            lobe = side;
          }
        }
        q += 0.07 * fbm2(x * 0.11, y * 0.11, 3, 405);
        double r = std::hypot(u0, v0) / (lobe_offset + lobe_length);
        // Seen from the star: filaments run outwards along the flow, and
        // arcs of older shells cross them.
        double ang = std::atan2(u0, v0 * lobe) + 0.1 * fbm2(x * 0.05, y * 0.05, 2, 420);
        double radial = ridged2(ang * 8 + 3 * lobe, r * 1.6, 3, 408) * smoothstep(0.15, 0.55, r);
        double arcs = ridged2(q * 7 + 0.4 * fbm2(x * 0.05, y * 0.05, 2, 409), ang * 2.5, 2, 410);
        double broken = smoothstep(-0.1, 0.5, fbm2(x * 0.08 + 3, y * 0.08, 2, 421));
        double fil = 0.6 * radial * radial * (0.4 + broken) + 0.4 * arcs * arcs * broken;
        double tex = std::exp(1.1 * fbm2(x * 0.06, y * 0.06, 5, 403));
        // The lobes are hollow: faint in the middle, their walls bright,
        // the gas densest and hottest near the star, one side brighter.
        double inside = (1 - smoothstep(0.72, 1.02, q));
        double wall = smoothstep(0.35, 0.95, q) * inside;
        // Knots gather in strings and patches on the walls.
        double knots =
            knots_at(x, y) * (0.3 + radial) * wall * smoothstep(0.0, 0.5, fbm2(x * 0.04 + 9, y * 0.04, 2, 436));
        double glow = inside * (0.08 + 0.95 * std::exp(-r * 2.8)) + 0.7 * wall;
        glow *= (0.5 + 1.0 * fil) * tex * (1 + 0.25 * lobe * 0.5 + 0.2 * smoothstep(-20, 20, u0));
        double shell = std::exp(-std::pow((q - 0.96) / 0.1, 2)) * (1 - 0.6 * smoothstep(0.2, 0.9, tipward));
        // The red rim: clumps of nitrogen, thick in places, gone in others,
        // and streamers blown out past it.
        double clump = smoothstep(-0.15, 0.55, fbm2(x * 0.13, y * 0.13, 3, 417));
        double rq = q + 0.06 * fbm2(x * 0.3, y * 0.3, 2, 418);
        double rim = std::exp(-std::pow((rq - 1.06) / (0.04 + 0.05 * clump), 2)) * (0.15 + 1.5 * clump * clump);
        double streamer = std::pow(ridged2(ang * 10 + 5 * lobe, r * 1.5, 2, 419), 4) * broken;
        double beyond = q > 1 ? std::exp(-(q - 1) * 6) : 1.0;
        double streamers = streamer * beyond * smoothstep(0.95, 1.08, q) * (0.4 + clump);
        double halo = q > 1 ? std::exp(-(q - 1) * 2.4) : 1.0;
        Rgb hot{0.70, 0.95, 0.95}, oxygen{0.16, 0.72, 0.82}, deep{0.18, 0.32, 0.95};
        Rgb nitrogen{1.0, 0.42, 0.24};
        Rgb gas = mix(hot, oxygen, smoothstep(0.05, 0.35, r));
        gas = mix(gas, deep, smoothstep(0.5, 1.0, r));
        l = gas * (glow + 0.8 * shell * (0.3 + 1.1 * fil) + 1.8 * knots) +
            nitrogen * (1.6 * rim * (0.5 + 0.8 * fil) + 1.2 * streamers) + deep * (0.14 * halo * tex) +
            nitrogen * (0.15 * halo * fil * smoothstep(0.9, 1.1, q));
        // The bright inner ring round the star, behind the torus.
        double tu = u0 / 15, tv = v0 / 5.5;
        double tr = std::sqrt(tu * tu + tv * tv);
        l += Rgb{0.75, 0.95, 0.95} * (1.1 * std::exp(-std::pow((tr - 0.8) / 0.4, 2)) * tex);
        // The torus dims what lies behind it and glows faintly red-brown
        // where the star lights its inner edge.
        double dust = torus_dust(u0, v0, x, y);
        double a = 1 - std::exp(-2.4 * dust);
        l = l * (1 - a) + Rgb{0.55, 0.28, 0.16} * (0.3 * dust * (1 - dust) * (0.5 + std::exp(-std::fabs(u0) / 8)));
        // Everything fades out well inside the picture's edges.
        double edge = std::min({x, y, c.width() - x, c.height() - y});
        double keep = smoothstep(kMargin + 2, kMargin + 16, edge);
        l = l * keep;
        ab = a * keep;
      },
      1.0);
  // The white dwarf glimmering through the torus, and a few stars in front.
  star(c, cx, cy, 0.6, {0.85, 0.92, 1.0});
  for (int i = 0; i < 6; ++i) star(c, rng.range(15, 148), rng.range(15, 179), rng.range(0.5, 0.85), star_tint(rng));
  c.feather(4);
}

}  // namespace artgen
