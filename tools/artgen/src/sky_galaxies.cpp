// The tilted galaxy: its disc an ellipse crossed by a dark dust lane,
// with two small companions.
#include <cmath>

#include "galaxy.hpp"
#include "pictures.hpp"
#include "stars.hpp"

namespace artgen {

void draw_tilted_galaxy(Canvas& c) {
  Rng rng(606);
  star_field(c, rng, 340, 0.8);
  Galaxy g{98.5, 86, 92};
  g.angle = -0.55;
  g.incline = 0.34;
  g.pitch = 0.28;
  g.bulge = 0.14;
  g.brightness = 1.1;
  g.dust = 0.9;
  g.seed = 61;
  add_knots(g, rng, 50);
  draw_galaxy(c, g, 1.0);
  // Two small companion galaxies, as beside Andromeda.
  Galaxy m{62, 46, 8};
  m.brightness = 0.6;
  m.dust = 0;
  m.bulge = 0.5;
  m.seed = 62;
  draw_galaxy(c, m, 1.0);
  Galaxy n{142, 128, 12};
  n.incline = 0.6;
  n.angle = 0.9;
  n.brightness = 0.45;
  n.dust = 0;
  n.bulge = 0.6;
  n.seed = 63;
  draw_galaxy(c, n, 1.0);
  for (int i = 0; i < 5; ++i) star(c, rng.range(20, 177), rng.range(20, 152), rng.range(0.4, 0.9), star_tint(rng));
  c.feather(4);
}

}  // namespace artgen
