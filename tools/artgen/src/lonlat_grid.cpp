// Grids are read from the generator's data folder (fixed when the
// generator is built); a file of the wrong size is refused rather than
// drawn skewed.
#include "lonlat_grid.hpp"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "gzip.hpp"

namespace artgen {

std::vector<uint8_t> read_gzip_cells(const char* name, const LonLatGrid& g) {
  const std::string path = std::string(ARTGEN_DATA_DIR) + "/" + name;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::vector<uint8_t> packed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<uint8_t> raw = gunzip(packed);
  if (raw.size() != size_t(g.columns) * size_t(g.rows))
    throw std::runtime_error(path + ": not a " + std::to_string(g.columns) + " x " + std::to_string(g.rows) + " grid");
  return raw;
}

}  // namespace artgen
