// Lights, shades and folds glazed over painted cloth: an elliptical pool
// of light or shade kept inside the current path, and a fold as a groove
// that swells and tapers with a broad light along its ridge.
#pragma once
#include <cairo.h>

#include "drapery.hpp"

namespace artgen {

// The current path is kept, for an outline after.
void sheen(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb colour, double alpha);
// A fold along the curve, widest a third of the way down; the light lies
// on the side given by light_side (+1: right of the curve's direction).
// Small gold rosettes in a dropped lattice over the current path, as
// embroidered on an angel's robe; the path is kept.
void brocade(cairo_t* cr, double spacing, double size, Rgb gold);
void tapered_fold(cairo_t* cr, const Curve& c, Rgb cloth, double width, double light_side = 1);

}  // namespace artgen
