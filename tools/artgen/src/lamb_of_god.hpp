// The Lamb of God standing with its banner-cross, as a glazier cuts and
// paints it for a round window (picture units of a 154 x 139 roundel).
#pragma once
#include "canvas.hpp"

namespace artgen {

// Draws the Lamb and its banner, the hooves on ground(x).
void draw_lamb_of_god(Canvas& c, double (*ground)(double));

}  // namespace artgen
