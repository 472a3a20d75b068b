// The surface of an old painted panel laid over a finished picture: the
// uneven grain of egg tempera and a fine net of cracks in the varnish,
// so flat vector fills read as paint on gesso.
#pragma once
#include <cstdint>

#include "canvas.hpp"

namespace artgen {

// Over the box (picture units); pure black, outside the panel, is left
// alone. strength 1 is the usual age; less for a younger panel.
void tempera_surface(Canvas& c, int x0, int y0, int x1, int y1, uint32_t seed, double strength = 1);

}  // namespace artgen
