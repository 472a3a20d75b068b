// The flat shapes of the leaves: outline, veins and stalk of each kind in
// leaf units (the blade one unit high, tip at y = -1, base near y = 0, y
// down), before the leaf is posed and painted.
#pragma once
#include <vector>

namespace artgen {

enum class LeafKind { kVine, kMaple, kOak, kLime, kBeech, kBirch };

struct LeafPt {
  double x, y;
};
using LeafLine = std::vector<LeafPt>;

struct LeafShape {
  std::vector<LeafPt> outline;  // closed, once round the blade
  std::vector<LeafLine> main_veins, side_veins;
  LeafPt joint;  // where the stalk meets the blade
  double stalk;  // its length, down from the joint
};

// variant (0, 1, 2...) changes the lobes, the teeth and the veins a little,
// so no two leaves of a kind are the same. Shapes are made once and kept.
const LeafShape& leaf_shape(LeafKind kind, int variant);

}  // namespace artgen
