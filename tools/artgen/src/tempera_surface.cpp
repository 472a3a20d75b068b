// Grain and cracks are sampled at the pixel's centre in picture units,
// so they keep their places from scale to scale; both are faint enough
// that the 1x picture is not muddied, and gain detail at 3x.
#include "tempera_surface.hpp"

#include <cmath>

#include "noise.hpp"

namespace artgen {

void tempera_surface(Canvas& c, int x0, int y0, int x1, int y1, uint32_t seed, double strength) {
  const double half = 0.5 / c.scale();
  c.filter(
      [&](double x, double y, Rgb col) {
        if (col.r == 0 && col.g == 0 && col.b == 0) return col;
        x += half;
        y += half;
        // The brush's grain: soft blotches and a finer tooth.
        const double grain = 0.6 * fbm2(x * 0.35, y * 0.35, 3, seed) + 0.4 * noise2(x * 2.2, y * 2.2, seed + 1);
        // Cracks: the ridges of cellular-looking noise, thin and dark.
        const double crack = smoothstep(0.93, 0.99, ridged2(x * 0.3, y * 0.3, 1, seed + 2));
        const double k = 1 + strength * (0.045 * grain - 0.12 * crack);
        // Old varnish warms the lights a little.
        const double lum = 0.3 * col.r + 0.59 * col.g + 0.11 * col.b;
        Rgb out = col * k;
        out = mix(out, out * Rgb{1.0, 0.97, 0.88}, strength * 0.25 * lum);
        return clamp01(out);
      },
      x0, y0, x1, y1);
}

}  // namespace artgen
