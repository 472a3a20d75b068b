// The Earth's surface and clouds as NASA's maps show them (data/
// earth_colours.png, the cloud-free Blue Marble mosaic, and data/
// earth_clouds.png, a map of the clouds; see data/README.md), for the
// hemisphere the Earth picture faces.
#pragma once
#include "colour.hpp"

namespace artgen {

// The surface at (longitude, latitude) in degrees, bilinear between the
// mosaic's pixels; outside the cut, its nearest edge.
Rgb earth_colour(double lon, double lat);

// How bright the clouds are there, 0 (clear) to 1, read the same way.
double earth_cloud(double lon, double lat);

}  // namespace artgen
