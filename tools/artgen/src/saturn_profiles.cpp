// The tables are text, one row per line after '#' comments; a table that
// is short, unevenly spaced or malformed is refused rather than drawn wrong.
#include "saturn_profiles.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace artgen {
namespace {

constexpr size_t kRows = 256;  // both tables, as make_saturn_profiles.py writes them

template <size_t N>
std::vector<std::array<double, N>> read_table(const char* name) {
  const std::string path = std::string(ARTGEN_DATA_DIR) + "/" + name;
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::vector<std::array<double, N>> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::array<double, N> row{};
    for (double& v : row)
      if (!(fields >> v)) throw std::runtime_error(path + ": malformed line: " + line);
    rows.push_back(row);
  }
  if (rows.size() != kRows) throw std::runtime_error(path + ": not " + std::to_string(kRows) + " rows");
  return rows;
}

// The rows are evenly spaced (checked when read), so the two either side
// of key are found directly: the first of them and the weight of the second.
template <class Rows>
void bracket(const Rows& rows, double key, size_t& i, double& t) {
  const double step = rows[1][0] - rows[0][0];
  const double at = std::clamp((key - rows[0][0]) / step, 0.0, double(rows.size() - 1));
  i = std::min(size_t(at), rows.size() - 2);
  t = at - double(i);
}

template <class Rows>
void check_spacing(const Rows& rows, const char* name) {
  const double step = rows[1][0] - rows[0][0];
  for (size_t i = 1; i < rows.size(); ++i)
    if (step == 0 || std::fabs(rows[i][0] - rows[i - 1][0] - step) > 0.01 * std::fabs(step))
      throw std::runtime_error(std::string(name) + ": rows not evenly spaced");
}

const std::vector<std::array<double, 4>>& bands() {
  static const auto rows = [] {
    auto r = read_table<4>("saturn_bands.txt");
    check_spacing(r, "saturn_bands.txt");
    return r;
  }();
  return rows;
}

const std::vector<std::array<double, 5>>& rings() {
  static const auto rows = [] {
    auto r = read_table<5>("saturn_rings.txt");
    check_spacing(r, "saturn_rings.txt");
    return r;
  }();
  return rows;
}

}  // namespace

Rgb saturn_band(double lat_deg) {
  const auto& rows = bands();
  size_t i;
  double t;
  bracket(rows, lat_deg, i, t);
  auto colour = [&](size_t k) { return Rgb{rows[k][1], rows[k][2], rows[k][3]} * (1 / 255.0); };
  return mix(colour(i), colour(i + 1), t);
}

RingSample saturn_ring(double radius_km) {
  const auto& rows = rings();
  // Half a column's width past the first and last centres, then nothing.
  const double half = 0.5 * (rows[1][0] - rows[0][0]);
  if (radius_km < rows.front()[0] - half || radius_km > rows.back()[0] + half) return {};
  size_t i;
  double t;
  bracket(rows, radius_km, i, t);
  auto sample = [&](size_t k) {
    return RingSample{Rgb{rows[k][1], rows[k][2], rows[k][3]} * (1 / 255.0), rows[k][4] / 255.0};
  };
  RingSample a = sample(i), b = sample(i + 1);
  return {mix(a.colour, b.colour, t), a.opacity + (b.opacity - a.opacity) * t};
}

}  // namespace artgen
