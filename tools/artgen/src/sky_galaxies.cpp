// The tilted galaxy, as Bode's galaxy is seen: a big yellow bulge, two
// blue arms winding out through a dusty disc, far galaxies behind.
#include <cmath>

#include "exposure.hpp"
#include "pictures.hpp"
#include "stars.hpp"
#include "tilted_spiral.hpp"

namespace artgen {
namespace {

// A small far galaxy: a smooth yellowish smudge fading outwards as
// ellipticals and distant discs do (de Vaucouleurs' law).
void far_galaxy(Canvas& c, double cx, double cy, double radius, double flattening, double angle, double brightness) {
  const double ca = std::cos(angle), sa = std::sin(angle);
  expose_over(c, 3, [&](double x, double y, Rgb& light, double& absorb) {
    const double dx = x - cx, dy = y - cy;
    const double u = dx * ca + dy * sa, v = (-dx * sa + dy * ca) / flattening;
    const double r = std::hypot(u, v) / radius;
    const double profile = std::exp(-7.67 * (std::pow(r + 1e-4, 0.25) - 1)) * 0.08;
    light = Rgb{1.0, 0.86, 0.66} * (brightness * std::min(profile, 1.4));
    absorb = 0;
  });
}

}  // namespace

void draw_tilted_galaxy(Canvas& c) {
  Rng rng(606);
  // A field well off the Milky Way: faint stars mostly, few bright ones.
  star_field(c, rng, 300, 0.7);
  Rng arm_rng(61);
  draw_tilted_spiral(c, {98.5, 86, 92, -0.55, 0.40, 61}, arm_rng);
  far_galaxy(c, 40, 36, 2.2, 0.45, 2.3, 0.5);
  far_galaxy(c, 160, 142, 1.6, 0.7, 0.4, 0.45);
  far_galaxy(c, 150, 30, 1.3, 0.35, 1.1, 0.35);
  for (int i = 0; i < 5; ++i) star(c, rng.range(20, 177), rng.range(20, 152), rng.range(0.4, 0.9), star_tint(rng));
  c.feather(4);
}

}  // namespace artgen
