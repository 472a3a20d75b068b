// The Earth from space, centred on Africa and Europe: the surface from
// NASA's cloud-free Blue Marble mosaic, lit by a low sun with glint on the
// sea; clouds of every size from the two lows' swirls and the cold front
// to trade-wind cumulus and broken weather; a deep blue limb.
#include <cmath>

#include "earth_colours.hpp"
#include "earth_map.hpp"
#include "noise.hpp"
#include "pictures.hpp"
#include "stars.hpp"

namespace artgen {
namespace {

constexpr double kDeg = 3.14159265358979 / 180;

// A soft elliptical region of the map, its edge frayed by noise n.
double region(double lon, double lat, double lon0, double lat0, double rlon, double rlat, double n) {
  double d = std::hypot((lon - lon0) / rlon, (lat - lat0) / rlat) + 0.25 * n;
  return 1 - smoothstep(0.7, 1.05, d);
}

// Cloud cover at a point on the globe (unit vector w, degrees lon/lat).
double clouds(double wx, double wy, double wz, double lon, double lat, bool over_land) {
  double alat = std::fabs(lat);
  double deck = fbm3(wx * 5, wy * 5, wz * 9, 5, 77);
  // A mid-latitude low over the Atlantic: bands wound round its centre.
  double sx = lon + 22, sy = lat - 52;
  double r = std::hypot(sx * 0.7, sy);
  double a = std::atan2(sy, sx * 0.7);
  double spiral = 0.5 + 0.5 * std::sin(a + 0.22 * r + 2.2 * fbm2(lon * 0.12, lat * 0.12, 4, 61));
  double tex = smoothstep(-0.3, 0.4, fbm3(wx * 14, wy * 14, wz * 14, 4, 62));
  double low = std::exp(-std::pow(r / 18, 2)) * smoothstep(0.3, 0.75, spiral + 0.3 * deck) * (0.55 + 0.45 * tex);
  // A southern low off the Cape, wound the other way, with its comma tail.
  double qx = lon + 4, qy = lat + 38;
  double qr = std::hypot(qx * 0.6, qy);
  double qspiral = 0.5 + 0.5 * std::sin(-std::atan2(qy, qx * 0.6) + 0.26 * qr + 2.0 * fbm2(lon * 0.13, lat * 0.13, 4, 66));
  double south_low = std::exp(-std::pow(qr / 16, 2)) * smoothstep(0.35, 0.8, qspiral + 0.3 * deck) * (0.5 + 0.5 * tex);
  // Weather everywhere else: broken fields of cloud, warped so that they
  // stream and curl rather than sit as blobs, at several sizes.
  double warp = 1.6 * fbm3(wx * 3, wy * 3, wz * 3, 3, 67);
  double field = fbm3(wx * 7 + warp, wy * 7 - warp, wz * 7, 5, 68);
  double subtropic_high = std::exp(-std::pow((alat - 27) / 7, 2));
  double weather = smoothstep(-0.02, 0.38, field - 0.25 * subtropic_high + 0.15 * smoothstep(40, 60, alat)) *
                   (0.45 + 0.55 * tex);
  // Its cold front trails south-west from it as a long, broken band.
  double off = lon + 22 + 0.85 * (52 - lat) + 3 * fbm2(lat * 0.15, 3, 2, 63);
  double front =
      std::exp(-std::pow(off / 2.8, 2)) * smoothstep(24, 34, lat) * (1 - smoothstep(46, 50, lat)) * (0.5 + 0.5 * tex);
  // Storm tracks: broken decks in both middle latitudes.
  double storms = smoothstep(36, 50, alat) * smoothstep(0.0, 0.35, deck);
  // The intertropical band: towers of cumulus in clusters north of the
  // equator, more over land in the afternoon.
  double cells = fbm3(wx * 16, wy * 16, wz * 16, 3, 79);
  // The band wanders in latitude and breaks into separate clusters.
  double band_lat = 5 + 4 * fbm2(lon * 0.05, 1.5, 2, 84);
  double itcz = std::exp(-std::pow((lat - band_lat) / 4.5, 2)) *
                smoothstep(0.1, 0.45, cells + 0.1 * over_land + 0.3 * fbm2(lon * 0.1, lat * 0.1, 2, 85));
  // Trade-wind cumulus: a fine speckle over the subtropical seas.
  double speck = fbm3(wx * 48, wy * 48, wz * 48, 2, 80);
  double trades = (!over_land) * smoothstep(8, 14, alat) * (1 - smoothstep(28, 34, alat)) *
                  smoothstep(0.3, 0.55, speck) * 0.6 * smoothstep(-0.2, 0.2, fbm3(wx * 6, wy * 6, wz * 6, 2, 81));
  // Stratocumulus off the desert coasts of south-west Africa.
  double strato = (!over_land) * region(lon, lat, 5, -16, 14, 10, 1.5 * deck) *
                  smoothstep(0.1, 0.45, fbm3(wx * 26, wy * 26, wz * 26, 2, 82)) * 0.75;
  // Scattered fair-weather cloud over Europe.
  double europe = region(lon, lat, 20, 52, 20, 8, 0.0) * smoothstep(0.15, 0.45, fbm3(wx * 12, wy * 12, wz * 12, 3, 83));
  double c = std::max({low, south_low, 0.85 * front, storms, itcz, trades, strato, europe, 0.85 * weather});
  // Clear skies over the great deserts.
  c *= 1 - 0.9 * region(lon, lat, 15, 23, 28, 8, 0.0);
  return clamp01(c);
}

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
        double hx = lx, hy = ly, hz = lz + 1, hn = std::sqrt(hx * hx + hy * hy + hz * hz);
        double glint = std::pow(std::max(0.0, (u * hx + v * hy + nz * hz) / hn), 50);
        col = col + Rgb{0.50, 0.52, 0.50} * (0.55 * glint * (1 - land));
        double cl = clouds(wx, wy, wz, dlon, dlat, land > 0.5);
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
