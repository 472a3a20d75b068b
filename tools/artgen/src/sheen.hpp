// Light or shade glazed over a painted region: an elliptical pool that
// fades out, kept inside the current path, as the painters laid lights on
// a knee or a shoulder and darkened the hollows.
#pragma once
#include <cairo.h>

#include "colour.hpp"

namespace artgen {

// The current path is kept, for an outline after.
void sheen(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb colour, double alpha);

}  // namespace artgen
