// Autumn leaves as a botanist would draw them: a maple with five pointed,
// toothed lobes and an oak with rounded lobes, each with its stalk and veins.
#pragma once
#include <cairo.h>

#include "colour.hpp"

namespace artgen {

// Both are drawn upright at (x, y) = the point where the stalk meets the
// blade, size = the blade's height, turned by angle (radians, clockwise);
// light is the sunlit colour, dark the shaded one.
void maple_leaf(cairo_t* cr, double x, double y, double size, double angle, Rgb light, Rgb dark);
void oak_leaf(cairo_t* cr, double x, double y, double size, double angle, Rgb light, Rgb dark);

}  // namespace artgen
