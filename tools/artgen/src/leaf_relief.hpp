// A laid leaf given its body, per pixel: the blade cupped and its margin
// curled, lit from the upper left; veins sunk in grooves that fade toward
// the margin, tinted by the leaf's colour; damp dark patches; a stalk
// that runs into the midrib and throws its own shadow.
#pragma once
#include "canvas.hpp"
#include "leaves.hpp"

namespace artgen {

struct LeafLie {
  LeafKind kind;
  double x, y, size, angle;
  int variant;
  LeafPose pose;
};

// Before the leaf is drawn: its stalk's shadow on what lies beneath.
void stalk_shadow(cairo_t* cr, const LeafLie& l);
// After it is drawn: shades the blade's pixels, then draws the stalk over
// its root. look is the colour it was drawn with; seed varies the damp.
void leaf_relief(Canvas& c, const LeafLie& l, const LeafLook& look, int seed);

}  // namespace artgen
