// Smooth outlines through a few points (Catmull-Rom as cubic Béziers), so
// a figure's cloth, hair or a vase is drawn as the painter would trace it.
#pragma once
#include <cairo.h>

#include <vector>

#include "figure.hpp"

namespace artgen {

// A closed smooth outline through the points, added to the current path.
void smooth_closed(cairo_t* cr, const std::vector<Point>& pts);
// An open smooth line from the first point to the last.
void smooth_open(cairo_t* cr, const std::vector<Point>& pts);

}  // namespace artgen
