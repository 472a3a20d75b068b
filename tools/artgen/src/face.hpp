// Heads as icon and panel painters drew them: an oval face modelled from
// shade to light, brows, eyes, nose and mouth in a few dark strokes, and
// hair, beard or veil round it. Sizes are in picture units.
#pragma once
#include <cairo.h>

#include "ornament.hpp"

namespace artgen {

enum class HairStyle {
  LongParted,   // Christ: parted, falling to the shoulders
  ShortCurled,  // a young man: curls round the face
  Angel,        // curls held by a red ribbon
  Veiled,       // a woman: the mantle drawn over the head
};
enum class Eyes { Open, Lowered, Closed };

struct Head {
  double cx = 0, cy = 0;  // centre of the face
  double size = 10;       // face height, hairline to chin
  double turn = 0;        // -1 .. 1: features shift left (-) or right (+)
  double tilt = 0;        // radians, clockwise: the head leans to the right
  HairStyle hair = HairStyle::LongParted;
  Rgb hair_colour = paint::kHair;
  Rgb veil = paint::kUltramarine;  // mantle over the head when Veiled
  bool beard = false;
  Eyes eyes = Eyes::Open;
  double gaze = 0;  // -1 .. 1: pupils towards left or right
  Rgb skin = paint::kSkin;
  Rgb shade = paint::kSkinShade;
  double neck = 0.95;       // how far the neck reaches below the face's centre, in face heights
  bool veil_drawn = false;
  // Modelled as the icon painters did: an olive underpaint (sankir), ochre
  // laid over it in layers towards the light, fine white lights last, and
  // larger almond eyes under a long thin nose.
  bool icon = false;  // the figure drew the veil as one with its mantle (see veil_path)
};

// The veil drawn over the head and falling to the shoulders, as a path in
// picture units, for a figure that fills it together with its mantle.
void veil_path(cairo_t* cr, const Head& h);

// Hair falling behind the shoulders, and the neck: before the body.
void head_back(cairo_t* cr, const Head& h);
// Veil, face, features, beard and the hair over the brow: after the body.
void head_front(cairo_t* cr, const Head& h);
// Both, for a head with nothing between.
void draw_head(cairo_t* cr, const Head& h);

}  // namespace artgen
