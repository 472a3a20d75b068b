// The full moon low over the horizon, tinted yellow-orange: the maria in
// their true places with soft, ragged shores, craters of every size with
// rims and shadows under a low morning sun, the great ray systems, and a
// gently darkened limb.
#include <cmath>
#include <vector>

#include "moon_maria.hpp"
#include "noise.hpp"
#include "pictures.hpp"
#include "stars.hpp"

namespace artgen {
namespace {

constexpr double kDeg = 3.14159265358979 / 180;

struct Rayed {
  double lat, lon, r, reach;  // crater radius and ray length, radians
  int rays;
  double strength;
};

// Young craters whose bright rays cross the disc at full moon.
const Rayed kRayed[] = {
    {-43, -11, 0.025, 1.10, 24, 1.5},  // Tycho, the brightest system
    {10, -20, 0.027, 0.55, 18, 0.9},   // Copernicus
    {8, -38, 0.010, 0.35, 12, 1.0},    // Kepler
    {24, -48, 0.012, 0.30, 9, 1.3},    // Aristarchus, the brightest spot
    {16, 47, 0.009, 0.35, 8, 0.9},     // Proclus
    {-29, 51, 0.012, 0.28, 8, 0.8},    // Stevinus / Furnerius
    {-8, 61, 0.008, 0.3, 7, 0.6},      // Langrenus rays, faint
};

struct Crater {
  double lat, lon, r, depth, fresh;
};

struct Ray {
  double angle, length, width, strength;
};

// Local east/north offset (radians) of a point from a centre.
void offset(double la, double lo, double cla, double clo, double& e, double& n) {
  e = (lo - clo) * std::cos(0.5 * (la + cla));
  n = la - cla;
}

// Height slope of a crater at t = distance / radius: the bowl rises to the
// rim, the ejecta falls away outside it.
// The slope turns over smoothly at the rim's crest, so no crater is drawn
// round with a hard line.
double crater_slope(double t) {
  double inside = 2.2 * t * t * (1 - smoothstep(0.78, 1.08, t));
  double outside = -1.6 * smoothstep(0.92, 1.2, t) * std::exp(-std::max(0.0, t - 1) * 2.2);
  return inside + outside;
}

}  // namespace

void draw_moon(Canvas& c) {
  Rng rng(505);
  const double cx = 91, cy = 95, R = 80;
  star_field(c, rng, 45, 0.35, [&](double x, double y) { return std::hypot(x - cx, y - cy) > R + 12 ? 1.0 : 0.0; });

  // How dark the sea is at a place: the traced seas, their shores
  // frayed a little by warped noise.
  const MariaMap maria;
  auto sea_at = [&](double u, double v) {
    double wx = fbm2(u * 7, v * 7, 4, 71), wy = fbm2(u * 7 + 9, v * 7, 4, 72);
    double fx = fbm2(u * 30, v * 30, 3, 73), fy = fbm2(u * 30 + 4, v * 30, 3, 74);
    return maria.at(u + 0.014 * wx + 0.005 * fx, v + 0.014 * wy + 0.005 * fy);
  };
  auto sea = [&](double lat, double lon) { return sea_at(std::cos(lat) * std::sin(lon), -std::sin(lat)); };
  // Craters of every size, the small ones far more common; the seas'
  // lava drowned most of the old ones, so few are kept there.
  std::vector<Crater> craters;
  for (int i = 0; i < 3400 && craters.size() < 1500; ++i) {
    Crater k;
    k.lat = std::asin(rng.range(-1, 1));
    k.lon = rng.range(-1.45, 1.45);
    double s = std::pow(rng.uniform(), 5.0);
    if (sea(k.lat, k.lon) > 0.4 && !rng.chance(0.12)) continue;
    k.r = 0.004 + 0.08 * s;
    k.depth = rng.range(0.5, 1.0) * (1 - 0.4 * s);
    k.fresh = rng.chance(0.15) ? rng.range(0.5, 1.0) : rng.range(0.0, 0.2);
    craters.push_back(k);
  }
  for (const Rayed& y : kRayed) craters.push_back({y.lat * kDeg, y.lon * kDeg, y.r, 1.0, 1.4});
  // Craters binned by latitude band so each sample looks at few of them.
  constexpr int kBands = 48;
  std::vector<std::vector<int>> band(kBands);
  for (int i = 0; i < int(craters.size()); ++i) {
    const Crater& k = craters[i];
    double reach = 2.6 * k.r;
    int b0 = int((k.lat - reach + 1.5708) / 3.1416 * kBands);
    int b1 = int((k.lat + reach + 1.5708) / 3.1416 * kBands);
    for (int b = std::max(b0, 0); b <= std::min(b1, kBands - 1); ++b) band[b].push_back(i);
  }
  std::vector<std::vector<Ray>> rays;
  for (const Rayed& y : kRayed) {
    std::vector<Ray> list;
    for (int i = 0; i < y.rays; ++i)
      list.push_back(
          {rng.range(0, 6.2832), y.reach * rng.range(0.35, 1.0), y.r * rng.range(0.5, 1.3), rng.range(0.5, 1.0)});
    rays.push_back(list);
  }
  // Tycho's longest ray runs north-north-east right across Serenitatis.
  rays[0].push_back({1.2, 1.45, 0.006, 0.5});
  const double sun_e = -0.85, sun_n = 0.35;  // light from the west, a little north

  c.paint(
      3,
      [&](double x, double y) -> Rgba {
        double u = (x - cx) / R, v = (y - cy) / R;
        double d2 = u * u + v * v;
        if (d2 >= 1) return {{}, 0};
        double pz = std::sqrt(1 - d2);
        double lat = std::asin(std::clamp(-v, -1.0, 1.0)), lon = std::atan2(u, pz);
        // The shores eaten into by coarse noise, so the seas' edges are
        // ragged bays and islands rather than a traced line.
        const double traced = sea_at(u, v);
        double erode = fbm2(u * 11 - 5, v * 11, 4, 25) + 0.5 * fbm2(u * 30 + 2, v * 30, 3, 27);
        const double mare = clamp01(traced * (1 + 0.9 * erode * (1 - traced) * 2.2));
        // Inside the seas: darker and lighter lava flows, mottled, and the
        // thin pale lines of wrinkle ridges.
        double flows = 0.9 * fbm2(u * 8 + 3, v * 8, 5, 23) + 0.6 * fbm2(u * 3.2 - 2, v * 3.2, 3, 24);
        double ridge = std::pow(ridged2(u * 13 + 1, v * 13 - 2, 3, 26), 6);
        double tex = fbm2(u * 22, v * 22, 5, 3) + 0.5 * fbm2(u * 60, v * 60, 3, 4);
        // The low moon's highlands pale yellow-orange; the seas grey-brown
        // under the same tint, some greyer and some browner from one lava
        // flow to the next.
        Rgb high{0.93, 0.83, 0.63};
        double tone = fbm2(u * 4.5 + 9, v * 4.5, 3, 28);
        Rgb low = mix(Rgb{0.42, 0.37, 0.30}, Rgb{0.50, 0.39, 0.25}, clamp01(0.5 + 0.9 * tone));
        Rgb col = mix(high, low, clamp01(mare * (0.72 + 0.3 * flows + 0.12 * fbm2(u * 18, v * 18, 3, 29))));
        col = col * (1 + 0.16 * ridge * smoothstep(0.35, 0.7, mare));
        col = col * (0.92 + 0.10 * tex * (1 - 0.5 * mare));
        // Craters: shaded bowls and rims, bright young ejecta.
        double shade = 0, bright = 0;
        int b = std::clamp(int((lat + 1.5708) / 3.1416 * kBands), 0, kBands - 1);
        for (int i : band[b]) {
          const Crater& k = craters[i];
          if (std::abs(lon - k.lon) > 2.6 * k.r / std::max(0.05, std::cos(lat))) continue;
          double e, n;
          offset(lat, lon, k.lat, k.lon, e, n);
          double dist = std::hypot(e, n);
          double t = dist / k.r;
          if (t >= 2.6) continue;
          double cosl = dist > 1e-9 ? (e * sun_e + n * sun_n) / dist : 0;
          double fade = 1 - 0.6 * mare;  // old craters drowned in lava
          shade += -crater_slope(t) * cosl * k.depth * 0.075 * fade;
          // The floor a shade darker, the young ones' ejecta brighter.
          if (t < 1) shade -= 0.07 * k.depth * (1 - t * t) * fade;
          bright += k.fresh * 0.35 * std::exp(-std::pow(t / 1.8, 2));
        }
        // Ray systems: narrow bright streaks fading with distance.
        for (size_t j = 0; j < std::size(kRayed); ++j) {
          const Rayed& yr = kRayed[j];
          double e, n;
          offset(lat, lon, yr.lat * kDeg, yr.lon * kDeg, e, n);
          double dist = std::hypot(e, n);
          if (dist > 1.45 || dist < yr.r) continue;
          double a = std::atan2(n, e), ray = 0;
          for (const Ray& r : rays[j]) {
            double da = std::remainder(a - r.angle, 6.2832);
            double across = std::abs(da) * dist;
            if (std::abs(da) > 1.2 || dist > r.length) continue;
            // Rays begin a little out from the rim and widen as they go.
            double w = r.width * (0.7 + 1.0 * dist / yr.reach);
            ray += r.strength * std::exp(-across * across / (w * w)) * (1 - dist / r.length) *
                   smoothstep(2 * yr.r, 6 * yr.r, dist);
          }
          ray += 0.9 * std::exp(-std::pow(dist / (1.5 * yr.r), 2));  // the bright floor and rim
          // The ejecta blanket: a soft bright collar the rays rise out of.
          ray += 0.12 * std::exp(-dist / (2.5 * yr.r)) * smoothstep(yr.r, 2 * yr.r, dist);
          // Streaky along each ray rather than spotted.
          bright += 1.25 * yr.strength * ray * (0.55 + 0.45 * noise2(dist * 20, a * 14, 5 + int(j)));
        }
        // Bright ground paler as well as lighter, so rays show on the
        // highlands too and not only over the seas.
        col = mix(col * (1 + shade), Rgb{1.0, 0.96, 0.86}, clamp01(0.5 * bright));
        // The full moon hardly darkens to the limb; a faint bright rim.
        col = col * (0.80 + 0.20 * std::pow(pz, 0.5));
        col = mix(col, Rgb{1.0, 0.93, 0.78}, 0.22 * std::exp(-pz * 9));
        return {col, 1};
      },
      int(cx - R - 2), int(cy - R - 2), int(cx + R + 3), int(cy + R + 3));
  // Warm glow of the low moon's light in the air.
  c.glow([&](double x, double y) -> Rgb {
    double d = std::hypot(x - cx, y - cy) / R - 1;
    if (d < 0) return {};
    return Rgb{0.28, 0.17, 0.06} * (0.55 * std::exp(-d * 9));
  });
  c.feather(3);
}

}  // namespace artgen
