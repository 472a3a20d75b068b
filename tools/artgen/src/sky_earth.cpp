// The Earth from space, centred on Africa and Europe: the land from the
// world's shorelines, coloured by region as the satellites see it (pale
// and orange deserts with dark massifs, the Sahel, the rain forest, the
// green north, ice on Greenland and the Arctic); clouds of every size from
// a frontal swirl to trade-wind cumulus; sun glint and a deep blue limb.
#include <cmath>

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

Rgb land_colour(double lon, double lat, double n, double fine) {
  const Rgb sand{0.88, 0.74, 0.52}, erg{0.86, 0.58, 0.32}, rock{0.44, 0.32, 0.24}, sahel{0.60, 0.50, 0.30},
      savanna{0.42, 0.40, 0.20}, forest{0.09, 0.21, 0.07}, temperate{0.26, 0.36, 0.15}, boreal{0.14, 0.22, 0.11},
      dry{0.58, 0.50, 0.32}, steppe{0.55, 0.50, 0.33}, ice{0.92, 0.94, 0.97}, highland{0.46, 0.40, 0.25};
  const double m = n + 0.5 * fine;
  // Broad zones by latitude, with Africa's tropics and Europe's north.
  Rgb col = temperate;
  col = mix(col, dry, smoothstep(-36, -28, lat + 3 * m));
  col = mix(col, savanna, smoothstep(-21, -14, lat + 3 * m));
  col = mix(col, forest, smoothstep(-9, -3, lat + 3 * m));
  col = mix(col, savanna, smoothstep(4, 9, lat + 3 * m));
  // The Sahel fades into the desert over some ten degrees, unevenly.
  col = mix(col, sahel, smoothstep(8, 15, lat + 5 * m));
  col = mix(col, sand, smoothstep(13, 22, lat + 6 * m));
  col = mix(col, dry, smoothstep(30, 35, lat + 3 * m));
  col = mix(col, temperate, smoothstep(38, 46, lat + 4 * m));
  col = mix(col, boreal, smoothstep(56, 62, lat + 3 * m));
  // Deserts: the Sahara's sand seas and massifs, Arabia, Iran, the Namib
  // and Kalahari, the steppes of Asia.
  double sahara = region(lon, lat, 10, 24, 30, 9, m);
  // Sand seas: long dune fields laid out along the north-east trades.
  double dunes = fbm2((lon + lat) * 0.12, (lat - lon) * 0.3, 4, 51);
  // Bright sand seas beside darker gravel plains, in broad patches.
  double erg_field = smoothstep(-0.15, 0.35, fbm2(lon * 0.09, lat * 0.12, 3, 52));
  Rgb reg = mix(Rgb{0.66, 0.52, 0.36}, sand, 0.5);
  Rgb desert = mix(reg, mix(sand, erg, 0.75 * smoothstep(-0.2, 0.5, dunes)), 0.35 + 0.65 * erg_field);
  col = mix(col, desert, sahara);
  for (auto [x, y, r] :
       {std::tuple{5.5, 23.5, 3.0}, {18.5, 20.8, 3.2}, {8.7, 18.2, 1.8}, {24, 21, 1.5}, {-10, 22, 1.4}})
    col = mix(col, rock * (0.9 + 0.3 * fine), 0.16 * smoothstep(0.2, 0.8, fine + 0.5) *
                                                   region(lon, lat, x, y, r, r * 0.8, 4.0 * fine + 1.5 * n));
  col =
      mix(col, mix(Rgb{0.84, 0.66, 0.44}, erg * 1.05, smoothstep(-0.2, 0.3, fine)), region(lon, lat, 46, 23, 11, 8, m));
  col = mix(col, Rgb{0.90, 0.62, 0.34}, region(lon, lat, 50, 19.5, 5.5, 3.2, m));
  col = mix(col, Rgb{0.62, 0.52, 0.38}, region(lon, lat, 58, 33, 10, 6, m));
  col = mix(col, steppe, 0.8 * region(lon, lat, 62, 44, 14, 6, m));
  col = mix(col, Rgb{0.70, 0.52, 0.34}, region(lon, lat, 22, -24, 6, 5, m));
  col = mix(col, Rgb{0.86, 0.68, 0.46}, region(lon, lat, 14, -22, 2.5, 6, m));
  col = mix(col, dry, 0.7 * region(lon, lat, -4, 40, 5, 3.5, m));  // the Meseta
  col = mix(col, dry, 0.6 * region(lon, lat, 34, 39, 7, 2.5, m));  // Anatolia
  // Highlands: Ethiopia, the East African plateau.
  col = mix(col, highland, 0.7 * region(lon, lat, 38, 8, 5, 6, m));
  col = mix(col, mix(highland, savanna, 0.5), 0.6 * region(lon, lat, 34, -4, 6, 8, m));
  // Snow on the Alps, the Caucasus and the Scandinavian fells; ice caps.
  double snow =
      std::max({region(lon, lat, 10, 46.4, 3.5, 1.0, 2 * fine), region(lon, lat, 43.5, 42.8, 3.5, 0.8, 2 * fine),
                0.8 * region(lon, lat, 15, 66, 5, 5, 2 * fine) * smoothstep(0, 0.4, fine)});
  col = mix(col, ice, 0.8 * snow);
  // Greenland's ice sheet, shaded by its dome, and the polar ice.
  if ((lon < -30 && lon > -75 && lat > 59) || (lon < -18 && lon > -75 && lat > 69) || lat > 78 || lat < -62)
    col = ice * (0.84 + 0.08 * fine + 0.06 * n);
  return col * (0.9 + 0.14 * n + 0.06 * fine);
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
  double c = std::max({low, 0.85 * front, storms, itcz, trades, strato, europe});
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
        double n = fbm3(wx * 6, wy * 6, wz * 6, 4, 41);
        double fine = fbm3(wx * 30, wy * 30, wz * 30, 3, 43);
        // A little fraying below the mask's cell, so coasts stay crisp at 4x.
        double cover = land_cover(dlon + 0.12 * fine, dlat + 0.12 * fbm3(wx * 30, wy * 30 + 3, wz * 30, 3, 45));
        double land = smoothstep(0.35, 0.65, cover);
        double lam = u * lx + v * ly + nz * lz;
        Rgb sea = mix(Rgb{0.015, 0.06, 0.20}, Rgb{0.03, 0.11, 0.30}, 0.5 + 0.5 * n);
        // Shelf seas lighter near the coasts.
        double shelf = 0;
        for (int k = 0; k < 6; ++k)
          shelf += land_cover(dlon + 1.1 * std::cos(k * 1.047), dlat + 1.1 * std::sin(k * 1.047));
        sea = mix(sea, Rgb{0.06, 0.22, 0.38}, 0.12 * shelf);
        double hx = lx, hy = ly, hz = lz + 1, hn = std::sqrt(hx * hx + hy * hy + hz * hz);
        double glint = std::pow(std::max(0.0, (u * hx + v * hy + nz * hz) / hn), 50);
        sea = sea + Rgb{0.50, 0.52, 0.50} * (0.55 * glint);
        Rgb ground = land_colour(dlon, dlat, n, fine);
        Rgb col = mix(sea, ground, land);
        // Sea ice in the Arctic, broken at its edge.
        double pack = smoothstep(78, 82, dlat + 3 * fine) * (1 - land);
        col = mix(col, Rgb{0.86, 0.90, 0.95} * (0.85 + 0.1 * fine), pack);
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
