// What the figures share: a point in picture units, the drapery they are
// dressed in (drapery.hpp), and the chalice's outline for a chalice cut
// from glass.
#pragma once
#include <cairo.h>

#include "drapery.hpp"

namespace artgen {

struct Point {
  double x, y;
};

// A chalice with bowl, knop and foot, as the current path; top is the rim.
void chalice_path(cairo_t* cr, double cx, double top, double width, double height);

}  // namespace artgen
