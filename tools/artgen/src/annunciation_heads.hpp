// Heads and hands of the Annunciation's two figures, drawn for this panel
// alone: three-quarter faces with almond eyes, a long nose and small red
// lips, the angel's curls, and hands posed in address, at rest or holding.
#pragma once
#include <cairo.h>

#include "figure.hpp"

namespace artgen {

enum class Look { Open, Downcast };

// A face in three-quarter view: size is hairline to chin, facing +1 turns
// it to the right, -1 to the left; bow leans it forward (radians).
struct FaceFrame {
  Point centre;
  double size;
  double facing;
  double bow;
};

// The neck, from under the jaw down into the collar: before the body.
void neck(cairo_t* cr, const FaceFrame& f, Rgb skin);
// The angel's curls falling behind to the nape: before the neck and body.
void angel_hair_back(cairo_t* cr, const FaceFrame& f, Rgb hair);
// Face and features, then (for the angel) the curls over the brow and the
// gold diadem.
void face(cairo_t* cr, const FaceFrame& f, Look look, Rgb skin);
void angel_hair_front(cairo_t* cr, const FaceFrame& f, Rgb hair);

enum class HandPose {
  Address,  // raised, two fingers stretched out, the others bent
  Flat,     // fingers together, laid on the breast or under a book
  Holding,  // fingers closed round a stem
  Spread,   // laid on a page, the fingers a little apart
};

// A hand from the wrist, length to the fingertips; angle turns it
// clockwise from pointing straight down; mirror puts the thumb on the
// other side.
void hand(cairo_t* cr, Point wrist, double length, double angle, HandPose pose, bool mirror, Rgb skin);

}  // namespace artgen
