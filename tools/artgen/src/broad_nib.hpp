// The broad pen: the shape a flat nib sweeps when drawn through points,
// held at one angle, so a stroke is heavy across the nib's breadth and a
// hairline along it; and how to set a stroke's upright on the pixel grid.
#pragma once
#include <cairo.h>

#include <vector>

namespace artgen {

struct NibPoint {
  double x, y;
};

// Adds the swept shape to cr's path, in user units (y down); the nib's
// edge points up and to the right at angle_degrees. Fill it with WINDING.
void nib_sweep(cairo_t* cr, const std::vector<NibPoint>& points, double breadth, double angle_degrees);

// How far to move a stroke across so that the left edge of its longest
// upright segment (stem wide, in user units) falls on a device pixel's
// edge. Upright text whose stems are about a pixel wide then prints them
// as solid dark columns, as ink does, not as two grey half columns; 0 when
// the text is turned or its stems are narrower than min_device pixels.
double upright_shift(cairo_t* cr, const std::vector<NibPoint>& points, double stem, double min_device);

// A y moved onto the nearest device pixel edge when cr is upright and
// scaled to at least min_scale device pixels per unit, else y.
double snapped_y(cairo_t* cr, double y, double min_scale);

}  // namespace artgen
