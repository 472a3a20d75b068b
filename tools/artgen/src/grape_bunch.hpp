// A bunch of grapes: berries packed in depth inside a tapering cone (with
// a wing on one shoulder if asked), drawn from the back forward, each a
// lit sphere with its own shadow, bloom and highlight.
#pragma once
#include <cairo.h>

#include "colour.hpp"
#include "rng.hpp"

namespace artgen {

struct GrapeColours {
  Rgb light, mid, dark;
  bool bloom;  // the dusty blue haze of black grapes
};

struct BunchShape {
  double length, width;  // of the whole bunch, from where its stalk leaves the cane
  double berry;          // a berry's radius
  int wing = 0;          // -1 a wing on the left shoulder, 1 on the right
  double lean = 0;       // the tip's shift sideways, as a fraction of the length
  double loose = 0;      // 0 packed, 1 straggly with gaps
  double lumps = 0;      // how much the outline swells and pinches, 0 a smooth cone
};

// Hangs the bunch from (x, top): its stalk runs down from there into the
// berries. The bunch keeps inside x0..x1.
void grape_bunch(cairo_t* cr, Rng& rng, double x, double top, const BunchShape& shape, const GrapeColours& colours,
                 double x0, double x1);

}  // namespace artgen
