// Standing saints at the cross: Mary veiled in her mantle, John young and
// beardless, each with a gesture of grief, robes falling in folds to feet
// that stand on the ground.
#pragma once
#include "canvas.hpp"

#include "colour.hpp"

namespace artgen {

enum class Grief {
  HandToCheek,  // the head rests on one hand, the other holds the mantle
  HandRaised,   // one hand raised palm out towards the cross, the other holds the mantle
};

struct Mourner {
  double x, top, h;  // centre line, top of the head, height to the soles
  double turn;       // -1 .. 1: faces left (-) or right (+)
  bool veiled;       // Mary, the mantle over her head; John bareheaded
  Rgb mantle, robe;
  Grief gesture;
  bool eyes_lowered = false;
};

void draw_mourner(Canvas& c, const Mourner& m);

}  // namespace artgen
