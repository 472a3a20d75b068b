// The picture generator's modelled flesh: a form is lit on the side the
// light comes from, masses meeting at a joint melt without a crease, a
// groove lies in shade, and a finger's contour is finer than a thigh's.
#include "tools/artgen/src/body_field.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace artgen {
namespace {

double brightness(Rgb c) { return c.r + c.g + c.b; }

// An even grey ramp, so a tone's brightness is its light.
FleshTones grey(double lx, double ly, double lz) {
  FleshTones t;
  t.deep = {0, 0, 0};
  t.shade = {0.25, 0.25, 0.25};
  t.mid = {0.5, 0.5, 0.5};
  t.light = {0.75, 0.75, 0.75};
  t.high = {1, 1, 1};
  t.lx = lx, t.ly = ly, t.lz = lz, t.wrap = 0.2;
  return t;
}

BodyField ball(double x, double y, double r) {
  BodyField b;
  b.masses.push_back({x, y, r, x, y, r});
  return b;
}

TEST(BodyField, TheSideTowardsTheLightIsBrighter) {
  struct Case {
    const char* from;
    double lx, ly;
  };
  const Case cases[] = {{"left", -1, 0}, {"right", 1, 0}, {"above", 0, -1}, {"upper left", -0.6, -0.5}};
  const BodyField b = ball(50, 50, 10);
  for (const Case& c : cases) {
    const FleshTones t = grey(c.lx, c.ly, 0.6);
    const double n = std::hypot(c.lx, c.ly);
    const double toward = brightness(body_tone(b, t, 50 + 6 * c.lx / n, 50 + 6 * c.ly / n));
    const double away = brightness(body_tone(b, t, 50 - 6 * c.lx / n, 50 - 6 * c.ly / n));
    EXPECT_GT(toward, away + 0.5) << "light from the " << c.from;
  }
}

TEST(BodyField, AnElbowBendsWithoutACrease) {
  // An upper arm and a forearm meeting at an angle: across the inside of
  // the bend the tone changes smoothly, with no step where the two
  // masses meet (joined by a plain maximum, the step is four times as
  // large).
  BodyField b;
  b.masses.push_back({30, 50, 5, 50, 50, 5});
  b.masses.push_back({50, 50, 5, 62, 38, 5});
  const FleshTones t = grey(-0.5, -0.4, 0.75);
  const double bx = -0.38268, by = -0.92388;  // the bisector, into the bend
  double worst = 0, prev = -1;
  for (double s = -3; s <= 3.001; s += 0.25) {
    const double now = brightness(body_tone(b, t, 50 + 3 * bx - s * by, 50 + 3 * by + s * bx));
    if (prev >= 0) worst = std::max(worst, std::fabs(now - prev));
    prev = now;
  }
  EXPECT_LT(worst, 0.12);
}

TEST(BodyField, AGrooveLiesInShade) {
  BodyField plain = ball(50, 50, 10), grooved = plain;
  grooved.reliefs.push_back({44, 50, 56, 50, 1.5, -0.8});
  const FleshTones t = grey(-0.5, -0.4, 0.75);
  EXPECT_LT(brightness(body_tone(grooved, t, 50, 50)), brightness(body_tone(plain, t, 50, 50)) - 0.2);
}

TEST(BodyField, AFingerIsNotAllContour) {
  FleshTones t = grey(-0.5, -0.4, 0.75);
  t.contour = {1, 0, 0};
  t.contour_width = 1.0;
  t.contour_alpha = 1;
  // A point 0.35 units inside the edge: on a thigh it is still contour,
  // on a finger of radius 1 it is flesh.
  const Rgba thigh = body_sample(ball(50, 50, 10), t, 50 + 10 - 0.35, 50);
  const Rgba finger = body_sample(ball(50, 50, 1), t, 50 + 1 - 0.35, 50);
  ASSERT_EQ(thigh.a, 1);
  ASSERT_EQ(finger.a, 1);
  EXPECT_GT(thigh.c.r - thigh.c.g, 0.9);
  EXPECT_LT(finger.c.r - finger.c.g, 0.1);
  EXPECT_EQ(body_sample(ball(50, 50, 1), t, 52, 50).a, 0);
}

}  // namespace
}  // namespace artgen
