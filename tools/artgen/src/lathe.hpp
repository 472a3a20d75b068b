// Solids turned on a lathe (staves, knobs, discs, a roll of parchment)
// seen from a little above: finds the surface under a pixel so a painter
// can shade it with its own light and material.
#pragma once
#include <functional>

namespace artgen {

struct Lathe {
  double axis_x;  // the axis is vertical, at this x
  double tilt;    // how far a point nearer the viewer by one unit drops on screen
  double y0, y1;  // the solid's extent along the axis
  std::function<double(double)> radius;  // its profile, r(y); 0 where there is nothing
  double reach;  // the largest radius anywhere, lobes included
  // Optional: scales the radius at height y round the axis (angle 0 to
  // the right, pi/2 towards the viewer), for lobed feet and bosses.
  std::function<double(double, double)> lobes = nullptr;
};

struct LatheHit {
  double x, y, z;     // the point on the solid: x across, y along the axis, z towards the viewer
  double nx, ny, nz;  // unit normal (ny < 0 faces up)
  bool face;          // on the flat top of a step in the profile, not on the turned side
};

// The frontmost point of the solid that shows at (sx, sy), if any.
bool lathe_hit(const Lathe& solid, double sx, double sy, LatheHit& hit);

}  // namespace artgen
