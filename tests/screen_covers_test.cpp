// The covers over the monitors the saver does not draw on, checked cell by
// cell on a small grid of monitors: every cell of the monitors' union
// outside the saver's monitor lies under exactly one cover, every other
// cell under none.
#include <gtest/gtest.h>

#include <vector>

#include "platform/screen_covers.h"

namespace kvelo {
namespace {

bool Holds(const TRect& r, int x, int y) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; }

TEST(ScreenCoversTest, TheCoversAreTheMonitorsUnionLessTheSaversMonitor) {
  struct Case {
    const char* what;
    TRect primary;
    std::vector<TRect> monitors;  // the others, or the primary again
    size_t covers;                // how many rectangles
  } cases[] = {
      {"one monitor", {0, 0, 40, 30}, {}, 0},
      {"a mirror of the saver's monitor", {0, 0, 40, 30}, {{0, 0, 40, 30}}, 0},
      {"the primary listed again and mirrored twice", {0, 0, 40, 30}, {{0, 0, 40, 30}, {0, 0, 40, 30}}, 0},
      {"a monitor inside the saver's", {0, 0, 40, 30}, {{10, 5, 30, 25}}, 0},
      {"side by side", {0, 0, 40, 30}, {{40, 0, 80, 30}}, 1},
      {"overlapping by half", {0, 0, 40, 30}, {{20, 0, 60, 30}}, 1},
      {"a larger monitor around the saver's", {10, 10, 30, 20}, {{0, 0, 40, 30}}, 4},
      {"two others that overlap each other", {0, 0, 20, 20}, {{20, 0, 50, 20}, {30, 10, 60, 40}}, 3},
      {"a mirror of another monitor", {0, 0, 20, 20}, {{20, 0, 40, 20}, {20, 0, 40, 20}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<TRect> covers = CoversAround(c.primary, c.monitors);
    EXPECT_EQ(covers.size(), c.covers);
    long wrong = 0;
    for (int y = -5; y < 45; ++y)
      for (int x = -5; x < 65; ++x) {
        bool in_union = false;
        for (const TRect& m : c.monitors) in_union = in_union || Holds(m, x, y);
        const int wanted = in_union && !Holds(c.primary, x, y) ? 1 : 0;
        int under = 0;
        for (const TRect& cover : covers) under += Holds(cover, x, y);
        wrong += under != wanted;
      }
    EXPECT_EQ(wrong, 0) << "cells under the wrong number of covers";
  }
}

}  // namespace
}  // namespace kvelo
