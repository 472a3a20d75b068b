// The full moon low over the horizon, yellow-orange: the near side as it
// faces the Earth, painted from a real albedo map (the seas, the ray
// craters, the bright highlands in their true shapes), with the slight
// darkening of the full moon's limb and the warm glow of the air round it.
#include <cmath>

#include "moon_albedo.hpp"
#include "noise.hpp"
#include "pictures.hpp"
#include "stars.hpp"

namespace artgen {
namespace {

constexpr double kDeg = 3.14159265358979 / 180;

// The low moon's colours by the map's brightness (0 the darkest lava, 1
// the brightest ray): deep brown seas, orange-gold highlands, rays and
// young craters nearly white. The air scatters away the blue, most of it
// from the dimmest ground, so the seas are browner than the highlands.
Rgb low_moon_colour(double t) {
  struct Stop {
    double at;
    Rgb colour;
  };
  static const Stop kStops[] = {
      {0.00, {0.26, 0.19, 0.12}}, {0.17, {0.42, 0.31, 0.20}}, {0.32, {0.56, 0.42, 0.25}},
      {0.55, {0.80, 0.59, 0.33}}, {0.69, {0.96, 0.75, 0.44}}, {0.85, {1.00, 0.85, 0.58}},
      {1.00, {1.00, 0.95, 0.80}},
  };
  t = clamp01(t);
  for (size_t i = 1; i < std::size(kStops); ++i)
    if (t <= kStops[i].at) {
      const Stop &a = kStops[i - 1], &b = kStops[i];
      return mix(a.colour, b.colour, (t - a.at) / (b.at - a.at));
    }
  return kStops[std::size(kStops) - 1].colour;
}

}  // namespace

void draw_moon(Canvas& c) {
  Rng rng(505);
  const double cx = 91, cy = 95, R = 80;
  star_field(c, rng, 45, 0.35, [&](double x, double y) { return std::hypot(x - cx, y - cy) > R + 12 ? 1.0 : 0.0; });

  // A day past full: the sun a few degrees west of the Earth, so the
  // eastern limb dims a little more than the western.
  const double sun_x = -std::sin(6 * kDeg), sun_z = std::cos(6 * kDeg);
  c.paint(
      3,
      [&](double x, double y) -> Rgba {
        // Orthographic view of the near side, north up, lunar east (Crisium)
        // to the right, with no libration.
        double u = (x - cx) / R, v = (y - cy) / R;
        double d2 = u * u + v * v;
        if (d2 >= 1) return {{}, 0};
        double pz = std::sqrt(1 - d2);
        double lat = std::asin(std::clamp(-v, -1.0, 1.0)), lon = std::atan2(u, pz);
        double albedo = moon_albedo(lon / kDeg, lat / kDeg);
        // The map is smooth towards the poles; give that ground the grain
        // of the cratered highlands it stands for.
        double polar = smoothstep(62, 76, std::abs(lat / kDeg));
        albedo += polar * (0.05 * fbm2(u * 40, v * 40, 4, 31) + 0.03 * fbm2(u * 90, v * 90, 3, 32));
        // Stretch the map's greys so the seas read dark against the
        // highlands even small, as they do to the eye.
        double t = (albedo - 0.20) / (0.85 - 0.20);
        Rgb col = low_moon_colour(t);
        // Regolith scatters light back towards the sun: at full moon the
        // disc is nearly flat (Lommel-Seeliger), with a little Lambertian
        // darkening towards the limb.
        double mu = pz, mu0 = std::max(0.0, u * sun_x + pz * sun_z);
        double light = 0.82 * 2 * mu0 / (mu0 + mu + 1e-9) + 0.18 * mu0;
        // Near the horizon the lower limb's light crosses more air than the
        // upper's, so it comes through a little dimmer and redder.
        double lower = 0.5 * (v + 1);
        Rgb air{1.0 - 0.03 * lower, 1.0 - 0.08 * lower, 1.0 - 0.16 * lower};
        return {col * air * light, 1};
      },
      int(cx - R - 2), int(cy - R - 2), int(cx + R + 3), int(cy + R + 3));
  // Warm glow of the low moon's light in the air.
  c.glow([&](double x, double y) -> Rgb {
    double d = std::hypot(x - cx, y - cy) / R - 1;
    if (d < 0) return {};
    return Rgb{0.30, 0.17, 0.05} * (0.55 * std::exp(-d * 9));
  });
  c.feather(3);
}

}  // namespace artgen
