// Light and dust laid over what is already on the canvas, as on a long
// photographic exposure: gas, galaxies and glows over a star field.
#pragma once
#include <functional>

#include "canvas.hpp"

namespace artgen {

// f(x, y, light, absorb) gives the light emitted at a picture point and the
// fraction of the background absorbed there. The light is exposed with the
// photographic response (see expose) and screened over the dimmed
// background; ss is the supersampling at 1x (see Canvas::paint).
using LightAndDust = std::function<void(double, double, Rgb&, double&)>;
void expose_over(Canvas& c, int ss, const LightAndDust& f, double gain = 1.0, int x0 = 0,
                 int y0 = 0, int x1 = -1, int y1 = -1);

}  // namespace artgen
