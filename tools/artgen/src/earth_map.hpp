// A coarse map of the land facing the Atlantic (Africa, Europe, western
// Asia, the Americas' eastern coasts), as longitude/latitude outlines.
#pragma once

namespace artgen {

// True where (longitude, latitude) in degrees is land.
bool is_land(double lon, double lat);

}  // namespace artgen
