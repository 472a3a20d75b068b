// The flesh of Christ's face and neck painted per pixel: a modelled form
// lit by one light from the upper left, laid in the icon painters' colours
// (olive sankir in the shade, ochre layers, the lightest ochre on the highs).
#pragma once
#include "canvas.hpp"
#include "christ_head.hpp"

namespace artgen {

// How much of the one light a surface of slopes hu (right) and hv (down)
// gets: 1 facing it, less as it turns away.
double flesh_light(double hu, double hv);
// The paint laid where the light is t (0 deep shade .. 1 highest light),
// in the head's palette and its painter's manner.
Rgb flesh_layer(const ChristHead& h, double t);

// The face from the hairline to the chin, before its features are drawn.
void paint_christ_face(Canvas& c, const ChristHead& h);
// The neck between the beard and the robe, in the face's flesh.
void paint_christ_neck(Canvas& c, const ChristHead& h);

}  // namespace artgen
