// A tapered limb or stem: a smooth outline round a line of joints, each
// with its own width, so legs, arms and stalks narrow and swell naturally.
#pragma once
#include <cairo.h>

#include <vector>

namespace artgen {

struct Joint {
  double x, y, width;
};

// Appends the closed outline (round at both ends) to the current path.
void limb_path(cairo_t* cr, const std::vector<Joint>& joints);

}  // namespace artgen
