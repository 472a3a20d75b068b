// Gas clouds: the blue reflection haze of a young cluster and a red
// emission nebula ringed round its cluster.
#include <cmath>
#include <tuple>
#include <vector>

#include "exposure.hpp"
#include "noise.hpp"
#include "pictures.hpp"
#include "stars.hpp"

namespace artgen {
namespace {

// Big soft glow around a bright star, wider than the star's own halo.
void star_glow(Canvas& c, double x, double y, double size, Rgb tint) {
  c.glow([&](double px, double py) {
    double d = std::hypot(px - x, py - y);
    return tint * (0.35 * std::exp(-d / size));
  });
}

}  // namespace

void draw_blue_cluster(Canvas& c) {
  Rng rng(202);
  star_field(c, rng, 380, 0.6);
  // The seven sisters and a few more, in their familiar little dipper.
  const double sisters[][3] = {{96, 74, 1.35}, {138, 78, 1.05}, {142, 66, 0.8}, {80, 90, 1.0}, {58, 74, 1.1},
                               {72, 56, 1.05}, {60, 44, 0.85},  {50, 57, 0.75}, {74, 40, 0.6}, {112, 96, 0.55},
                               {122, 60, 0.5}, {90, 112, 0.45}, {38, 96, 0.5}};
  expose_over(c, 2, [&](double x, double y, Rgb& l, double&) {
    double haze = 0;
    for (auto& s : sisters) {
      double d = std::hypot(x - s[0], y - s[1]);
      haze += s[2] * std::exp(-d / 15);
    }
    // Streaky wisps running diagonally, as the dust drifts past the stars.
    double sx = x * 0.8 + y * 0.5, sy = -x * 0.5 + y * 0.8;
    double wisp = ridged2(sx * 0.02, sy * 0.09, 5, 21);
    double base = 0.5 + 0.5 * fbm2(x * 0.02, y * 0.02, 4, 22);
    double v = haze * (0.15 + 1.0 * wisp * wisp) * base;
    l = Rgb{0.16, 0.32, 0.85} * (0.5 * v);
  });
  // The brightest sisters much brighter than the rest, so the pattern
  // stands out: flux grows faster than the listed magnitude.
  for (auto& s : sisters) {
    double f = std::pow(s[2], 1.6);
    star_glow(c, s[0], s[1], 2.5 + 4 * f, Rgb{0.45, 0.65, 1.0} * (1.2 * f * s[2]));
    star(c, s[0], s[1], 1.25 * f, {0.78, 0.87, 1.0});
  }
  c.feather(4);
}

void draw_red_nebula(Canvas& c) {
  Rng rng(707);
  const double cx = 86, cy = 97;
  // A field along the Milky Way: denser in a band across the picture and
  // in drifts, thinner in dark patches.
  auto crowd = [&](double x, double y) {
    double band = std::exp(-std::pow((x * 0.45 - y * 0.9 + 40) / 70, 2));
    return clamp01(0.35 + 0.65 * band + 0.45 * fbm2(x * 0.03, y * 0.03, 3, 70));
  };
  star_field(c, rng, 900, 0.5, crowd);
  star_field(c, rng, 1100, 0.2, crowd);
  expose_over(
      c, 2,
      [&](double x, double y, Rgb& l, double& ab) {
        double dx = x - cx, dy = y - cy;
        // The shell is lopsided: wider to the upper right, its outer edge
        // frayed, the cavity an irregular oval a little off the centre.
        double wx = dx + 10 * fbm2(x * 0.022, y * 0.022, 4, 71);
        double wy = dy + 10 * fbm2(x * 0.022, y * 0.022 + 5, 4, 72);
        double a = std::atan2(wy, wx);
        double r = std::hypot(wx * 1.05, wy * 0.95);
        double inner = 17 + 4 * std::sin(a * 2 + 0.7) + 3 * std::sin(a * 3 - 1.1);
        double outer =
            58 + 7 * std::sin(a + 0.6) + 5 * std::sin(a * 2 - 2.0) + 10 * fbm2(std::cos(a) * 3, std::sin(a) * 3, 3, 79);
        double shell = smoothstep(inner - 5, inner + 9, r) * (1 - smoothstep(outer - 14, outer + 6, r));
        // Gas at three sizes: broad clumps, filaments, fine mottling.
        double clumps = 0.55 + 0.7 * fbm2(x * 0.035, y * 0.035, 4, 73);
        double fil = ridged2(x * 0.045 + 3, y * 0.045, 5, 74);
        double mottle = 0.85 + 0.3 * fbm2(x * 0.16, y * 0.16, 2, 76);
        // Fine threads of glowing gas, combed roughly round the shell, that
        // give the photograph its texture close up.
        double ca = std::cos(a), sa = std::sin(a);
        double threads = ridged2((dx * ca + dy * sa) * 0.05 + 11, (-dx * sa + dy * ca) * 0.16, 4, 90);
        double gas = shell * std::max(0.0, clumps) * (0.55 + 0.9 * fil * fil) * (0.55 + 0.8 * threads * threads) * mottle;
        // Wisps trail out beyond the shell's edge.
        gas += 0.6 * fil * fil * fil * smoothstep(outer - 10, outer, r) * (1 - smoothstep(outer, outer + 22, r)) *
               std::max(0.0, clumps);
        // The inner face of the shell glows brightest where the cluster's
        // light strikes it; a faint haze fills the cavity.
        double face = std::exp(-std::pow((r - inner - 6) / 6, 2)) * (0.5 + 0.5 * std::sin(a * 2 + 2.1));
        double cavity = 0.12 * (1 - smoothstep(inner - 2, inner + 8, r));
        double e = std::hypot(dx / (cx - kMargin), dy / (cy - kMargin));
        double fade = 1 - smoothstep(0.7, 0.95, e);
        gas = (gas + 0.5 * face * shell + cavity) * fade;
        // Hydrogen red throughout, a little warmer or bluer from place to
        // place, and pink-white where the gas is densest.
        double hue = fbm2(x * 0.025 - 9, y * 0.025 + 4, 3, 93);
        Rgb hydrogen = mix(Rgb{1.0, 0.08, 0.20}, Rgb{1.0, 0.14, 0.12}, smoothstep(-0.3, 0.3, hue));
        l = hydrogen * (1.5 * gas) + Rgb{1.0, 0.60, 0.66} * (0.45 * gas * gas) +
            Rgb{0.55, 0.45, 0.35} * (0.5 * cavity * fade);
        // Dark globules and trunks: dust reaching in from the shell towards
        // the cluster, long along the radius, with rims lit on the inner side.
        // Noise on the direction (as a point on a circle, so it has no seam)
        // and, slowly, on the distance: a few broad trunks, not streaks.
        double ra = std::atan2(dy, dx);
        double trunks = fbm2(std::cos(ra) * 2.2 + r * 0.025, std::sin(ra) * 2.2 - r * 0.01, 3, 75);
        double reach_in = inner + 6 + 14 * hash01(int(std::floor((ra + M_PI) * 2)), 0, 78);
        double dust = 0.9 * smoothstep(0.3, 0.5, trunks) * smoothstep(reach_in - 3, reach_in + 4, r) *
                      (1 - smoothstep(outer - 4, outer + 8, r));
        // Globules: soft dark knots of dust, ragged at the edge and drawn
        // out into a faint tail away from the cluster, a lit rim on the
        // side facing it.
        double glob = 0, glob_rim = 0;
        for (auto [gx, gy, gr] : {std::tuple{cx + 24.0, cy - 22.0, 3.4},
                                  {cx - 28.0, cy + 10.0, 2.8},
                                  {cx + 8.0, cy + 32.0, 2.4},
                                  {cx - 15.0, cy - 30.0, 2.6},
                                  {cx + 31.0, cy + 15.0, 2.0}}) {
          double ox = gx - cx, oy = gy - cy, ol = std::hypot(ox, oy);
          double ex = x - gx, ey = y - gy;
          double out = (ex * ox + ey * oy) / ol, side = (-ex * oy + ey * ox) / ol;
          double stretch = out > 0 ? 1 + 1.6 * smoothstep(0, 3 * gr, out) : 1;
          double ragged = 1 + 0.35 * fbm2(x * 0.45, y * 0.45, 3, 79);
          double d = std::hypot(out / stretch, side) / (gr * ragged);
          glob = std::max(glob, 0.78 * (1 - smoothstep(0.0, 1.35, d)) * (out > 0 ? 1 - 0.4 * smoothstep(0, 3 * gr, out) : 1));
          double toward = clamp01(-out / (std::hypot(ex, ey) + 1e-6));
          glob_rim = std::max(glob_rim, 0.6 * std::exp(-std::pow((d - 0.95) / 0.35, 2)) * toward);
        }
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
        l = l * (1 - 0.92 * dust) + Rgb{1.0, 0.40, 0.40} * (0.9 * rim * fade);
        ab = 0.75 * dust * fade;
      },
      1.0);
  // The young cluster in the cavity: a loose group of hot stars, a few
  // bright, each its own point.
  const double cluster[][3] = {{-6, -3, 1.0},  {5, -8, 0.85},  {9, 2, 0.9},   {-2, 7, 0.7},
                               {-11, 5, 0.55}, {2, -1, 0.6},   {14, -4, 0.5}, {-7, -11, 0.45},
                               {6, 11, 0.45},  {-14, -6, 0.4}, {11, 8, 0.35}, {0, -14, 0.35}};
  for (auto& s : cluster)
    star(c, cx + 2 + s[0], cy - 2 + s[1], s[2], mix(Rgb{0.72, 0.82, 1.0}, Rgb{1, 1, 1}, 0.3 * s[2]));
  c.feather(4);
}

}  // namespace artgen
