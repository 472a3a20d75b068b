// Outlines of the maria in selenographic degrees (latitude north, longitude
// east towards Crisium), filled in order on a grid in the orthographic
// view from Earth, each sea with its own tone, then blurred into shores.
#include "moon_maria.hpp"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

struct LatLon {
  double lat, lon;
};

struct Sea {
  double tone;  // darkness of its lava
  std::vector<LatLon> outline;
};

// A round sea as an outline: centre, radius in degrees of latitude.
Sea round_sea(double tone, double lat, double lon, double r) {
  Sea s{tone, {}};
  for (int i = 0; i < 14; ++i) {
    double a = i * 6.2831853 / 14;
    double wobble = 1 + 0.06 * std::sin(3 * a + lat) + 0.04 * std::cos(5 * a + lon);
    s.outline.push_back(
        {lat + r * wobble * std::sin(a), lon + r * wobble * std::cos(a) / std::cos(lat * 3.14159265 / 180)});
  }
  return s;
}

// Drawn in this order, later seas over earlier ones, so a lighter centre
// or a darker floor can be laid on a sea already drawn.
std::vector<Sea> near_side() {
  std::vector<Sea> seas = {
      // Oceanus Procellarum: the great western sea, from Sinus Roris down
      // past Flamsteed nearly to Humorum.
      {0.74, {{57, -60}, {55, -48}, {50, -42}, {44, -41},  {36, -41},  {28, -40}, {20, -38}, {12, -38},
              {5, -33},  {-2, -33}, {-8, -36}, {-12, -42}, {-11, -50}, {-7, -57}, {-2, -63}, {4, -67},
              {12, -70}, {20, -72}, {28, -73}, {36, -71},  {44, -67},  {51, -64}}},
      // Mare Frigoris: the narrow band across the north.
      {0.36, {{53, -52}, {51, -42}, {52, -33}, {54, -24}, {53, -15}, {55, -6},  {53, 4},
              {54, 13},  {53, 22},  {55, 32},  {56, 42},  {59, 47},  {61, 38},  {60, 28},
              {61, 17},  {62, 6},   {61, -6},  {62, -18}, {60, -30}, {60, -42}, {59, -54}}},
      // Mare Imbrium: the great round basin, open to Procellarum in the west.
      {0.80,
       {{44, -40}, {47, -31}, {44, -25}, {47, -17}, {48, -10}, {47, -3},  {44, 1},   {40, 3},   {35, 2},   {30, 2},
        {26, -1},  {22, -5},  {18, -9},  {15, -14}, {14, -20}, {15, -27}, {16, -34}, {22, -39}, {30, -41}, {38, -42}}},
      // Mare Insularum with Sinus Aestuum, south of the Carpathians.
      {0.74,
       {{19, -36},
        {18, -27},
        {16, -21},
        {13, -17},
        {14, -10},
        {15, -6},
        {12, -3},
        {8, -4},
        {5, -7},
        {3, -13},
        {0, -18},
        {-2, -25},
        {-1, -31},
        {4, -35},
        {10, -37}}},
      // Mare Cognitum and Mare Nubium, down to Pitatus.
      {0.64,
       {{-3, -31},
        {-6, -22},
        {-11, -16},
        {-11, -10},
        {-14, -6},
        {-19, -5},
        {-25, -7},
        {-30, -11},
        {-31, -17},
        {-28, -23},
        {-26, -28},
        {-22, -31},
        {-16, -29},
        {-11, -32},
        {-7, -35}}},
      round_sea(0.82, -24.4, -38.6, 6.3),  // Mare Humorum
      // Sinus Medii, faint, in the middle of the disc.
      {0.36, {{6, -3}, {5, 5}, {1, 7}, {-2, 3}, {-1, -3}, {3, -5}}},
      // Mare Vaporum, south of the Apennines.
      {0.66, {{18, 1}, {17, 7}, {13, 9}, {10, 6}, {9, 1}, {12, -2}, {16, -2}}},
      // Mare Serenitatis, round, with a dark border round a paler floor.
      {0.86,
       {{40, 13},
        {39, 21},
        {36, 28},
        {30, 31},
        {24, 30},
        {19, 27},
        {17, 23},
        {18, 19},
        {19, 14},
        {22, 9},
        {28, 7},
        {34, 8},
        {38, 10}}},
      {0.66, {{37, 14}, {36, 21}, {33, 26}, {29, 28}, {25, 27}, {21, 23}, {21, 17}, {23, 12}, {28, 10}, {33, 11}}},
      // Lacus Somniorum and Lacus Mortis, north-east of Serenitatis.
      {0.56, {{40, 28}, {40, 35}, {36, 39}, {33, 37}, {33, 31}, {36, 29}}},
      round_sea(0.56, 45, 27, 2.6),
      // Mare Tranquillitatis: the darkest, lobed, joined to Fecunditatis
      // and by Sinus Asperitatis to Nectaris.
      {0.96,
       {{19, 25},
        {18, 31},
        {17, 37},
        {14, 42},
        {10, 44},
        {5, 42},
        {1, 44},
        {-2, 42},
        {-3, 36},
        {-5, 30},
        {-8, 27},
        {-5, 23},
        {-1, 21},
        {3, 19},
        {8, 19},
        {13, 20},
        {16, 22}}},
      {0.80, {{-3, 25}, {-3, 31}, {-9, 33}, {-11, 29}, {-8, 25}}},  // Sinus Asperitatis
      round_sea(0.82, -15.2, 35.3, 5.4),                            // Mare Nectaris
      // Mare Fecunditatis, Langrenus on its eastern shore.
      {0.84,
       {{4, 45},
        {2, 51},
        {-2, 55},
        {-5, 59},
        {-10, 61},
        {-16, 60},
        {-20, 56},
        {-22, 51},
        {-18, 48},
        {-14, 45},
        {-10, 43},
        {-4, 42},
        {0, 43}}},
      // Mare Crisium, the oval alone near the eastern limb.
      {0.97, {{25, 57}, {24, 63}, {21, 67}, {16, 68}, {11, 66}, {9, 60}, {10, 54}, {13, 51}, {18, 50}, {22, 52}}},
      round_sea(0.72, 7, 68.5, 2.2),     // Mare Undarum
      round_sea(0.72, 1, 65, 1.8),       // Mare Spumans
      round_sea(0.80, 13, 86, 4.5),      // Mare Marginis, at the limb
      round_sea(0.80, 1, 87, 5),         // Mare Smythii
      round_sea(0.72, 57, 81, 4),        // Mare Humboldtianum
      round_sea(0.74, -39, 88, 6),       // Mare Australe
      round_sea(1.0, -5.2, -68.6, 2.4),  // Grimaldi's dark floor
      round_sea(0.95, 51.6, -9.4, 1.4),  // Plato's dark floor
      round_sea(0.5, 26, -51, 2.6),      // the Aristarchus plateau, paler inside Procellarum
  };
  // The plateau is ground above the lava, not sea: lighten it.
  seas.back().tone = 0.40;
  return seas;
}

