// Stained glass: panes whose colour varies a little from piece to piece
// and within each piece, brightest where the light comes through most.
#pragma once
#include "colour.hpp"

namespace artgen {

// Colour of a pane at (x, y); piece identifies the pane, so neighbouring
// pieces of the same colour still differ slightly.
Rgb glass_at(Rgb base, double x, double y, int piece, unsigned seed);
// Diamond quarry index and distance to the nearest lead line, for a grid
// of lozenges of the given size.
int quarry(double x, double y, double size, double& lead_dist);

}  // namespace artgen
