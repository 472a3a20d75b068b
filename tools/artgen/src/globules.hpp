// Dark globules and elephant trunks in a glowing nebula: soft, ragged
// knots and columns of dust, lit on the side that faces the hot cluster.
#pragma once

namespace artgen {

struct GlobuleField {
  double cx, cy;  // the cluster whose light sculpts and lights them
  unsigned seed;
};

// Dust opacity at (x, y), 0..1, and the brightness of the lit rims there.
void globules_at(const GlobuleField& f, double x, double y, double& dust, double& rim);

}  // namespace artgen
