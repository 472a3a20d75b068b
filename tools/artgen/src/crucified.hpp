// Christ on the cross: arms outstretched along the beam, the body modelled
// in light and shade, loincloth, feet on the footrest.
#pragma once
#include "canvas.hpp"

#include "figure.hpp"

namespace artgen {

// h is the height from the top of the head to the feet, span the reach
// from hand to hand; Christ alive, upright, his eyes open;
// robed: Christ reigning from the cross in the long colobium, arms
// straight along the beam, as the early painters showed him.
void crucified(Canvas& c, double cx, double top, double h, double span, bool robed = false,
               Rgb robe = {0.36, 0.10, 0.30});

}  // namespace artgen
