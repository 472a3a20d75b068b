// The colour of the Earth's surface as a cloud-free satellite mosaic shows
// it (data/earth_colours.png, cut from NASA's Blue Marble; see
// data/README.md), for the hemisphere the Earth picture faces.
#pragma once
#include "colour.hpp"

namespace artgen {

// The surface at (longitude, latitude) in degrees, bilinear between the
// mosaic's pixels; outside the cut, its nearest edge.
Rgb earth_colour(double lon, double lat);

}  // namespace artgen
