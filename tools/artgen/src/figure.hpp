// Figures painted in the manner of icons: an oval face with large eyes,
// long hair and beard, robes with gold highlights. s is the face height.
#pragma once
#include <cairo.h>

#include "ornament.hpp"

namespace artgen {

void icon_head(cairo_t* cr, double cx, double cy, double s, bool beard, Rgb hair = paint::kHair);
// Tunic (chiton) and mantle (himation) from the neck down to bottom.
void icon_robes(cairo_t* cr, double cx, double neck_y, double half_width, double bottom,
                Rgb chiton, Rgb himation);
// A small hand as a rounded shape; angle turns the fingers.
void hand(cairo_t* cr, double x, double y, double size, double angle);
// A chalice with bowl, knop and foot; top is the rim.
void chalice(cairo_t* cr, double cx, double top, double width, double height);

}  // namespace artgen

namespace artgen {

// Christ on the cross: arms outstretched along the beam at arm_y, head
// bowed to one side, loincloth; h is the height from head to feet.
void crucified(cairo_t* cr, double cx, double top, double h, double span, bool bowed = true);

}  // namespace artgen
