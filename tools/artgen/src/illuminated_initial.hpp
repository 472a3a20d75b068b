// Initials as the illuminators of books of hours painted them: a blue D
// traced in white on burnished gold with ivy in its counter, and a gold C
// on blue and rose; and the burnished gold they are laid in.
#pragma once
#include <cairo.h>

namespace artgen {

// Sets a source of burnished gold for the box, its sheen from the upper left.
void burnished_gold(cairo_t* cr, double x0, double y0, double x1, double y1);
// Strokes the current path as the painter's fine ink outline.
void outline_ink(cairo_t* cr, double width);
// The initial's square at (x, y), size units across.
void illuminated_d(cairo_t* cr, double x, double y, double size);
void champie_c(cairo_t* cr, double x, double y, double size);

}  // namespace artgen
