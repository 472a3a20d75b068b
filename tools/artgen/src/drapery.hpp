// Cloth as the panel painters modelled it: a garment lit from one side,
// folds as dark grooves with a light ridge, gold lines on holy robes.
#pragma once
#include <cairo.h>

#include "ornament.hpp"

namespace artgen {

struct Curve {
  double x0, y0, x1, y1, x2, y2, x3, y3;  // a cubic Bézier, start to end
};

// Fills the current path with cloth lit from x_lit and shaded towards
// x_dark; keeps the path for an outline.
void fill_cloth(cairo_t* cr, Rgb cloth, double x_lit, double x_dark);
// A fold: the groove along the curve, the ridge beside it on the lit side
// (dx, dy is the offset of the ridge).
void fold(cairo_t* cr, const Curve& c, Rgb cloth, double width, double dx = -0.6, double dy = 0);
// The hem of a garment: a line in a lighter or golden tone.
void hem(cairo_t* cr, const Curve& c, Rgb colour, double width);

}  // namespace artgen
