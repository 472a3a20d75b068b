// Pillars of dust in an emission nebula, as the space telescope saw them:
// three dark columns lit from stars above the picture, their heads burning
// with a thin bright skin and streaming gas; far cloud banks behind, and
// gas glowing teal above and gold below.
#include <algorithm>
#include <cmath>
#include <vector>

#include "dust_light.hpp"
#include "exposure.hpp"
#include "noise.hpp"
#include "pillar_dust.hpp"
#include "pictures.hpp"
#include "stars.hpp"

namespace artgen {
namespace {

// The glowing gas behind: teal where it is hottest near the stars above,
// green, then gold and rust lower down, mottled and veined at many sizes.
Rgb background_gas(double x, double y, double H) {
  double f = fbm2(x * 0.012, y * 0.012, 3, 93);
  double h = y / H + 0.22 * f + 0.06 * fbm2(x * 0.05, y * 0.05, 2, 97);
  Rgb teal{0.08, 0.40, 0.50}, green{0.26, 0.47, 0.34}, gold{0.66, 0.52, 0.22}, rust{0.55, 0.30, 0.14};
  Rgb gas = h < 0.45   ? mix(teal, green, smoothstep(0.1, 0.45, h))
            : h < 0.78 ? mix(green, gold, smoothstep(0.45, 0.78, h))
                       : mix(gold, rust, smoothstep(0.78, 1.1, h));
  double glow = 0.62 + 0.35 * f + 0.22 * ridged2(x * 0.02, y * 0.028, 4, 94) + 0.1 * fbm2(x * 0.09, y * 0.09, 3, 95);
  // Veils of thin dust in front of the gas, darker and browner.
  double veil = smoothstep(0.05, 0.6, fbm2(x * 0.018 + 9, y * 0.022, 4, 96));
  glow *= 1 - 0.35 * veil;
  // Brighter towards the top, nearer the stars.
  glow *= 0.95 + 0.5 * std::exp(-y / 45) * (0.6 + 0.4 * smoothstep(20, 140, x));
  return mix(gas, gas * Rgb{1.1, 0.8, 0.6}, 0.5 * veil) * glow;
}

// Far clouds of thinner dust behind the columns: a broken bank low down
// and scattered clumps above, lit by the same stars.
double far_cloud_density(double x, double y) {
  double bank = smoothstep(60, 160, y + 30 * fbm2(x * 0.015, 3.1, 2, 71));
  double n = fbm2(x * 0.022, y * 0.03, 4, 72) + 0.25 * billows(x * 0.08, y * 0.08, 73);
  double clumps = smoothstep(0.35 - 0.45 * bank, 0.65 - 0.45 * bank, n);
  return 0.35 * clumps * (0.35 + 0.65 * bank);
}

}  // namespace

void draw_pillars(Canvas& c) {
  Rng rng(909);
  const double W = c.width(), H = c.height();
  // The stars are above, a little to the right; the light spreads over a
  // range of angles, so the sides facing them catch some of it too.
  const DustLight light(c.width(), c.height(), 4, pillar_dust, {{0.28, -0.96, 0.78}, {0.6, -0.8, 0.22}}, 1.0, 0.16,
                        3.5);
  const DustLight far(c.width(), c.height(), 3, far_cloud_density, {{0.28, -0.96, 1.0}}, 1.0, 0.1, 4.0);
  star_field(c, rng, 70, 0.5);
  auto nebula = [&](double x, double y, Rgb& l, double& ab) {
    Rgb gas = background_gas(x, y, H);
    {
      // The far clouds dim the gas behind them and glow at their own lit edges.
      double r = far.density(x, y), t = std::exp(-2.5 * r);
      gas = gas * t + Rgb{0.30, 0.20, 0.10} * ((1 - t) * far.soaked(x, y) * smoothstep(70, 150, y)) +
            Rgb{0.9, 0.85, 0.6} * (1.6 * far.skin(x, y));
    }
    double rho = light.density(x, y);
    double seen = std::exp(-2.4 * rho);  // the gas behind, through the dust
    // The soft light scatters sideways in the dust, so the shadows of the
    // small knots do not run down the columns as sharp streaks.
    double soak = 0;
    for (double o : {-2.0, -1.0, 0.0, 1.0, 2.0}) soak += light.soaked(x + o, y) / 5;
    double skin = light.skin(x, y);
    // The boiled-off gas spreads as it streams, so it shows as a soft haze
    // off the heads: the flow gathered over a disc some units wide.
    double flow = 0;
    for (int k = 0; k < 40; ++k) {
      double r = 7.0 * std::sqrt((k + 0.5) / 40), a = 2.39996 * k;
      flow += light.flow(x + r * std::cos(a), y + r * std::sin(a)) / 40;
    }
    // The dust as a surface: thicker where denser, so its lumps at every
    // size are modelled by light from the stars, above and a little in
    // front, and the soft light fades down the columns.
    // Billows and crinkles on the surface itself catch the light too,
    // most where it is strong, on the heads.
    auto height = [&](double px, double py) {
      double r = light.density(px, py);
      double crinkle = 1.1 * billows(px * 0.12, py * 0.12, 61) + 0.45 * billows(px * 0.35, py * 0.35, 62);
      return 6.0 * (1 - std::exp(-1.4 * r)) + crinkle * smoothstep(0.05, 0.5, r) * soak * soak;
    };
    const double e = 1.1;
    double hx = (height(x + e, y) - height(x - e, y)) / (2 * e), hy = (height(x, y + e) - height(x, y - e)) / (2 * e);
    double nl = std::sqrt(hx * hx + hy * hy + 1);
    double lambert = std::max(0.0, (-hx * 0.55 + hy * 0.62 + 0.56) / nl);
    double front = 1 / nl;
    // The lit skin is broken: bright in patches, dim or gone between (less
    // often on the heads, nearer the stars); the light reaching the
    // surface under it is as uneven.
    double patch = smoothstep(-0.15, 0.45, fbm2(x * 0.11, y * 0.11, 3, 98) + 0.3 * (1 - smoothstep(40, 130, y)));
    double fleck = 0.6 + 0.8 * smoothstep(-0.3, 0.5, fbm2(x * 0.35, y * 0.35, 2, 97));
    // Denser knots scatter less light back out, so they show as dark lanes.
    double lit = (0.2 + 0.9 * patch) * lambert * soak * std::exp(-0.35 * std::max(0.0, rho - 0.8));
    // The nebula's own glow lights the shadowed dust faintly and unevenly.
    double mottle =
        0.7 + 0.6 * smoothstep(-0.4, 0.6, billows(x * 0.1, y * 0.1, 63) + 0.5 * fbm2(x * 0.3, y * 0.3, 2, 64));
    Rgb dust =
        Rgb{0.06, 0.038, 0.024} * ((0.5 + 0.7 * front) * mottle) + Rgb{0.88, 0.45, 0.17} * (0.85 * std::pow(lit, 1.5));
    // Some of the nebula's gas lies in front of the columns and glows over them.
    // A knot's skin wraps all of its small top, so it is kept dimmer than
    // the heads' rims lest the knots read as white beads: the dust round
    // about tells a knot from a head.
    double around = 0;
    for (int k = 0; k < 8; ++k)
      around += light.density(x + 3.5 * std::cos(0.785 * k), y + 3.5 * std::sin(0.785 * k)) / 8;
    double rim = 10.0 * 1.5 * (1 - std::exp(-skin / 1.5)) * (0.12 + 0.88 * smoothstep(0.2, 0.7, around)) *
                 (0.3 + 1.0 * patch * patch) * fleck;
    l = gas * (seen + 0.1 * (1 - seen)) + dust * (1 - seen) + Rgb{1.0, 0.9, 0.68} * rim +
        Rgb{0.72, 0.8, 0.62} * (3.0 * flow * (0.35 + 0.65 * seen));
    ab = 1 - seen;
  };
  // The nebula fills the picture to its black margin, with only a
  // pixel's even fade there, so on a black screen it is a clean rectangle.
  expose_over(
      c, 3,
      [&](double x, double y, Rgb& l, double& ab) {
        nebula(x, y, l, ab);
        double ex = std::min(x, W - x), ey = std::min(y, H - y);
        l = l * smoothstep(kMargin, kMargin + 1.2, std::min(ex, ey));
      },
      1.15);
  // A few bright foreground stars in front of gas and dust alike.
  const double bright[][3] = {{150, 40, 0.85}, {104, 30, 0.6}, {24, 62, 0.5}, {186, 70, 0.55}, {154, 108, 0.45}};
  for (auto& s : bright) star(c, s[0], s[1], s[2], star_tint(rng));
  c.clear_margin();
}

}  // namespace artgen
