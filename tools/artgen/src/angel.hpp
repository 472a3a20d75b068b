// The angel's attributes: a feathered wing in the many colours of the
// painters' angels, and the Annunciation lily with its trumpet flowers.
#pragma once
#include <cairo.h>

#include "figure.hpp"

namespace artgen {

struct WingColours {
  Rgb lesser;       // the small scale-like coverts along the leading edge
  Rgb greater;      // the row of coverts over the flight feathers
  Rgb secondaries;  // the flight feathers of the inner wing
  Rgb primaries;    // the long pointed flight feathers towards the tip
};

// A wing from its root at the shoulder to the tip, its trailing edge
// bulging to the side given by lean (+1 right of root→tip, -1 left);
// width is its greatest breadth. Feathers are laid one by one, from the
// long primaries and the secondaries up to the small coverts.
void wing(cairo_t* cr, Point root, Point tip, double width, double lean, const WingColours& c);
// A lily from the base of its stem to the top, flowers at the top and on
// two side shoots, narrow leaves along the stem; size scales the flowers.
void lily(cairo_t* cr, Point base, Point top, double size);

}  // namespace artgen
