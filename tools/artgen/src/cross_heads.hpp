// The heads on the two painted crosses, each in its painter's manner:
// the Romanesque cross's Christ, Mary and John with wide eyes under arched
// brows and hard dark contours; the Byzantine icon on red modelled from
// an olive underpaint up to fine white lights.
#pragma once
#include <cairo.h>

#include "colour.hpp"

namespace artgen {

enum class CrossHeadManner {
  Romanesque,  // the painted cross of San Damiano's kind
  Byzantine,   // the reigning Christ of the icon
};

enum class CrossHeadKind {
  Christ,  // bearded, long hair parted in the middle
  Woman,   // veiled in her mantle, the hair hidden
  Youth,   // beardless, short dark hair
};

struct CrossHead {
  CrossHeadManner manner;
  double cx, cy;  // centre of the face
  double size;    // hairline to chin
  CrossHeadKind kind = CrossHeadKind::Christ;
  double turn = 0;          // -1 .. 1: the face turned to the left (-) or right (+)
  double tilt = 0;          // radians, clockwise
  bool eyes_lowered = false;
  Rgb veil{0.93, 0.90, 0.82};  // the woman's mantle
};

// Hair behind the shoulders and the neck: before the body.
void cross_head_back(cairo_t* cr, const CrossHead& h);
// Face, features, beard and the hair round the face: after it.
void cross_head_front(cairo_t* cr, const CrossHead& h);

}  // namespace artgen
