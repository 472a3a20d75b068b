// A chalice raised in gold, as a goldsmith turns one: a deep bowl, a stem
// with collars and a knop, a flared foot; shaded per pixel by what its
// polished surface reflects, so each picture gives it its own room.
#pragma once
#include <functional>

#include "canvas.hpp"

namespace artgen {

// What the metal reflects in the direction (x, y, z): y down, z towards
// the viewer; the vector has unit length.
using Surroundings = std::function<Rgb(double, double, double)>;

struct ChaliceView {
  double cx, top, width, height;  // top is the rim's middle, height down to the foot's edge
  double tilt;                    // the view from above: 0 level, 0.3 well above
  // The light that falls on it directly (towards the light, unit length),
  // scattered a little by the hammered gold; black for none.
  double lx = -0.6, ly = -0.5, lz = 0.62;
  Rgb key{};
  Rgb wine{0.30, 0.03, 0.04};
  // How deeply the goldsmith has engraved the foot's lobes and chased
  // the cup's base with leaves: 0 leaves the gold plain.
  double engraved = 0;
  // How much of the light above and behind the wine's surface mirrors.
  double wine_sheen = 1;
};

void altar_chalice(Canvas& c, const ChaliceView& view, const Surroundings& room);

}  // namespace artgen
