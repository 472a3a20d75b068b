// Stones are cells of a staggered grid in the frame of the course that
// holds the pixel; their colour is read from a copy of the picture. At 1x
// a stone is about a pixel, so there the grout only shades it a little.
#include "mosaic.hpp"

#include <algorithm>
#include <cmath>

#include "noise.hpp"

namespace artgen {
namespace {
constexpr double kEven = 0.5;
}  // namespace

void set_in_tesserae(Canvas& c, const std::vector<Course>& courses, double size, unsigned seed) {
  const std::vector<Rgb8> before = c.pixels();
  const int dw = c.device_width(), dh = c.device_height(), s = c.scale();
  const double grout = 0.09;  // half width, picture units
  const double grout_shade = 0.4;
  auto sample = [&](double x, double y) {
    int px = std::clamp(int(x * s), 0, dw - 1), py = std::clamp(int(y * s), 0, dh - 1);
    Rgb8 p = before[size_t(py) * dw + px];
    return Rgb{p.r / 255.0, p.g / 255.0, p.b / 255.0};
  };
  c.filter([&](double x, double y, Rgb here) -> Rgb {
    x += 0.5 / s;
    y += 0.5 / s;
    Course frame{0, 0, 0, 1e9, 1e9};
    int which = 0;
    for (size_t i = 0; i < courses.size(); ++i) {
      const Course& k = courses[i];
      double ca = std::cos(k.angle), sa = std::sin(k.angle);
      double u = (x - k.x) * ca + (y - k.y) * sa, v = (y - k.y) * ca - (x - k.x) * sa;
      if (std::abs(u) < k.reach_u && std::abs(v) < k.reach_v) {
        frame = k;
        which = int(i) + 1;
        break;
      }
    }
    double ca = std::cos(frame.angle), sa = std::sin(frame.angle);
    double u = ((x - frame.x) * ca + (y - frame.y) * sa) / size;
    double v = ((y - frame.y) * ca - (x - frame.x) * sa) / size;
    // Rows of uneven height, and stones of uneven width within each row,
    // as the mosaicist cuts and sets them by hand.
    auto row_edge = [&](int r) { return r + 0.3 * (hash01(r, which, seed + 3) - 0.5); };
    int row = int(std::floor(v));
    while (row_edge(row) > v) --row;
    while (row_edge(row + 1) <= v) ++row;
    double shift = 0.5 * (row & 1) + 0.3 * (hash01(row, which, seed) - 0.5), w = u + shift;
    auto col_edge = [&](int k) { return k + 0.4 * (hash01(k, row * 7 + which, seed + 4) - 0.5); };
    int col = int(std::floor(w));
    while (col_edge(col) > w) --col;
    while (col_edge(col + 1) <= w) ++col;
    double r0 = row_edge(row), r1 = row_edge(row + 1), c0 = col_edge(col), c1 = col_edge(col + 1);
    // Back to the picture at the stone's centre.
    double cu = ((c0 + c1) / 2 - shift) * size, cv = (r0 + r1) / 2 * size;
    Rgb centre = sample(frame.x + cu * ca - cv * sa, frame.y + cu * sa + cv * ca);
    if (here.r + here.g + here.b < 0.02) return {};
    // A stone keeps the painted outline (stones are cut to the contour) but
    // evens its colour towards its middle's, as one piece of glass paste.
    Rgb stone = centre.r + centre.g + centre.b < 0.02 ? here : mix(here, centre, kEven);
    double tone = 0.95 + 0.1 * hash01(col * 7 + which, row, seed + 1);
    double warm = 0.06 * (hash01(col, row * 3 + which, seed + 2) - 0.5);
    stone = Rgb{stone.r * (1 + warm), stone.g, stone.b * (1 - warm)} * tone;
    // Grout as the share of the pixel it covers along each axis, so every
    // scale shows the same shade on average.
    const double p = 1.0 / s;
    auto covered = [&](double t) {  // t: the pixel's offset from an edge
      return std::max(0.0, std::min(t + p / 2, grout) - std::max(t - p / 2, -grout)) / p;
    };
    auto gap = [&](double t, double a, double b) {  // t between edges a and b
      return std::min(1.0, covered((t - a) * size) + covered((t - b) * size));
    };
    double g = 1 - (1 - gap(w, c0, c1)) * (1 - gap(v, r0, r1));
    return clamp01(stone * (1 - g * (1 - grout_shade)));
  });
}

}  // namespace artgen
