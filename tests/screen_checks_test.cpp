// The checks other tests make over a screen: they must see every device
// pixel, or a differential test on a HiDPI screen passes while most of the
// screen differs.
#include <gtest/gtest.h>

#include "support/saver_rig.h"

namespace kvelo {
namespace {

TEST(ScreenChecksTest, EveryDevicePixelOfAScaledScreenIsSeen) {
  struct Case {
    int x, y;  // device pixel lit
  } cases[] = {{0, 0}, {1000, 700}, {1279, 959}, {639, 479}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    TBitmap screen;
    screen.SetScale(2);
    screen.SetSize(640, 480);
    const size_t dark = testing::ScreenHash(screen);
    screen.SetPixel(c.x, c.y, clWhite);
    EXPECT_NE(testing::ScreenHash(screen), dark);
    EXPECT_EQ(testing::NonBlackPixels(screen), 1);
    EXPECT_EQ(testing::NonBlackPixels(screen, {c.x / 2, c.y / 2, c.x / 2 + 1, c.y / 2 + 1}), 1);
  }
}

}  // namespace
}  // namespace kvelo
