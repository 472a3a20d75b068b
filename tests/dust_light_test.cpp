// The picture generator's starlight through dust: the light the skin
// holds is the light that came in, shadows fall away from the stars, and
// the boiled-off gas streams towards them and fades.
#include "tools/artgen/src/dust_light.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace artgen {
namespace {

constexpr int kWidth = 200, kHeight = 120, kPerUnit = 4;

// A slab of even dust across the whole picture, from y = 40 to y = 60.
double slab(double, double y) { return y >= 40 && y <= 60 ? 0.5 : 0.0; }

struct SlabCase {
  double ray_x, ray_y, hard;
};

TEST(DustLight, SkinHoldsAllTheLightTheSlabSwallows) {
  // The beam brings |ray_y| of light per unit of width; the skin summed
  // down through the slab must hold what it lost on the way through.
  const SlabCase cases[] = {{0, -1, 0.3}, {0, -1, 1.5}, {0.6, -0.8, 0.3}, {-0.6, -0.8, 0.1}};
  for (const SlabCase& c : cases) {
    const DustLight light(kWidth, kHeight, kPerUnit, slab, {{c.ray_x, c.ray_y, 1.0}}, c.hard, 0.1, 5.0);
    double held = 0;
    const double dy = 1.0 / kPerUnit;
    for (double y = 30; y <= 70; y += dy) held += light.skin(100, y) * dy;
    const double thick = 20 / std::fabs(c.ray_y);
    const double swallowed = std::fabs(c.ray_y) * (1 - std::exp(-c.hard * 0.5 * thick));
    EXPECT_NEAR(held, swallowed, 0.04 * swallowed) << "ray " << c.ray_x << ", " << c.ray_y << " hard " << c.hard;
    EXPECT_NEAR(light.soaked(100, 80), std::exp(-0.1 * 0.5 * thick), 0.02);
  }
}

// A dense round clump at (100, 40).
double clump(double x, double y) { return std::hypot(x - 100, y - 40) < 8 ? 3.0 : 0.0; }

TEST(DustLight, ShadowsFallAwayFromTheStars) {
  const double rays[][2] = {{0, -1}, {0.6, -0.8}, {-0.6, -0.8}};
  for (const auto& r : rays) {
    const DustLight light(kWidth, kHeight, kPerUnit, clump, {{r[0], r[1], 1.0}}, 1.0, 0.2, 5.0);
    // 40 units on from the clump, away from the stars, and 25 across.
    const double bx = 100 - 40 * r[0], by = 40 - 40 * r[1];
    EXPECT_LT(light.soaked(bx, by), 0.1) << "behind, ray " << r[0];
    EXPECT_GT(light.soaked(bx + 25 * r[1], by - 25 * r[0]), 0.99) << "beside, ray " << r[0];
    EXPECT_GT(light.soaked(100 + 30 * r[0], 40 + 30 * r[1]), 0.99) << "in front, ray " << r[0];
  }
}

TEST(DustLight, GasStreamsTowardsTheStarsAndFades) {
  const double length = 5.0;
  const DustLight light(kWidth, kHeight, kPerUnit, slab, {{0, -1, 1.0}}, 1.0, 0.1, length);
  EXPECT_GT(light.flow(100, 30), 0.05);
  EXPECT_NEAR(light.flow(100, 25) / light.flow(100, 30), std::exp(-5.0 / length), 0.01);
  EXPECT_EQ(light.flow(100, 80), 0.0);  // nothing streams away from the stars
}

}  // namespace
}  // namespace artgen
