// The High Priest's vestment: the phelonion over both shoulders with its
// gold collar, and the omophorion, a white band with crosses, round the
// shoulders and down the front; cloth modelled per pixel.
#pragma once
#include "canvas.hpp"
#include "icon_cloth.hpp"

namespace artgen {

// The vestment's colours and gold, for its sleeves too.
IconCloth vestment_cloth(Rgb cloth);
void priest_vestment(Canvas& c, double cx, double neck_y, double half_width, double bottom, Rgb cloth);

}  // namespace artgen
