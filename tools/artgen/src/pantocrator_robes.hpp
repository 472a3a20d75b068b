// The Pantocrator's robes painted per pixel: the purple-red chiton with
// its gold clavus and the blue himation over the left shoulder, both
// folded and lit with gold lines.
#pragma once
#include "canvas.hpp"
#include "icon_cloth.hpp"

namespace artgen {

void pantocrator_robes(Canvas& c, double cx, double neck_y, double hw, double bottom, Rgb chiton, Rgb himation);
// The colours and gold of the two garments, for the sleeves.
IconCloth chiton_cloth(Rgb chiton);
IconCloth himation_cloth(Rgb himation);

}  // namespace artgen
