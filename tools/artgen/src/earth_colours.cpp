// The mosaic is read once, on first use, from the generator's data folder,
// with cairo's PNG reader.
#include "earth_colours.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace artgen {
namespace {

// The cut of the 2048 x 1024 mosaic that make_earth_colours.sh makes.
constexpr int kColumns = 1110, kRows = 922, kFirstColumn = 569;
constexpr double kDegreesPerPixel = 360.0 / 2048;

const std::vector<Rgb>& mosaic() {
  static const std::vector<Rgb> pixels = [] {
    const std::string path = std::string(ARTGEN_DATA_DIR) + "/earth_colours.png";
    cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(image);
      throw std::runtime_error("cannot read " + path);
    }
    const int width = cairo_image_surface_get_width(image), height = cairo_image_surface_get_height(image);
    if (width != kColumns || height != kRows) {
      cairo_surface_destroy(image);
      throw std::runtime_error(path + ": not the " + std::to_string(kColumns) + " x " + std::to_string(kRows) + " cut");
    }
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    std::vector<Rgb> rgb(size_t(kColumns) * kRows);
    for (int y = 0; y < kRows; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
      for (int x = 0; x < kColumns; ++x) rgb[size_t(y) * kColumns + size_t(x)] = hex(row[x] & 0xFFFFFF);
    }
    cairo_surface_destroy(image);
    return rgb;
  }();
  return pixels;
}

Rgb pixel(int x, int y) {
  x = std::clamp(x, 0, kColumns - 1);
  y = std::clamp(y, 0, kRows - 1);
  return mosaic()[size_t(y) * kColumns + size_t(x)];
}

}  // namespace

Rgb earth_colour(double lon, double lat) {
  // Pixel centres lie half a pixel in from the edges of their cells.
  const double gx = (lon + 180) / kDegreesPerPixel - kFirstColumn - 0.5, gy = (90 - lat) / kDegreesPerPixel - 0.5;
  const int x0 = int(std::floor(gx)), y0 = int(std::floor(gy));
  const double fx = gx - x0, fy = gy - y0;
  return mix(mix(pixel(x0, y0), pixel(x0 + 1, y0), fx), mix(pixel(x0, y0 + 1), pixel(x0 + 1, y0 + 1), fx), fy);
}

}  // namespace artgen
