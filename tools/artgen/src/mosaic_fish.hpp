// The fish of the floor mosaics, drawn as the design the mosaicist lays
// stones over: each kind its own body (slender mullet, deep bream with its
// spined dorsal, red mullet, the flat sole seen from above, the eel).
#pragma once
#include <cairo.h>

#include <vector>

#include "colour.hpp"
#include "mosaic.hpp"

namespace artgen {

enum class FishKind { kMullet, kBream, kRedMullet, kSole, kEel };

struct FishPose {
  double x, y;    // the body's middle
  double length;  // snout to tail tip
  double rise;    // tilt, radians, nose up if positive
  double bend;    // the body's curve, px of sag at the tail (the eel's wave height)
  bool left;      // swimming to the left
};

struct FishColours {
  Rgb back, belly, fin, mark;
};

// Paints the design and returns the outline of body and tail, in picture
// units, for the stones' courses to follow.
MosaicFigure paint_fish(cairo_t* cr, FishKind kind, const FishPose& pose, const FishColours& colours);

}  // namespace artgen
