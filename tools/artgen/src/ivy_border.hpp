// The ivy-leaf border of a Gothic book of hours: a hairline stem in black
// ink winding round all four margins, curling off into tendrils that bear
// ivy leaves of burnished gold and of painted blue, rose and green.
#pragma once
#include <cairo.h>

#include <cstdint>

#include "colour.hpp"

namespace artgen {

struct Rect {
  double x0, y0, x1, y1;
};

enum class IvyTint { kGold, kBlue, kRose, kGreen };

// A heart-shaped leaf drawn out to a point: its stalk end at (x, y), the
// tip towards angle (radians, 0 = up, clockwise), size its length.
void ivy_leaf(cairo_t* cr, double x, double y, double angle, double size, IvyTint tint);

// Fills the margins between page (its inner edge) and text with the
// border: stem is the loop the main stem follows, its sides in the
// middle of each margin; keep_out holds boxes no leaf or tendril enters
// (the text block, the bar, the initial).
void ivy_border(cairo_t* cr, Rect page, Rect stem, const Rect* keep_out, int keep_out_count, uint64_t seed);

}  // namespace artgen
