// The short white loincloth of the painted crosses: thin linen wound
// round the hips, knotted at the side, its folds sagging in soft curves.
#pragma once
#include "canvas.hpp"

namespace artgen {

// cx, top, h as for the crucified body: the cloth lies from about 0.46
// to 0.66 of the height.
void perizoma(Canvas& c, double cx, double top, double h);

}  // namespace artgen
