// A vine's tendril: a tapering thread that leaves its stem almost
// straight and winds ever tighter into a coil, sometimes forked once.
#pragma once
#include <cairo.h>

#include "colour.hpp"

namespace artgen {

struct TendrilBox {
  double x0, y0, x1, y1;
};

// From (x, y) setting out at angle (radians, 0 to the right, y down),
// length in picture units, curling clockwise if turn > 0; shrunk about
// its base until it lies inside box. width is its width at the base.
void tendril(cairo_t* cr, double x, double y, double angle, double length, double turn, double width, Rgb colour,
             const TendrilBox& box, bool fork = false);

}  // namespace artgen
