// The angel's attributes: a feathered wing in the many colours of the
// painters' angels, and the Annunciation lily with its trumpet flowers.
#pragma once
#include <cairo.h>

#include "figure.hpp"

namespace artgen {

struct WingColours {
  Rgb coverts;  // small feathers along the leading edge
  Rgb middle;   // the body of the wing
  Rgb tips;     // the long flight feathers at the tip
};

// A wing from its root at the shoulder to the tip, its trailing edge
// bulging to the side given by lean (+1 right of root→tip, -1 left);
// width is its greatest breadth.
void wing(cairo_t* cr, Point root, Point tip, double width, double lean, const WingColours& c);
// A lily from the base of its stem to the top, flowers at the top and on
// two side shoots, narrow leaves along the stem; size scales the flowers.
void lily(cairo_t* cr, Point base, Point top, double size);

}  // namespace artgen
