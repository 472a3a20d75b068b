// Leaves as a botanist would draw them, each kind with its own outline,
// stalk and veins: the vine's broad, shallowly lobed leaf with rounded
// teeth; the maple's five pointed, toothed lobes; the oak's rounded lobes;
// the lime's heart; the beech's oval with straight parallel veins.
#pragma once
#include <cairo.h>

#include "colour.hpp"

namespace artgen {

enum class LeafKind { kVine, kMaple, kOak, kLime, kBeech };

struct LeafBox {
  double x0, y0, x1, y1;
};

// Drawn at (x, y) = the middle of the blade, size = the blade's height,
// turned by angle (radians, clockwise from the tip pointing up); light is
// the sunlit colour, dark the shaded one. variant (0, 1, 2...) changes
// the depth of the lobes and the teeth a little, so no two are the same.
void leaf(cairo_t* cr, LeafKind kind, double x, double y, double size, double angle, Rgb light,
          Rgb dark, int variant = 0);
// The box the leaf and its stalk cover, in picture units.
LeafBox leaf_box(LeafKind kind, double x, double y, double size, double angle, int variant = 0);
// Where the stalk ends, in picture units: the point a twig or cane meets.
void leaf_stalk_end(LeafKind kind, double x, double y, double size, double angle, int variant, double& sx,
                    double& sy);

}  // namespace artgen
