// Both maps are read once, on first use, from the generator's data folder
// with cairo's PNG reader, and sampled the same way.
#include "earth_maps.hpp"

#include <cairo.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "lonlat_grid.hpp"

namespace artgen {
namespace {

// The cut of the 2048 x 1024 maps that make_earth_maps.sh makes.
constexpr int kColumns = 1110, kRows = 922;
// Column 569 begins at -180 + 569 * 360 / 2048, about -79.98 degrees, so the cut runs east to
// about 115.14 and from the north pole down to about -72.07.
constexpr LonLatGrid kCut{.columns = kColumns, .rows = kRows, .cell = 360.0 / 2048, .first_column = 569};

std::vector<Rgb> read_cut(const char* name) {
  const std::string path = std::string(ARTGEN_DATA_DIR) + "/" + name;
  cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    // Cairo returns a surface object even on failure, so it is released here too.
    cairo_surface_destroy(image);
    throw std::runtime_error("cannot read " + path);
  }
  // The copy below loops over the constants, not the image's own size, so a smaller image would be
  // read past its end.
  if (cairo_image_surface_get_width(image) != kColumns || cairo_image_surface_get_height(image) != kRows) {
    cairo_surface_destroy(image);
    throw std::runtime_error(path + ": not the " + std::to_string(kColumns) + " x " + std::to_string(kRows) + " cut");
  }
  cairo_surface_flush(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  std::vector<Rgb> rgb(size_t(kColumns) * kRows);
  for (int y = 0; y < kRows; ++y) {
    // Rows are stepped in bytes by the stride, which may include padding; the mask then drops the
    // top byte, leaving red, green and blue.
    const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
    for (int x = 0; x < kColumns; ++x) rgb[size_t(y) * kColumns + size_t(x)] = hex(row[x] & 0xFFFFFF);
  }
  cairo_surface_destroy(image);
  return rgb;
}

Rgb sample(const std::vector<Rgb>& map, double lon, double lat) {
  return bilinear(kCut, lon, lat, [&](int x, int y) { return map[size_t(y) * kColumns + size_t(x)]; });
}

}  // namespace

Rgb earth_colour(double lon, double lat) {
  // If read_cut throws, the static stays uninitialised and the next call tries the file again.
  static const std::vector<Rgb> mosaic = read_cut("earth_colours.png");
  return sample(mosaic, lon, lat);
}

double earth_cloud(double lon, double lat) {
  static const std::vector<Rgb> clouds = read_cut("earth_clouds.png");
  // Only the green channel counts as cloud cover.
  return sample(clouds, lon, lat).g;
}

}  // namespace artgen
