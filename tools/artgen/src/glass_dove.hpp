// The dove of the Spirit descending, as a glazier cuts and paints it:
// head down under a cross-nimbus, wings spread with their tips raised,
// the tail fanned above.
#pragma once
#include <cairo.h>

#include "canvas.hpp"

namespace artgen {

// The dove centred at (cx, dy), about 25 units across the wings.
void draw_dove(cairo_t* cr, double cx, double dy, Texture& gold, Texture& white);

}  // namespace artgen
