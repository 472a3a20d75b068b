// The ground the autumn leaves lie on, as a close photograph of a forest
// floor shows it: dark damp earth and moss, old leaves rotted dark and
// half sunk in it, a few twigs; fading into the dark at the picture's edge.
#pragma once
#include <vector>

#include "canvas.hpp"
#include "leaf_shapes.hpp"
#include "rng.hpp"

namespace artgen {

void forest_floor(Canvas& c, Rng& rng);

// A soft shadow of the closed outline, as a leaf lying a little raised
// off the ground throws in the shade of the trees.
void soft_shadow(cairo_t* cr, const std::vector<LeafPt>& outline, double strength);

}  // namespace artgen
