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

// How a tendril grows: the plain call above is a tight end coil with an
// optional fork a quarter along.
struct TendrilHabit {
  double curl = 28;        // how tightly the end winds: about 28 a coil, 8 a hook, 1 nearly straight
  double helix = 0;        // a loose spring's sideways waver, in radians of heading
  double turns = 0;        // how many times it wavers along its length
  double fork_at = 0.25;   // where along it the fork leaves, 0..1
  double fork_len = 0.55;  // the fork's length, as a fraction of the tendril's
  double fork_curl = 28;
};
void tendril(cairo_t* cr, double x, double y, double angle, double length, double turn, double width, Rgb colour,
             const TendrilBox& box, bool fork, const TendrilHabit& habit);

}  // namespace artgen
