// Stars as seen through a telescope: a soft point spread, a halo and
// four diffraction spikes for the brightest, colours from hot to cool.
#pragma once
#include <functional>

#include "canvas.hpp"
#include "rng.hpp"

namespace artgen {

Rgb star_tint(Rng& rng);
void star(Canvas& c, double x, double y, double flux, Rgb tint);
// count stars spread over the picture; density(x, y) in 0..1 thins them
// out where it is low (e.g. behind a planet or inside dark dust).
void star_field(Canvas& c, Rng& rng, int count, double max_flux,
                const std::function<double(double, double)>& density = {});

}  // namespace artgen
