// The heads of Christ on the two painted crosses, each in its painter's
// manner: the Romanesque cross with wide open eyes under arched brows and
// hard dark contours, the Byzantine icon on red modelled from an olive
// underpaint up to fine white lights.
#pragma once
#include <cairo.h>

namespace artgen {

enum class CrossHeadManner {
  Romanesque,  // the painted cross of San Damiano's kind
  Byzantine,   // the reigning Christ of the icon
};

struct CrossHead {
  CrossHeadManner manner;
  double cx, cy;  // centre of the face, looking straight out
  double size;    // hairline to chin
};

// Hair behind the shoulders and the neck: before the body.
void cross_head_back(cairo_t* cr, const CrossHead& h);
// Face, features, beard and the hair round the face: after it.
void cross_head_front(cairo_t* cr, const CrossHead& h);

}  // namespace artgen
