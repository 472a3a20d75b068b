// Saturn as the tables in data/ describe it (saturn_bands.txt, the globe's
// colour by latitude; saturn_rings.txt, the rings' colour and opacity by
// radius; see data/README.md), read once on first use.
#pragma once
#include "colour.hpp"

namespace artgen {

// The globe's colour (sRGB codes 0..1) at a latitude in degrees, linear
// between the table's rows; beyond its first and last rows, those rows.
Rgb saturn_band(double lat_deg);

struct RingSample {
  Rgb colour;          // sRGB codes 0..1
  double opacity = 0;  // 0 clear .. 1 solid, as the rings are seen
};
// The rings at a distance from Saturn's centre in km, linear between the
// table's radii; nothing inside its first radius or outside its last.
RingSample saturn_ring(double radius_km);

}  // namespace artgen
