// The setting of the Annunciation panel: a pale marble pavement, Mary's
// loggia with its starred vault and tiled roof, and the segment of heaven
// in the corner from which the rays come. Picture units of the 80 × 139 panel.
#pragma once
#include <cairo.h>

#include "figure.hpp"

namespace artgen {

void draw_floor(cairo_t* cr, double width);
void draw_loggia(cairo_t* cr);
void draw_heaven(cairo_t* cr);
// The dove of the Spirit, wings spread, flying along the given angle
// (radians, clockwise from pointing right).
void draw_dove(cairo_t* cr, Point centre, double angle);

}  // namespace artgen
