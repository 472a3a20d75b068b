// The nebulae of the space strip, each painted as a long exposure shows
// it: soft light that fades into the sky, never a hard outline, and dust
// that dims whatever lies behind it.
#pragma once
#include "canvas.hpp"

namespace artgen {

// Each is centred at (cx, cy) and keeps its light inside half_w across
// and half_h up and down, fading out well before that box.
// scale enlarges or shrinks the whole object about its centre, box too.
struct NebulaPlace {
  double cx, cy, half_w, half_h;
  unsigned seed;
  double scale = 1;
};

// A long ragged red cloud of glowing hydrogen cut by a dark rift.
void paint_emission_cloud(Canvas& c, const NebulaPlace& p);
// Two lobes blown out either side of a hot star, pinched by a dark waist.
void paint_bipolar_nebula(Canvas& c, const NebulaPlace& p, double angle);
// A small ring: a blue-green hollow inside a red rim.
void paint_ring_nebula(Canvas& c, const NebulaPlace& p);
// Blue dust lit by a bright star: a soft glow with wisps, dark dust about.
void paint_reflection_nebula(Canvas& c, const NebulaPlace& p);
// A pink emission glow split by three dark lanes, a blue lobe beside it.
void paint_trifid_nebula(Canvas& c, const NebulaPlace& p);

}  // namespace artgen
