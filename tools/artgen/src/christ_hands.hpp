// Christ's hands in the icons, painted per pixel: the palm and each
// finger a rounded form lit by the face's light, in the face's flesh; the
// fingers part by their shade, only the silhouette has a fine warm line.
#pragma once
#include "canvas.hpp"
#include "christ_head.hpp"

namespace artgen {

enum class IconHandPose {
  Blessing,  // palm out, index and middle finger raised, the thumb on the ring finger
  BookEdge,  // under a book's lower edge, the four fingers over its face
  Stem,      // closed round an upright stem, knuckles towards us
  Bearing,   // palm up beneath a foot it bears, the thumb raised at its side
};

struct IconHand {
  double x = 0, y = 0;    // the wrist, picture units
  double length = 10;     // wrist to the longest fingertip
  double angle = 0;       // direction from the wrist to the fingers (0 = right, radians, y down)
  bool mirrored = false;  // the thumb on the other side
  IconHandPose pose = IconHandPose::Blessing;
};

void paint_icon_hand(Canvas& c, const IconHand& hand, const ChristHead& palette);

}  // namespace artgen
