// Mosaic: a painted picture reset in tesserae, small stones laid in
// courses with grout between them; inside a course's box the stones run
// along its axis (along a fish's body), elsewhere they run level.
#pragma once
#include <vector>

#include "canvas.hpp"

namespace artgen {

struct Course {
  double x, y, angle;  // centre and direction of the rows
  double reach_u, reach_v;  // half extents along and across the rows
};

// Each stone takes the colour painted at its centre, a little varied;
// black ground stays black, with no grout. size: a stone's side.
void set_in_tesserae(Canvas& c, const std::vector<Course>& courses, double size, unsigned seed);

}  // namespace artgen
