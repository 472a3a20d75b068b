// Hands as the painters abbreviated them: a palm and fingers in a few
// outlined strokes, posed for blessing, holding, speaking or showing.
#pragma once
#include <cairo.h>

#include "ornament.hpp"

namespace artgen {

enum class Gesture {
  Open,      // palm shown, fingers a little spread (the crucified)
  Blessing,  // two fingers raised, the thumb meeting the ring finger
  Holding,   // fingers closed round a stem or the edge of a book
  Speaking,  // two fingers stretched out towards the one addressed
  Flat,      // fingers together, laid on the breast
  Grasp,     // a fist closed round a stem that crosses the fingers
  Cradle,    // palm up under a thing it bears, fingers together, thumb raised
  Clasp,     // palm under an edge, the four fingers curled up over its face
  NameBlessing,  // palm out, the fingers spelling IC XC: index straight, middle and
                 // little fingers bowed, the thumb crossing the bent ring finger
};
// Which side the thumb lies on when the fingers point down.
enum class Thumb { Left, Right };

// A hand from the wrist at (x, y), length from wrist to fingertips;
// angle turns it clockwise from pointing straight down.
void draw_hand(cairo_t* cr, double x, double y, double length, double angle, Gesture gesture,
               Thumb thumb, Rgb skin = paint::kSkin, Rgb shade = paint::kSkinShade);

}  // namespace artgen
