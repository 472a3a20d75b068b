// Maps of a globe on a regular grid of longitude and latitude (the land
// mask, the Earth's mosaic and clouds, the Moon's albedo): where a point
// falls on the grid, and the value there, bilinear between cell centres.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "colour.hpp"

namespace artgen {

struct LonLatGrid {
  int columns = 0, rows = 0;
  double west = -180, north = 90;  // degrees, the edges of column 0 and row 0 of the whole map
  double cell = 1;                 // degrees per cell
  int first_column = 0;            // where a cut of the whole map begins
  bool wraps = false;              // the columns go all the way round
};

// DATA_DIR/name: gzip-compressed bytes, one a cell, row by row from the
// north; a file that does not hold exactly the grid is refused.
std::vector<uint8_t> read_gzip_cells(const char* name, const LonLatGrid& g);

inline double lerp_cells(double a, double b, double t) { return a * (1 - t) + b * t; }
inline Rgb lerp_cells(Rgb a, Rgb b, double t) { return mix(a, b, t); }

// The value at (lon, lat); at(column, row) reads one cell. Beyond the
// grid's edges the nearest cell holds, unless the columns wrap.
template <class At>
auto bilinear(const LonLatGrid& g, double lon, double lat, At at) {
  const double gx = (lon - g.west) / g.cell - g.first_column - 0.5, gy = (g.north - lat) / g.cell - 0.5;
  const int x0 = int(std::floor(gx)), y0 = int(std::floor(gy));
  const double fx = gx - x0, fy = gy - y0;
  auto cell = [&](int x, int y) {
    x = g.wraps ? ((x % g.columns) + g.columns) % g.columns : std::clamp(x, 0, g.columns - 1);
    return at(x, std::clamp(y, 0, g.rows - 1));
  };
  return lerp_cells(lerp_cells(cell(x0, y0), cell(x0 + 1, y0), fx),
                    lerp_cells(cell(x0, y0 + 1), cell(x0 + 1, y0 + 1), fx), fy);
}

}  // namespace artgen
