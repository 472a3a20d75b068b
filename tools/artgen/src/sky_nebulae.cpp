// The red emission nebula ringed round its young cluster, with dark
// globules and trunks reaching in from the shell.
#include <cmath>
#include <tuple>
#include <vector>

#include "exposure.hpp"
#include "globules.hpp"
#include "noise.hpp"
#include "pictures.hpp"
#include "stars.hpp"

namespace artgen {

void draw_red_nebula(Canvas& c) {
  Rng rng(707);
  const double cx = 86, cy = 97;
  // A field along the Milky Way: denser in a band across the picture and
  // in drifts, thinner in dark patches.
  auto crowd = [&](double x, double y) {
    double band = std::exp(-std::pow((x * 0.45 - y * 0.9 + 40) / 70, 2));
    return clamp01(0.35 + 0.65 * band + 0.45 * fbm2(x * 0.03, y * 0.03, 3, 70));
  };
  // Faint stars by the thousand, fewer of each brighter kind, as a deep
  // exposure of the Milky Way shows them.
  star_field(c, rng, 1900, 0.16, crowd);
  star_field(c, rng, 420, 0.38, crowd);
  star_field(c, rng, 40, 0.75, crowd);
  const GlobuleField globules{cx + 2, cy - 2, 79};
  expose_over(
      c, 2,
      [&](double x, double y, Rgb& l, double& ab) {
        double dx = x - cx, dy = y - cy;
        // The shell is lopsided: wider to the upper right, its outer edge
        // frayed, the cavity an irregular oval a little off the centre.
        double wx = dx + 10 * fbm2(x * 0.022, y * 0.022, 4, 71);
        double wy = dy + 10 * fbm2(x * 0.022, y * 0.022 + 5, 4, 72);
        double a = std::atan2(wy, wx);
        double r = std::hypot(wx * 0.96, wy * 1.08);
        double inner = 17 + 4 * std::sin(a * 2 + 0.7) + 3 * std::sin(a * 3 - 1.1) +
                       5 * fbm2(std::cos(a) * 2.5 - 6, std::sin(a) * 2.5, 3, 85);
        // The outer edge is ragged at several sizes: broad lobes and bays,
        // and short tongues of gas.
        double outer = 53 + 6 * std::sin(a + 0.6) + 5 * std::sin(a * 2 - 2.0) +
                       10 * fbm2(std::cos(a) * 3, std::sin(a) * 3, 3, 79) +
                       7 * fbm2(std::cos(a) * 5 + 4, std::sin(a) * 5, 3, 80) + 6 * fbm2(x * 0.08, y * 0.08, 2, 81);
        double shell = smoothstep(inner - 7, inner + 10, r) * (1 - smoothstep(outer - 9, outer + 4, r));
        // Gas at three sizes: broad clumps, filaments, fine mottling.
        double clumps = 0.55 + 0.7 * fbm2(x * 0.035, y * 0.035, 4, 73);
        double fil = ridged2(x * 0.045 + 3, y * 0.045, 5, 74);
        double mottle = 0.85 + 0.3 * fbm2(x * 0.16, y * 0.16, 2, 76);
        // Fine turbulent texture close up: filaments of a warped noise field,
        // folded in two dimensions, not combed in any one direction.
        double wx2 = x * 0.09 + 2.2 * fbm2(x * 0.04 + 13, y * 0.04, 3, 94);
        double wy2 = y * 0.09 + 2.2 * fbm2(x * 0.04, y * 0.04 - 13, 3, 95);
        double threads = ridged2(wx2 + 11, wy2, 4, 90);
        double gas =
            shell * std::max(0.0, clumps) * (0.55 + 0.9 * fil * fil) * (0.75 + 0.45 * threads * threads) * mottle;
        // Wisps trail out beyond the shell's edge.
        gas += 0.6 * fil * fil * fil * smoothstep(outer - 10, outer, r) * (1 - smoothstep(outer, outer + 22, r)) *
               std::max(0.0, clumps);
        // Outlying wisps: faint loose filaments well beyond the edge, in a
        // few directions only.
        double loose = ridged2(x * 0.03 - 17, y * 0.03 + 8, 4, 82);
        gas += 0.7 * std::pow(loose, 4) * smoothstep(0.0, 0.5, fbm2(std::cos(a) * 2 + 9, std::sin(a) * 2, 2, 83)) *
               smoothstep(outer - 6, outer + 4, r) * (1 - smoothstep(outer + 10, outer + 34, r));
        // The inner face of the shell glows brightest where the cluster's
        // light strikes it; a faint haze fills the cavity.
        double face = std::exp(-std::pow((r - inner - 5) / 5, 2)) * (0.55 + 0.45 * std::sin(a * 2 + 2.1)) *
                      (0.6 + 0.8 * smoothstep(-0.3, 0.4, fbm2(x * 0.07, y * 0.07 + 3, 3, 86)));
        double cavity = 0.2 * (1 - smoothstep(inner - 2, inner + 8, r)) * (0.6 + 0.5 * fbm2(x * 0.06, y * 0.06, 3, 87));
        // Kept inside the frame by a fade whose edge is itself roughened,
        // so no oval shows.
        double e =
            std::hypot(dx / (cx - kMargin), dy / (cy - kMargin)) * (1 + 0.12 * fbm2(x * 0.03 + 40, y * 0.03, 3, 84));
        double fade = 1 - smoothstep(0.78, 1.0, e);
        // The gas thins outward from the ionised inner face.
        gas *= 1.2 - 0.55 * smoothstep(inner, outer, r);
        gas = (gas + 0.7 * face * shell + cavity) * fade;
        // Hydrogen red throughout, a little warmer or bluer from place to
        // place, and pink-white where the gas is densest.
        double hue = fbm2(x * 0.025 - 9, y * 0.025 + 4, 3, 93);
        Rgb hydrogen = mix(Rgb{1.0, 0.08, 0.20}, Rgb{1.0, 0.14, 0.12}, smoothstep(-0.3, 0.3, hue));
        l = hydrogen * (1.5 * gas) + Rgb{1.0, 0.60, 0.66} * (0.45 * gas * gas) +
            Rgb{0.55, 0.45, 0.35} * (0.5 * cavity * fade);
        // Dark globules and trunks: dust reaching in from the shell towards
        // the cluster, long along the radius, with rims lit on the inner side.
        // Broad patches of dust in the shell, warped in two dimensions like
        // the gas, so nothing in it points at the cluster like a brush.
        double patches = fbm2(x * 0.04 + 1.5 * fbm2(x * 0.02, y * 0.02, 2, 96), y * 0.04 - 6, 4, 75);
        double dust = 0.8 * smoothstep(0.25, 0.6, patches) * smoothstep(inner + 2, inner + 12, r) *
                      (1 - smoothstep(outer - 4, outer + 8, r));
        double glob = 0, glob_rim = 0;
        globules_at(globules, x, y, glob, glob_rim);
        double lanes = smoothstep(0.3, 0.55, fbm2(x * 0.03 + 7, y * 0.03, 4, 77)) *
                       smoothstep(outer - 30, outer - 5, r) * (1 - smoothstep(outer + 5, outer + 25, r));
        dust = std::max(dust, 0.8 * lanes);
        // Thin dark filaments winding through the shell, some crossing the
        // bright inner face: dust seen edge-on.
        double strands = std::pow(ridged2(x * 0.06 + 31, y * 0.06 - 4, 4, 91), 3) *
                         smoothstep(0.0, 0.4, fbm2(x * 0.02 - 3, y * 0.02, 3, 92)) * shell;
        dust = std::max(dust, 0.75 * strands);
        dust = std::max(dust, glob);
        double rim = glob_rim * shell;
        l = l * (1 - 0.92 * dust) + Rgb{1.0, 0.30, 0.30} * (0.8 * rim * fade);
        ab = 0.75 * dust * fade;
      },
      1.25);
  // The young cluster in the cavity: half a dozen hot blue-white stars,
  // each its own point, one foreground giant among them orange, and a
  // scatter of fainter members round them.
  const double cluster[][3] = {{-5, -4, 1.0}, {6, -9, 0.85},  {10, 3, 0.9},   {-3, 8, 0.75},  {-12, 4, 0.6},
                               {3, 1, 0.55},  {15, -5, 0.5},  {-8, -13, 0.5}, {7, 12, 0.45},  {-15, -6, 0.4},
                               {12, 9, 0.35}, {0, -15, 0.35}, {-1, -7, 0.25}, {9, -2, 0.22},  {-7, 1, 0.22},
                               {4, 6, 0.2},   {-10, 10, 0.2}, {17, 2, 0.18},  {-4, 13, 0.18}, {13, -12, 0.16}};
  for (auto& s : cluster) {
    const bool giant = s[0] == 6;
    const Rgb tint = giant ? Rgb{1.0, 0.80, 0.58} : mix(Rgb{0.70, 0.80, 1.0}, Rgb{1, 1, 1}, 0.3 * s[2]);
    star(c, cx + 2 + s[0], cy - 2 + s[1], s[2], tint);
  }
  c.feather(4);
}

}  // namespace artgen
