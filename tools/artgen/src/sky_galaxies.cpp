// The tilted galaxy: its disc an ellipse crossed by a dark dust lane,
// with two small elliptical companions, as Andromeda has.
#include <cmath>

#include "exposure.hpp"
#include "pictures.hpp"
#include "stars.hpp"
#include "tilted_spiral.hpp"

namespace artgen {
namespace {

// A smooth elliptical galaxy: old yellowish stars, bright and compact at
// the centre and fading outwards as ellipticals do (de Vaucouleurs' law),
// with no arms and no dust.
void elliptical(Canvas& c, double cx, double cy, double radius, double flattening, double angle, double brightness) {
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
  star_field(c, rng, 340, 0.8);
  Rng arm_rng(61);
  draw_tilted_spiral(c, {98.5, 86, 92, -0.55, 0.34, 61}, arm_rng);
  // Its two companions: a small round one close to the disc, and a fainter
  // elongated one further out.
  elliptical(c, 128, 114, 5.0, 0.8, 0.3, 1.0);
  elliptical(c, 54, 40, 12.0, 0.5, 2.3, 0.55);
  for (int i = 0; i < 5; ++i) star(c, rng.range(20, 177), rng.range(20, 152), rng.range(0.4, 0.9), star_tint(rng));
  c.feather(4);
}

}  // namespace artgen
