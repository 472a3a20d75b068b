// Lights, shades and folds glazed over painted cloth: an elliptical pool
// of light or shade kept inside the current path, and a fold as a groove
// that swells and tapers with a broad light along its ridge.
#pragma once
#include <cairo.h>

#include <vector>

#include "drapery.hpp"
#include "figure.hpp"

namespace artgen {

// The gold of hems and borders on the painted cloth.
constexpr Rgb kHemGold{0.97, 0.79, 0.38};

// The current path is kept, for an outline after.
void sheen(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb colour, double alpha);
// Small gold rosettes in a dropped lattice over the current path, as
// embroidered on an angel's robe; the path is kept.
void brocade(cairo_t* cr, double spacing, double size, Rgb gold);
// A fold along the curve, widest a third of the way down; the light lies
// on the side given by light_side (+1: right of the curve's direction).
void tapered_fold(cairo_t* cr, const Curve& c, Rgb cloth, double width, double light_side = 1);
// Strokes the current path in a deep tone of the colour it bounds, not
// black, as the painters drew their contours.
void tone_outline(cairo_t* cr, double width, Rgb colour);
// A gold hem along the points, as one smooth open curve.
void gold_hem(cairo_t* cr, const std::vector<Point>& pts, double width);

}  // namespace artgen
