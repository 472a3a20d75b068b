// The dead Christ as a Renaissance panel painter hung him: the body
// sagging from the nails so the arms rise in a Y, the head fallen on the
// right shoulder under the crown of thorns, the feet crossed on one nail.
#pragma once
#include "canvas.hpp"

namespace artgen {

// cx: the cross's axis; top: the top of the head; h: head to heel.
// The hands are nailed at about top + 0.02 h, 0.34 h either side.
void crucified_panel(Canvas& c, double cx, double top, double h);

}  // namespace artgen
