// The mask is read once, on first use.
#include "earth_map.hpp"

#include "lonlat_grid.hpp"

namespace artgen {

double land_cover(double lon, double lat) {
  static const LonLatGrid grid{.columns = 1440, .rows = 720, .cell = 0.25, .wraps = true};
  static const std::vector<uint8_t> cells = read_gzip_cells("land_mask.u8.gz", grid);
  return bilinear(grid, lon, lat, [&](int col, int row) {
    return cells[size_t(row) * size_t(grid.columns) + size_t(col)] ? 1.0 : 0.0;
  });
}

}  // namespace artgen
