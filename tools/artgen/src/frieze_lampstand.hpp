// The frieze's seven-branched lampstand in gold rod work, its seven
// flames lit; the flames' glow is returned to be added over the gilding.
#pragma once
#include <cairo.h>

#include <vector>

#include "rng.hpp"

namespace artgen {

// Where a flame's warm light spreads, added once the gold is laid.
struct Glow {
  double x, y;
};

// The lampstand centred on cx, its lamps at lamp_y and its feet at foot_y.
void menorah(cairo_t* cr, std::vector<Glow>& glows, double cx, double lamp_y, double foot_y, Rng& rng);

}  // namespace artgen
