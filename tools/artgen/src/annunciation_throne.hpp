// Mary's seat in the Annunciation panel: a marble bench on a low dais,
// a brocade cushion on it and a cloth of honour on its back, seen from
// Gabriel's side like the loggia round it.
#pragma once
#include <cairo.h>

namespace artgen {

// Drawn before Mary, who sits on it; picture units of the 80 × 139 panel.
void draw_mary_bench(cairo_t* cr);

}  // namespace artgen