struct Point {
  double x, y;
};

// Closed Catmull-Rom curve through the outline, so shores bend smoothly.
std::vector<Point> smooth(const std::vector<Point>& p) {
  std::vector<Point> out;
  const int n = int(p.size());
  for (int i = 0; i < n; ++i) {
    Point a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n], d = p[(i + 2) % n];
    for (int k = 0; k < 8; ++k) {
      double t = k / 8.0, t2 = t * t, t3 = t2 * t;
      auto f = [&](double p0, double p1, double p2, double p3) {
        return 0.5 *
               (2 * p1 + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (-p0 + 3 * p1 - 3 * p2 + p3) * t3);
      };
      out.push_back({f(a.x, b.x, c.x, d.x), f(a.y, b.y, c.y, d.y)});
    }
  }
  return out;
}

void box_blur(std::vector<float>& g, int n, int r) {
  std::vector<float> tmp(g.size());
  for (int pass = 0; pass < 2; ++pass) {
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        double s = 0;
        int c = 0;
        for (int k = -r; k <= r; ++k) {
          int xx = pass == 0 ? x + k : x, yy = pass == 0 ? y : y + k;
          if (xx < 0 || yy < 0 || xx >= n || yy >= n) continue;
          s += g[yy * n + xx];
          ++c;
        }
        tmp[y * n + x] = float(s / c);
      }
    g.swap(tmp);
  }
}

}  // namespace

MariaMap::MariaMap() : grid_(kSize * kSize, 0.0f) {
  const double deg = 3.14159265358979 / 180;
  for (const Sea& sea : near_side()) {
    std::vector<Point> pts;
    for (const LatLon& p : sea.outline) {
      double la = p.lat * deg, lo = std::clamp(p.lon, -89.0, 89.0) * deg;
      pts.push_back({std::cos(la) * std::sin(lo), -std::sin(la)});
    }
    std::vector<Point> curve = smooth(pts);
    // Even-odd scanline fill, one row of the grid at a time.
    for (int y = 0; y < kSize; ++y) {
      double v = (y + 0.5) / kSize * 2 - 1;
      std::vector<double> xs;
      for (size_t i = 0; i < curve.size(); ++i) {
        Point a = curve[i], b = curve[(i + 1) % curve.size()];
        if ((a.y <= v) == (b.y <= v)) continue;
        xs.push_back(a.x + (v - a.y) / (b.y - a.y) * (b.x - a.x));
      }
      std::sort(xs.begin(), xs.end());
      for (size_t i = 0; i + 1 < xs.size(); i += 2) {
        int x0 = std::max(0, int(std::ceil(((xs[i] + 1) / 2) * kSize - 0.5)));
        int x1 = std::min(kSize - 1, int(std::floor(((xs[i + 1] + 1) / 2) * kSize - 0.5)));
        for (int x = x0; x <= x1; ++x) grid_[y * kSize + x] = float(sea.tone);
      }
    }
  }
  // Shores a few picture pixels wide, so no sea ends in a hard line.
  box_blur(grid_, kSize, 5);
  box_blur(grid_, kSize, 3);
}

double MariaMap::at(double u, double v) const {
  double fx = (u + 1) / 2 * kSize - 0.5, fy = (v + 1) / 2 * kSize - 0.5;
  int x = int(std::floor(fx)), y = int(std::floor(fy));
  double tx = fx - x, ty = fy - y;
  auto g = [&](int i, int j) {
    i = std::clamp(i, 0, kSize - 1);
    j = std::clamp(j, 0, kSize - 1);
    return double(grid_[j * kSize + i]);
  };
  return (g(x, y) * (1 - tx) + g(x + 1, y) * tx) * (1 - ty) + (g(x, y + 1) * (1 - tx) + g(x + 1, y + 1) * tx) * ty;
}

}  // namespace artgen
