// The dust of the pillars in an emission nebula: three leaning columns with
// eroded heads, the dense fingers and globules left as the dust round them
// boils away.
#pragma once

namespace artgen {

// Dust per unit length at a point of the 200 x 169 unit pillars picture,
// z its depth (the columns' axes near z = 0, the viewer at negative z).
double pillar_dust(double x, double y, double z);

}  // namespace artgen
