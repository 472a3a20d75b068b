// Pillars of dust in an emission nebula, as the space telescope saw them:
// three dark columns of cold dust lit from stars above the picture, their
// heads burning with a thin bright skin and streaming gas, seen through and
// against gas glowing teal above and green and gold lower down.
#include <algorithm>
#include <cmath>

#include "dust_volume.hpp"
#include "exposure.hpp"
#include "noise.hpp"
#include "pillar_dust.hpp"
#include "pictures.hpp"
#include "stars.hpp"

namespace artgen {
namespace {

// The glowing gas behind: teal where it is hottest near the stars above,
// green, then gold and rust lower down, mottled and veiled at many sizes.
Rgb background_gas(double x, double y, double H) {
  double f = fbm2(x * 0.012, y * 0.012, 3, 93);
  double h = y / H + 0.25 * f + 0.06 * fbm2(x * 0.05, y * 0.05, 2, 97);
  Rgb teal{0.10, 0.42, 0.52}, green{0.26, 0.46, 0.36}, gold{0.56, 0.46, 0.24}, rust{0.42, 0.26, 0.14};
  Rgb gas = h < 0.45   ? mix(teal, green, smoothstep(0.1, 0.45, h))
            : h < 0.78 ? mix(green, gold, smoothstep(0.45, 0.78, h))
                       : mix(gold, rust, smoothstep(0.78, 1.1, h));
  double glow = 0.6 + 0.35 * f + 0.2 * ridged2(x * 0.02, y * 0.028, 4, 94) + 0.12 * fbm2(x * 0.09, y * 0.09, 3, 95);
  // Veils of thin dust in front of the gas, darker and browner.
  double veil = smoothstep(0.0, 0.6, fbm2(x * 0.018 + 9, y * 0.022, 4, 96) + 0.3 * fbm2(x * 0.07, y * 0.05, 3, 98));
  glow *= 1 - 0.45 * veil;
  // Brighter towards the top, nearer the stars, and darker low down where
  // the cloud the columns rise from lies behind them.
  glow *= (0.9 + 0.5 * std::exp(-y / 45) * (0.6 + 0.4 * smoothstep(20, 140, x))) * (1 - 0.45 * smoothstep(110, 169, y));
  return mix(gas, gas * Rgb{1.1, 0.8, 0.6}, 0.5 * veil) * glow;
}

const DustVolume& pillars_volume(int width, int height) {
  // The same dust at every scale: worked out once.
  static const DustVolume volume({width, height, 3, -36, 36, 0.75, 0.42, -0.89, -0.06, 4.5, 0.7, 0.1, 0.45, 6.0},
                                 pillar_dust);
  return volume;
}

}  // namespace

void draw_pillars(Canvas& c) {
  Rng rng(909);
  const double W = c.width(), H = c.height();
  const DustVolume& dust = pillars_volume(c.width(), c.height());
  // Few stars show: the dust hides most of those behind.
  star_field(c, rng, 45, 0.45);
  auto nebula = [&](double x, double y, Rgb& l, double& ab) {
    double clear = dust.clear(x, y);
    Rgb behind = background_gas(x, y, H);
    // The ultraviolet and the starlight weaken with depth into the nebula,
    // so the feet are lit less than the heads.
    double deep = 1 - 0.85 * smoothstep(40, 165, y);
    Rgb skin{1.0, 0.74, 0.36}, starlit{1.0, 0.48, 0.15}, skylit{0.30, 0.17, 0.09}, ionised{0.20, 0.50, 0.50};
    Rgb streaming{0.45, 0.72, 0.66};
    // The gas boiled off the heads streams towards the stars in wisps:
    // noise drawn out along the way to the stars, fine across it.
    double across = 0.89 * x + 0.42 * y, along = -0.42 * x + 0.89 * y;
    double wisps =
        smoothstep(-0.2, 0.6, fbm2(across * 0.09, along * 0.025, 3, 100) + 0.3 * fbm2(x * 0.05, y * 0.05, 2, 101));
    // The skin is broken: bright in patches, dim between.
    double patch = 0.3 + 1.0 * smoothstep(-0.25, 0.45, fbm2(x * 0.09, y * 0.07, 3, 99));
    l = behind * clear + skin * (3.0 * deep * patch * dust.skin(x, y)) +
        starlit * (0.65 * deep * dust.scattered(x, y)) + skylit * (0.08 * dust.diffuse(x, y)) +
        ionised * (0.003 * dust.gas(x, y)) + streaming * ((0.05 + 0.2 * wisps) * (0.3 + 0.7 * clear) * dust.flow(x, y));
    ab = 1 - clear;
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
  // A few bright stars in front of gas and dust alike.
  const double bright[][3] = {{150, 40, 0.8}, {104, 30, 0.55}, {186, 70, 0.5}};
  for (auto& s : bright) star(c, s[0], s[1], s[2], star_tint(rng));
  c.clear_margin();
}

}  // namespace artgen
