// The Earth from space, centred on Africa and Europe: land from the coarse
// map, clouds from 3D noise banded by latitude, sun glint and a blue rim.
#include <cmath>

#include "earth_map.hpp"
#include "noise.hpp"
#include "pictures.hpp"
#include "stars.hpp"

namespace artgen {
namespace {

constexpr double kDeg = 3.14159265358979 / 180;

Rgb land_colour(double lon, double lat, double n) {
  double alat = std::fabs(lat);
  Rgb forest{0.10, 0.26, 0.08}, green{0.26, 0.38, 0.16}, savanna{0.52, 0.46, 0.24},
      desert{0.86, 0.68, 0.42}, red_desert{0.78, 0.52, 0.30}, ice{0.93, 0.95, 0.97},
      steppe{0.55, 0.48, 0.32};
  if (lat < -65 || (lon < -15 && lat > 59) || lat > 72) return ice;
  // Moisture: wet tropics, dry subtropics, temperate north; noise blurs it.
  auto box = [&](double lo0, double lo1, double la0, double la1, double soft) {
    return smoothstep(lo0 - soft, lo0 + soft, lon) * (1 - smoothstep(lo1 - soft, lo1 + soft, lon)) *
           smoothstep(la0 - soft, la0 + soft, lat) * (1 - smoothstep(la1 - soft, la1 + soft, lat));
  };
  double dry = box(-18, 60, 14, 33, 3);                        // Sahara, Arabia
  dry = std::max(dry, 0.7 * box(44, 72, 28, 42, 5));           // Iran
  dry = std::max(dry, 0.7 * box(12, 27, -29, -17, 4));         // Kalahari
  dry = std::max(dry, 0.5 * box(45, 85, 40, 52, 6));           // steppe
  double edge = 0.5 + 0.5 * n;
  Rgb col;
  if (alat < 10) {
    col = mix(forest, savanna, smoothstep(4, 12, alat + 4 * n));
  } else if (lat > 34) {
    col = mix(green, Rgb{0.20, 0.30, 0.14}, smoothstep(50, 62, lat));
  } else {
    col = mix(savanna, green, 0.3 + 0.3 * n);
  }
  if (dry > 0) {
    Rgb sand = mix(desert, red_desert, edge);
    double k = dry * smoothstep(0.2, 0.6, dry + 0.35 * n);
    if (lat > 12 && lat < 18) k *= smoothstep(12, 17, lat + 3 * n);
    col = mix(col, mix(sand, steppe, dry < 0.9 ? 0.5 : 0.0), k);
  }
  return col * (0.9 + 0.15 * n);
}

}  // namespace

void draw_earth(Canvas& c) {
  Rng rng(808);
  const double cx = 100, cy = 100, R = 88;
  const double lat0 = 18 * kDeg, lon0 = 14 * kDeg;
  double lx = -0.62, ly = -0.38, lz = 0.69;
  double ln = std::sqrt(lx * lx + ly * ly + lz * lz);
  lx /= ln, ly /= ln, lz /= ln;
  star_field(c, rng, 140, 0.5, [&](double x, double y) {
    return std::hypot(x - cx, y - cy) > R + 6 ? 1.0 : 0.0;
  });

  c.paint(3, [&](double x, double y) -> Rgba {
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
      lon = lon0 + std::atan2(u * std::sin(cc),
                              rho * std::cos(cc) * std::cos(lat0) - yy * std::sin(cc) * std::sin(lat0));
    }
    double wx = std::cos(lat) * std::cos(lon), wy = std::cos(lat) * std::sin(lon),
           wz = std::sin(lat);
    double dlat = lat / kDeg, dlon = lon / kDeg;
    double n = fbm3(wx * 6, wy * 6, wz * 6, 4, 41);
    // The map's straight edges frayed at three sizes into bays and capes.
    double fine = fbm3(wx * 22, wy * 22, wz * 22, 3, 43);
    double warp_lon = 2.4 * n + 1.1 * fine + 0.35 * fbm3(wx * 60, wy * 60, wz * 60, 2, 44);
    double warp_lat = 2.0 * fbm3(wx * 6 + 4, wy * 6, wz * 6, 4, 42) + 0.9 * fbm3(wx * 22, wy * 22 + 3, wz * 22, 3, 45);
    bool land = is_land(dlon + warp_lon, dlat + warp_lat);
    // Shallow shelf water near the coasts.
    int near = 0;
    if (!land)
      for (int k = 0; k < 4; ++k)
        near += is_land(dlon + warp_lon + 1.6 * std::cos(k * 1.5708), dlat + warp_lat + 1.6 * std::sin(k * 1.5708));
    double lam = u * lx + v * ly + nz * lz;
    Rgb col;
    if (land) {
      col = land_colour(dlon + 2.5 * fine, dlat + 2.5 * fine, n);
      // Uplands, dune seas and valleys: finer texture over the broad zones,
      // so deserts are not one flat tone shaded in steps.
      double grain = fbm3(wx * 45, wy * 45, wz * 45, 2, 46);
      col = col * (0.93 + 0.12 * fine + 0.07 * grain);
    } else {
      col = mix(Rgb{0.02, 0.09, 0.28}, Rgb{0.04, 0.16, 0.40}, 0.5 + 0.5 * n);
      col = mix(col, Rgb{0.07, 0.26, 0.45}, 0.12 * near);
      // Sun glint on open water.
      double hx = lx, hy = ly, hz = lz + 1;
      double hn = std::sqrt(hx * hx + hy * hy + hz * hz);
      double glint = std::pow(std::max(0.0, (u * hx + v * hy + nz * hz) / hn), 60);
      col = col + Rgb{0.55, 0.55, 0.5} * (0.6 * glint);
    }
    // Clouds: the tropical belt, clear subtropics, storm tracks further out.
    double alat = std::fabs(dlat);
    double cover = 0.5 + 0.3 * std::exp(-(dlat - 6) * (dlat - 6) / 30) -
                   0.35 * smoothstep(14, 20, alat) * (1 - smoothstep(30, 38, alat)) +
                   0.2 * smoothstep(38, 55, alat);
    double sw = 0.35 * fbm3(wx * 2, wy * 2, wz * 2, 2, 5);
    double cn = fbm3(wx * 4 + sw, wy * 4 - sw, wz * 7, 6, 77);
    // Soft-edged decks and thin wisps drawn out along the winds.
    double wisp = fbm3(wx * 3 + sw, wy * 3 - sw, wz * 14, 5, 78);
    double cloud = smoothstep(0.02, 0.42, cn + 0.35 * (cover - 0.5));
    cloud = std::max(cloud * cloud * (3 - 2 * cloud), 0.45 * smoothstep(0.12, 0.45, wisp) * cover);
    cloud *= 0.9;
    double thick = 0.82 + 0.18 * smoothstep(0.2, 0.5, cn);
    col = mix(col, Rgb{0.96, 0.97, 1.0} * thick, cloud);
    // Day, a soft terminator, and a dim night side.
    double day = smoothstep(-0.12, 0.35, lam);
    Rgb lit = col * (0.12 + 0.95 * std::max(0.0, lam));
    col = mix(col * 0.025 + Rgb{0.0, 0.005, 0.02}, lit, day);
    // Atmosphere scattering towards the limb.
    double haze = std::pow(1 - nz, 2.5);
    col = col + Rgb{0.18, 0.38, 0.85} * (haze * (0.15 + 0.85 * day) * 0.8);
    return {col, 1};
  }, 8, 8, 192, 192);
  c.glow([&](double x, double y) -> Rgb {
    double u = (x - cx) / R, v = (y - cy) / R;
    double r = std::sqrt(u * u + v * v);
    if (r < 1) return {};
    double lit = std::clamp(0.35 + (u * lx + v * ly) / r, 0.0, 1.0);
    return Rgb{0.25, 0.5, 1.0} * (0.55 * lit * std::exp(-(r - 1) * 55));
  });
  c.feather(3);
}

}  // namespace artgen
