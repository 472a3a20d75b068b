// The picture generator's block of lit dust: the skin holds the light the
// dust swallowed, what lies behind shows through as the dust allows,
// shadows fall away from the stars, and the boiled-off gas streams back.
#include "tools/artgen/src/dust_volume.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace artgen {
namespace {

constexpr int kWidth = 120, kHeight = 90, kPerUnit = 2;
constexpr double kNear = -15, kFar = 15;

DustVolume::Setup setup(double sx, double sy, double sz, double uv, double view, double flow_length = 5) {
  return {kWidth, kHeight, kPerUnit, kNear, kFar, 1.0, sx, sy, sz, uv, 0.3, 0.1, view, flow_length};
}

// Even dust through the whole block from y = 30 to y = 50.
double slab(double, double y, double) { return y >= 30 && y <= 50 ? 0.5 : 0.0; }

TEST(DustVolume, SlabSwallowsTheLightAndHidesWhatIsBehind) {
  struct Case {
    double sx, sy, sz, uv, view;
  };
  const Case cases[] = {
      {0, -1, 0, 0.3, 0}, {0, -1, 0, 1.5, 0.2}, {0.5, -0.8, 0.3, 0.3, 0.05}, {-0.4, -0.9, -0.2, 2.0, 1.0}};
  for (const Case& c : cases) {
    const DustVolume dust(setup(c.sx, c.sy, c.sz, c.uv, c.view), slab);
    const double slant = std::sqrt(c.sx * c.sx + c.sy * c.sy + c.sz * c.sz) / std::fabs(c.sy);
    const double depth = kFar - kNear, seen = std::exp(-c.view * 0.5 * depth);
    // Each line of sight through the slab sees the skin of every depth,
    // dimmed by the dust in front; summed down through the slab, it holds
    // what the light lost crossing it (per unit area across the beam).
    double held = 0;
    const double dy = 1.0 / kPerUnit;
    for (double y = 20; y <= 60; y += dy) held += dust.skin(60, y) * dy;
    const double facing = (1 - seen) / (c.view * 0.5 * depth + 1e-12) * depth;  // depth seen, dimmed
    const double swallowed = (c.view > 0 ? facing : depth) / slant * (1 - std::exp(-c.uv * 0.5 * 20 * slant));
    EXPECT_NEAR(held, swallowed, 0.05 * swallowed) << "ray " << c.sx << ", " << c.sy << ", " << c.sz;
    EXPECT_NEAR(dust.clear(60, 40), seen, 0.01) << "view " << c.view;
    EXPECT_DOUBLE_EQ(dust.clear(60, 10), 1.0);
  }
}

// A dense ball at (60, 30) in the middle of the block.
double ball(double x, double y, double z) {
  return std::sqrt((x - 60) * (x - 60) + (y - 30) * (y - 30) + z * z) < 8 ? 3.0 : 0.0;
}

TEST(DustVolume, ShadowsFallAwayFromTheStars) {
  const double rays[][3] = {{0, -1, 0}, {0.5, -0.85, 0}, {-0.5, -0.85, 0.2}};
  const double depth = kFar - kNear;
  for (const auto& r : rays) {
    const DustVolume dust(setup(r[0], r[1], r[2], 1.0, 0), ball);
    // 40 units down from the ball, away from the stars, and 25 across:
    // the gas is ionised only where the ultraviolet reaches it.
    const double bx = 60 - 40 * r[0] / -r[1], by = 70;
    EXPECT_LT(dust.gas(bx, by), depth - 10) << "behind, ray " << r[0];
    EXPECT_NEAR(dust.gas(bx + 25, by), depth, 0.5) << "beside, ray " << r[0];
    EXPECT_NEAR(dust.gas(60 + 15 * r[0] / -r[1], 15), depth, 0.5) << "towards the stars, ray " << r[0];
  }
}

TEST(DustVolume, GasStreamsTowardsTheStarsAndFades) {
  const double length = 5.0;
  const DustVolume dust(setup(0, -1, 0, 1.0, 0, length), slab);
  EXPECT_GT(dust.flow(60, 20), 0.05);
  EXPECT_NEAR(dust.flow(60, 15) / dust.flow(60, 20), std::exp(-5.0 / length), 0.01);
  EXPECT_EQ(dust.flow(60, 70), 0.0);  // nothing streams away from the stars
}

}  // namespace
}  // namespace artgen
