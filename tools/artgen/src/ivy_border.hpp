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

// How one leaf differs from the next, as no two painted by hand agree:
// breadth against length, side lobes (0 a plain heart, 1 the three-lobed
// ivy), the tip bent sideways, and the paint a tone darker or lighter.
struct IvyForm {
  double breadth = 1, lobes = 0, lean = 0, tone = 1;
};

// A heart-shaped leaf drawn out to a point: its stalk end at (x, y), the
// tip towards angle (radians, 0 = up, clockwise), size its length.
void ivy_leaf(cairo_t* cr, double x, double y, double angle, double size, IvyTint tint, IvyForm form = {});

// Fills the margins between page (its inner edge) and text with the
// border: stem is the loop the main stem follows, its sides in the
// middle of each margin; keep_out holds boxes no leaf or tendril enters
// (the text block, the bar, the initial).
void ivy_border(cairo_t* cr, Rect page, Rect stem, const Rect* keep_out, int keep_out_count, uint64_t seed);

}  // namespace artgen
