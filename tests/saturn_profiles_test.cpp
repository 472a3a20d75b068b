// The picture generator's tables of Saturn: the rings' divisions and gaps
// fall at the radii where they are measured, and the globe's table is read
// north to south.
#include "tools/artgen/src/saturn_profiles.hpp"

#include <gtest/gtest.h>

namespace artgen {
namespace {

struct RingCase {
  const char* where;
  double radius_km, min_opacity, max_opacity;
};

TEST(SaturnProfiles, RingsAreDenseAndClearWhereTheyAreMeasured) {
  const RingCase cases[] = {
      {"inside the C ring", 74000, 0, 0}, {"C ring", 85000, 0.02, 0.35},        {"inner B ring", 95000, 0.55, 1},
      {"outer B ring", 112000, 0.8, 1},   {"Cassini division", 119500, 0, 0.4}, {"inner A ring", 125000, 0.7, 1},
      {"Encke gap", 133600, 0, 0.2},      {"outer A ring", 135500, 0.4, 1},     {"beyond the F ring", 141000, 0, 0},
  };
  for (const RingCase& c : cases) {
    const double opacity = saturn_ring(c.radius_km).opacity;
    EXPECT_GE(opacity, c.min_opacity) << c.where;
    EXPECT_LE(opacity, c.max_opacity) << c.where;
  }
}

TEST(SaturnProfiles, BandsHoldTheirEndsBeyondThePoles) {
  // Past the first and last rows the table's ends hold; inside, the colour
  // is a pale gold (red above green above blue), whatever the latitude.
  for (double lat : {95.0, 60.0, 10.0, 0.0, -30.0, -95.0}) {
    const Rgb c = saturn_band(lat);
    EXPECT_GT(c.r, c.g) << lat;
    EXPECT_GT(c.g, c.b) << lat;
  }
  const Rgb north = saturn_band(89.9), beyond = saturn_band(120);
  EXPECT_DOUBLE_EQ(north.r, beyond.r);
  EXPECT_DOUBLE_EQ(north.b, beyond.b);
}

}  // namespace
}  // namespace artgen
