// The landscape behind a painted crucifixion: a sky darkened at noon with
// light breaking low over the hills, Jerusalem walled on the horizon, the
// hill of Golgotha and the stony ground where the mourners stand.
#pragma once
#include "canvas.hpp"

namespace artgen {

struct Calvary {
  double x0, y0, x1, y1;  // the painted field
  double cross_x;         // where the cross stands
  double horizon;         // the line of the far hills
  double hill_top;        // the crown of Golgotha, where the cross is planted
};

void calvary_sky(Canvas& c, const Calvary& k);
// Far hills and the city: after the sky, before the hill.
void calvary_distance(Canvas& c, const Calvary& k);
void calvary_hill(Canvas& c, const Calvary& k);
// The skull at the cross's foot, and stones: after the cross.
void calvary_foreground(Canvas& c, const Calvary& k);

}  // namespace artgen
