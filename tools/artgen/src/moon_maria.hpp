// The near side's seas as outlines traced from the lunar map, rasterised
// once into a grid over the disc so the moon's shader can ask how dark
// the ground is anywhere, with soft shores.
#pragma once
#include <vector>

namespace artgen {

class MariaMap {
 public:
  MariaMap();
  // Sea darkness 0 (highland) .. about 1 (the darkest lava) at disc
  // coordinates u (east to the right) and v (south down), both in -1..1.
  double at(double u, double v) const;

 private:
  static constexpr int kSize = 640;
  std::vector<float> grid_;
};

}  // namespace artgen
