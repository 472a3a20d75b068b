// A spiral galaxy as light and dust at a point of the sky: yellow bulge,
// blue arms with pink star-forming knots, dark lanes; any tilt and angle.
#pragma once
#include <vector>

#include "canvas.hpp"
#include "rng.hpp"

namespace artgen {

struct Galaxy {
  Galaxy(double x, double y, double r) : cx(x), cy(y), radius(r) {}
  double cx, cy, radius;   // pixels; radius is the visible disc edge
  double incline = 1.0;    // minor/major axis ratio (1 is face on)
  double angle = 0;        // major axis on the sky, radians
  int arms = 2;
  double pitch = 0.32;     // tangent of the arm pitch angle
  double bulge = 0.16;     // bulge radius as part of radius
  double brightness = 1.0;
  double dust = 0.7;
  unsigned seed = 1;
  // Arms that widen outward and break into spurs, with thin dust along
  // their inner edges and star-forming knots of many sizes on them.
  bool frayed = false;
  std::vector<double> knots;  // x, y, size, kind in disc units, filled by add_knots
};

void add_knots(Galaxy& g, Rng& rng, int count);
// Light emitted and fraction of background absorbed, at sky point (x, y).
void galaxy_sample(const Galaxy& g, double x, double y, Rgb& light, double& absorb);
// Draws the galaxy over what is already on the canvas, supersampled.
void draw_galaxy(Canvas& c, const Galaxy& g, double gain = 1.0);

}  // namespace artgen
