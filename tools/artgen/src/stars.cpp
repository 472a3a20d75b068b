// Star rendering: gaussian core whose width grows with brightness, so
// bright stars look bigger, as on a photographic plate.
#include "stars.hpp"

#include <cmath>

namespace artgen {

Rgb star_tint(Rng& rng) {
  double t = rng.uniform();
  if (t < 0.22) return {0.72, 0.82, 1.0};  // hot blue
  if (t < 0.62) return {0.95, 0.96, 1.0};  // white
  if (t < 0.80) return {1.0, 0.94, 0.78};  // yellow
  if (t < 0.93) return {1.0, 0.78, 0.55};  // orange
  return {1.0, 0.62, 0.48};                // red giant
}

void star(Canvas& c, double x, double y, double flux, Rgb tint) {
  const double sigma = 0.45 + 0.45 * std::sqrt(flux);
  const bool halo = flux > 0.45;
  const bool spikes = flux > 0.75;
  const double spike_len = 3.0 + 7.0 * (flux - 0.6);
  int r = int(std::ceil(halo ? std::max(4.0 * sigma * 2.2, spikes ? spike_len + 1 : 0.0) : 3.0 * sigma));
  int cx = int(std::floor(x)), cy = int(std::floor(y));
  // The point spread is a function of picture coordinates, so at larger
  // scales the star is the same small disc drawn with more pixels.
  c.glow(
      [&](double px, double py) -> Rgb {
        double dx = px - x, dy = py - y;
        double d2 = dx * dx + dy * dy;
        double v = 1.6 * flux * std::exp(-d2 / (2 * sigma * sigma));
        if (halo) v += 0.10 * flux * std::exp(-d2 / (2 * 4.0 * sigma * sigma));
        if (spikes) {
          double ax = std::fabs(dx), ay = std::fabs(dy);
          double along = std::max(ax, ay), across = std::min(ax, ay);
          v += 0.5 * (flux - 0.6) * std::exp(-along / (0.35 * spike_len)) * std::exp(-across * across / 0.18);
        }
        if (v < 0.004) return {};
        // Saturated centres turn white, as overexposed stars do.
        return mix(tint, {1, 1, 1}, smoothstep(0.8, 2.0, v)) * v;
      },
      cx - r, cy - r, cx + r + 1, cy + r + 1);
}

void star_field(Canvas& c, Rng& rng, int count, double max_flux, const std::function<double(double, double)>& density) {
  for (int i = 0; i < count; ++i) {
    double x = rng.range(0, c.width()), y = rng.range(0, c.height());
    double u = rng.uniform();
    double flux = max_flux * (0.04 + 0.96 * u * u * u * u * u);
    Rgb tint = star_tint(rng);
    if (density && rng.uniform() > density(x, y)) continue;
    star(c, x, y, flux, tint);
  }
}

}  // namespace artgen
