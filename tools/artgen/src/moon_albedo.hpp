// How bright the ground of the Moon's near side is (its albedo), from the
// map in data/moon_albedo.u8.gz (see data/README.md).
#pragma once

namespace artgen {

// Albedo at (longitude, latitude) in degrees, longitude east-positive and
// within ±91.8 (the near side and a little past its limbs): the map's
// grey level as an sRGB code 0..1 (the dark seas about 0.3, the
// highlands about 0.65, the brightest rays and craters up to 1), bilinear.
double moon_albedo(double lon, double lat);

}  // namespace artgen
