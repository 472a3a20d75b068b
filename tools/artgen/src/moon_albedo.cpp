// The grid is read once, on first use.
#include "moon_albedo.hpp"

#include "lonlat_grid.hpp"

namespace artgen {

double moon_albedo(double lon, double lat) {
  static const LonLatGrid grid{.columns = 736, .rows = 720, .west = -92.0, .cell = 0.25};
  static const std::vector<uint8_t> cells = read_gzip_cells("moon_albedo.u8.gz", grid);
  return bilinear(grid, lon, lat,
                  [&](int col, int row) { return cells[size_t(row) * size_t(grid.columns) + size_t(col)] / 255.0; });
}

}  // namespace artgen
