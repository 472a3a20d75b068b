// The land of the whole Earth, from a mask of the world's shorelines
// (data/land_mask.u8.gz, see data/README.md).
#pragma once

namespace artgen {

// How much of the neighbourhood of (longitude, latitude), in degrees, is
// land: 0 at sea, 1 inland, between along the coasts (bilinear).
double land_cover(double lon, double lat);

}  // namespace artgen
