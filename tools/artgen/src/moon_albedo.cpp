// The grid is read once, on first use, from the generator's data folder
// (fixed when the generator is built); a file of the wrong size is
// refused rather than drawn skewed.
#include "moon_albedo.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "gzip.hpp"

namespace artgen {
namespace {

constexpr int kColumns = 736, kRows = 720;
constexpr double kCell = 0.25, kWest = -92.0;  // degrees

const std::vector<uint8_t>& grid() {
  static const std::vector<uint8_t> cells = [] {
    const std::string path = std::string(ARTGEN_DATA_DIR) + "/moon_albedo.u8.gz";
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<uint8_t> packed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<uint8_t> raw = gunzip(packed);
    if (raw.size() != size_t(kColumns) * kRows)
      throw std::runtime_error(path + ": not a " + std::to_string(kColumns) + " x " + std::to_string(kRows) + " grid");
    return raw;
  }();
  return cells;
}

double cell(int col, int row) {
  col = std::clamp(col, 0, kColumns - 1);
  row = std::clamp(row, 0, kRows - 1);
  return grid()[size_t(row) * kColumns + size_t(col)] / 255.0;
}

}  // namespace

double moon_albedo(double lon, double lat) {
  // Cell centres lie at half a cell from the grid's edges.
  double gx = (lon - kWest) / kCell - 0.5, gy = (90 - lat) / kCell - 0.5;
  int x0 = int(std::floor(gx)), y0 = int(std::floor(gy));
  double fx = gx - x0, fy = gy - y0;
  double top = cell(x0, y0) * (1 - fx) + cell(x0 + 1, y0) * fx;
  double bottom = cell(x0, y0 + 1) * (1 - fx) + cell(x0 + 1, y0 + 1) * fx;
  return top * (1 - fy) + bottom * fy;
}

}  // namespace artgen
