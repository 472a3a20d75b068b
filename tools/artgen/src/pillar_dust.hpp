// The dust of the pillars in an emission nebula: three leaning columns with
// eroded heads, the dense fingers and globules left as the dust round them
// boils away, and a thin haze of dust through the whole nebula.
#pragma once

namespace artgen {

// Dust per picture unit at a point of the 200 x 169 unit pillars picture.
double pillar_dust(double x, double y);

// Rounded swellings split by narrow creases, about 0..1, finer ones
// smaller, like the surface of a boiling cloud.
double billows(double x, double y, unsigned seed);

}  // namespace artgen
