// A large spiral seen steeply tilted, as Andromeda or Bode's galaxy: its
// bulge a 3-D glow that the disc's dust cuts only on the near side.
#pragma once
#include "canvas.hpp"
#include "rng.hpp"

namespace artgen {

struct TiltedSpiral {
  double cx, cy, radius;  // pixels; radius is where the arms fade out
  double angle;           // major axis on the sky, radians
  double incline;         // minor/major axis ratio
  unsigned seed;
};

// Draws the galaxy over what is already on the canvas; rng places the
// star-forming knots on its arms.
void draw_tilted_spiral(Canvas& c, const TiltedSpiral& g, Rng& rng);

}  // namespace artgen
