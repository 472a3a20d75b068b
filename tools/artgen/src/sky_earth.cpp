// The Earth from space, centred on Africa and Europe: the surface from
// NASA's cloud-free Blue Marble mosaic and the clouds from NASA's map of
// them, lit by a low sun with glint on the sea, and a deep blue limb.
#include <cmath>

#include "earth_maps.hpp"
#include "earth_map.hpp"
#include "noise.hpp"
#include "pictures.hpp"
#include "stars.hpp"

namespace artgen {
namespace {

constexpr double kDeg = 3.14159265358979 / 180;

}  // namespace

void draw_earth(Canvas& c) {
  Rng rng(808);
  const double cx = 100, cy = 100, R = 88;
  const double lat0 = 20 * kDeg, lon0 = 16 * kDeg;
  double lx = -0.62, ly = -0.38, lz = 0.69;
  double ln = std::sqrt(lx * lx + ly * ly + lz * lz);
  lx /= ln, ly /= ln, lz /= ln;
  star_field(c, rng, 140, 0.5, [&](double x, double y) { return std::hypot(x - cx, y - cy) > R + 7 ? 1.0 : 0.0; });

  c.paint(
      3,
      [&](double x, double y) -> Rgba {
        double u = (x - cx) / R, v = (y - cy) / R;
        double rho2 = u * u + v * v;
        if (rho2 >= 1) return {{}, 0};
        double nz = std::sqrt(1 - rho2);
        double rho = std::sqrt(rho2);
        double yy = -v;  // map north is up
        double lat, lon;
        if (rho < 1e-9) {
          lat = lat0, lon = lon0;
        } else {
          double cc = std::asin(rho);
          lat = std::asin(std::cos(cc) * std::sin(lat0) + yy * std::sin(cc) * std::cos(lat0) / rho);
          lon = lon0 +
                std::atan2(u * std::sin(cc), rho * std::cos(cc) * std::cos(lat0) - yy * std::sin(cc) * std::sin(lat0));
        }
        double wx = std::cos(lat) * std::cos(lon), wy = std::cos(lat) * std::sin(lon), wz = std::sin(lat);
        double dlat = lat / kDeg, dlon = lon / kDeg;
        double fine = fbm3(wx * 30, wy * 30, wz * 30, 3, 43);
        // A little fraying below the mask's cell, so coasts stay crisp at 4x.
        double cover = land_cover(dlon + 0.12 * fine, dlat + 0.12 * fbm3(wx * 30, wy * 30 + 3, wz * 30, 3, 45));
        double land = smoothstep(0.35, 0.65, cover);
        double lam = u * lx + v * ly + nz * lz;
        // The surface as the satellites see it; the sea takes the sun's
        // glint, which the mosaic (made of many noons) has none of.
        Rgb col = earth_colour(dlon, dlat);
        // The mosaic's ice is one flat white: give the ice sheets the faint
        // swells and the bluish grey of snow seen from orbit.
        double ice = smoothstep(0.78, 0.92, std::min({col.r, col.g, col.b}));
        col = mix(col, Rgb{0.80, 0.84, 0.90} * (0.92 + 0.10 * fine), 0.6 * ice);
        double hx = lx, hy = ly, hz = lz + 1, hn = std::sqrt(hx * hx + hy * hy + hz * hz);
        double glint = std::pow(std::max(0.0, (u * hx + v * hy + nz * hz) / hn), 50);
        col = col + Rgb{0.50, 0.52, 0.50} * (0.55 * glint * (1 - land));
        // The clouds as the satellites saw them; the map's faint haze over
        // clear ground is left out.
        double cl = smoothstep(0.10, 0.80, earth_cloud(dlon, dlat));
        // Beyond 70° N the map (a mosaic of geostationary views) smears into
        // streaks; the ice shows there.
        cl *= 1 - smoothstep(64, 74, dlat);
        double thick = 0.80 + 0.2 * smoothstep(0.2, 0.8, cl) + 0.05 * fine;
        col = mix(col, Rgb{0.97, 0.98, 1.0} * thick, 0.92 * cl);
        // Day, a soft terminator, and a dim night side.
        double day = smoothstep(-0.12, 0.35, lam);
        Rgb lit = col * (0.12 + 0.95 * std::max(0.0, lam));
        col = mix(col * 0.025 + Rgb{0.0, 0.005, 0.02}, lit, day);
        // The air seen edge-on towards the limb: a blue veil thickening to
        // a bright rim on the sunlit side.
        double path = 1 / std::max(nz, 0.08);
        double haze = clamp01((path - 1) * 0.12) + 0.45 * std::pow(1 - nz, 6);
        col = mix(col, Rgb{0.32, 0.55, 0.98} * (0.2 + 0.8 * day), clamp01(haze * (0.35 + 0.65 * day)));
        return {col, 1};
      },
      8, 8, 192, 192);
  c.glow([&](double x, double y) -> Rgb {
    double u = (x - cx) / R, v = (y - cy) / R;
    double r = std::sqrt(u * u + v * v);
    if (r < 1) return {};
    double lit = std::clamp(0.35 + (u * lx + v * ly) / r, 0.0, 1.0);
    return Rgb{0.25, 0.5, 1.0} * (0.7 * lit * std::exp(-(r - 1) * 40));
  });
  c.feather(3);
}

}  // namespace artgen
