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
// Fine gold lines laid along a fold, as on Christ's robes in icons.
void assist(cairo_t* cr, const Curve& c, double width);
// A fold modelled in three tones: a broad half-tone round it, the deep
// groove along the curve, and the lit ridge beside it, offset by (dx, dy)
// towards the light, brightest along its crest.
void modelled_fold(cairo_t* cr, const Curve& c, Rgb cloth, double width, double dx, double dy);
// Chrysography along a fold's ridge: `lines` fine gold lines side by
// side, each step (dx, dy) further towards the light and shorter, so the
// hatching thins out over the ridge as the painters lay it.
void assist_hatching(cairo_t* cr, const Curve& c, int lines, double dx, double dy, double width);
// The hem of a garment: a line in a lighter or golden tone.
void hem(cairo_t* cr, const Curve& c, Rgb colour, double width);

}  // namespace artgen
