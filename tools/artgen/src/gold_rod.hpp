// Polished gold in relief: round rods and balls shaded as metal mirrors
// a room lit from the upper left (a burnished line, a dark reflection
// below it, a warm bounce at the lower edge), each casting a shadow.
#pragma once
#include <cairo.h>

#include <functional>

namespace artgen {

// Strokes the path that trace() builds as a gold rod w wide; tone scales
// the metal's warmth a little so pieces beaten by hand differ. Corners
// follow the line join set on cr.
void gold_rod(cairo_t* cr, const std::function<void()>& trace, double w, double tone = 1.0);
// The same rod without its shadow, for redrawing over a crossing.
void gold_rod_body(cairo_t* cr, const std::function<void()>& trace, double w, double tone = 1.0);
// A cast gold ball or knop, rx by ry, with a dark rim and a bright spot.
void gold_ball(cairo_t* cr, double x, double y, double rx, double ry, double tone = 1.0);

}  // namespace artgen
