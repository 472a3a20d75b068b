// Leaves as a botanist would draw them, each kind with its own outline,
// stalk and veins (vine, maple, oak, lime, beech, birch), posed as leaves
// hang: full face, turned half away about the midrib, tipped back, bent,
// or turned over to show the paler underside with its raised veins.
#pragma once
#include <cairo.h>

#include <functional>
#include <vector>

#include "colour.hpp"
#include "leaf_shapes.hpp"

namespace artgen {

struct LeafBox {
  double x0, y0, x1, y1;
};

struct LeafPose {
  double turn = 0;         // radians turned about the midrib, the right half going away if positive
  double nod = 1;          // the length seen: 1 facing us, less tipped back
  double bend = 0;         // the midrib's curve sideways at the tip, in blade heights
  bool underside = false;  // turned over
};

struct LeafLook {
  Rgb light, dark;  // sunlit and shaded colour of the upper side
  Rgb blotch{};     // patches of another colour, as autumn leaves turn unevenly
  int blotches = 0;
  double burn = 0;       // how browned the edge is, 0..1
  int spots = 0;         // small brown freckles, as rot marks fallen leaves
  double gloss = 0;      // the sheen of a fresh leaf, 0..1
  double mottle = 0.15;  // how strongly the blade is mottled, 0..1
};

// How a pose warps the flat blade (leaf units, the blade one high, y
// down): the halves rise from the midrib, which is what makes a turned
// leaf look turned rather than squeezed, so each half narrows by its own
// factor; then the midrib bends and the blade tips back.
struct LeafWarp {
  const LeafPose& pose;
  double left, right;  // the narrowing of the half left and right of the midrib
  explicit LeafWarp(const LeafPose& p);
  LeafPt operator()(LeafPt q) const;
};
// The stalk's centre line, from the blade's joint to its end, flat.
LeafLine leaf_stalk_line(const LeafShape& s, int variant);

// Drawn at (x, y) = the middle of the blade, size = the blade's height,
// turned by angle (radians, clockwise from the tip pointing up).
void leaf(cairo_t* cr, LeafKind kind, double x, double y, double size, double angle, const LeafLook& look,
          int variant = 0, const LeafPose& pose = {});
// The box the leaf and its stalk cover, in picture units.
LeafBox leaf_box(LeafKind kind, double x, double y, double size, double angle, int variant = 0,
                 const LeafPose& pose = {});
// The blade's outline, posed and placed, in picture units.
std::vector<LeafPt> leaf_outline(LeafKind kind, double x, double y, double size, double angle, int variant = 0,
                                 const LeafPose& pose = {});
// Where the stalk ends, in picture units: the point a twig or cane meets.
void leaf_stalk_end(LeafKind kind, double x, double y, double size, double angle, int variant, const LeafPose& pose,
                    double& sx, double& sy);

// A leaf hung by its stalk's end at (sx, sy): where its blade's middle
// goes and the size it may have, made smaller step by step until fits
// accepts its box (or the steps run out).
struct HungLeaf {
  double x, y, size;
  LeafBox box;
};
HungLeaf hang_leaf(LeafKind kind, double sx, double sy, double size, double angle, int variant, const LeafPose& pose,
                   const std::function<bool(const LeafBox&)>& fits, int steps = 14, double shrink = 0.95);

}  // namespace artgen
